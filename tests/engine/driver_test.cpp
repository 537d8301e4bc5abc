// The driver as a user runs it: exit codes and messages for scripts and scene files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Driver.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

// What a script would see of one run: the exit code, or -1 if the process did not end by exiting,
// and the text it wrote to stderr.
struct DriverRun {
    int status;
    std::string err;
};

// Runs the real program through the shell and waits for it. A fixed seed and a data folder inside
// `tmp` keep runs repeatable and apart from a user's own data. The arguments are pasted in as they
// are, so anything with spaces must come already quoted.
DriverRun Driver(const std::string& args, const std::string& tmp) {
    // Each run overwrites this file; the result carries its own copy of the text.
    std::string errFile = tmp + "/stderr.txt";
    std::string cmd = std::string(ZEL_BINARY_DIR) + "/zelvorin --headless --seed 1 --data-dir " + tmp + "/data " +
                      args + " > /dev/null 2> " + errFile;
    int raw = std::system(cmd.c_str());
    // std::system gives a wait status, not the exit code, so the code has to be taken out of it.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(errFile)};
}

class DriverRuns : public GameTest {};

TEST_F(DriverRuns, ScriptsReportTheFailingLine) {
    WriteText(tmp + "/ok.zs", "frames 2\ntap Canvas/Plus\nexpect Canvas/Counter Text.text 1\n");
    EXPECT_EQ(Driver("--scene Sample --script " + tmp + "/ok.zs", tmp).status, 0);
    WriteText(tmp + "/bad.zs", "frames 1\n# a comment\nexpect Canvas/Counter Text.text 5\nframes 1\n");
    DriverRun r = Driver("--scene Sample --script " + tmp + "/bad.zs", tmp);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    // This script is well formed, but its target cannot be tapped, so it ends with 1 like a failed
    // expectation and not with 2.
    WriteText(tmp + "/hidden.zs", "tap Canvas/Nope\n");
    EXPECT_EQ(Driver("--scene Sample --script " + tmp + "/hidden.zs", tmp).status, 1);
}

// Exit code 2 stands for input that cannot be used at all, in contrast to a script that runs and
// fails, which gives 1.
TEST_F(DriverRuns, BadUsageAndBrokenScenesExitWithTwo) {
    WriteText(tmp + "/syntax.zs", "frames\n");
    EXPECT_EQ(Driver("--scene Sample --script " + tmp + "/syntax.zs", tmp).status, 2);
    EXPECT_EQ(Driver("--scene NoSuchScene --frames 1", tmp).status, 2);
    EXPECT_EQ(Driver("--no-such-flag", tmp).status, 2);
    EXPECT_EQ(Driver("--window-path vulkan --frames 1", tmp).status, 2);
    // A scene file that does not parse, in a copy of the asset root.
    std::string root = tmp + "/assets";
    std::filesystem::create_directories(root + "/scenes");
    std::filesystem::copy(std::string(ZEL_ASSET_ROOT) + "/scenes/index.json", root + "/scenes/index.json");
    // The list is opened with "[" and closed with "}", so parsing fails. No --scene is given, so
    // Start is what the program loads.
    WriteText(root + "/scenes/Start.json", "{\"nodes\": [}");
    DriverRun r = Driver("--asset-root " + root + " --frames 1", tmp);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Start.json"), std::string::npos) << r.err;
}

// Quotes hold a path with a space together and are then dropped. For expect, the third argument
// takes the rest of the line, so its spaces need no quotes.
TEST(DriverScript, ParsesQuotedPathsAndKeepsTheExpectedValueWhole) {
    auto lines = app::ParseScript("tap \"Main Camera\"\nexpect Canvas/Girl/L0 Image.sprite Sprites/ELEMENTE JOC/x\n");
    ASSERT_TRUE(lines) << lines.error().text;
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0].args[0], "Main Camera");
    EXPECT_EQ((*lines)[1].args[2], "Sprites/ELEMENTE JOC/x");
    // Among the refused lines are numbers with something left over: "12abc" is not read as 12.
    // "nan" is refused too, though C's number parsing would take it.
    for (const char* bad : {"jump 3\n", "frames -3\n", "wait -1\n", "wait nan\n", "tap-at 10\n", "frames 12abc\n",
                            "wait 0.5s\n", "tap-at 10 20x\n", "key ctrl+x\n", "key z\n"})
        EXPECT_FALSE(app::ParseScript(bad)) << bad;
    // The keys: Back and the undo and redo shortcuts.
    auto keys = app::ParseScript("key back\nkey ctrl+z\nkey ctrl+shift+z\nkey ctrl+y\n");
    ASSERT_TRUE(keys) << keys.error().text;
    EXPECT_EQ(keys->size(), 4u);
    auto unknownKey = app::ParseScript("key ctrl+q\n");
    EXPECT_FALSE(unknownKey);
    EXPECT_NE(unknownKey.error().text.find("ctrl+z"), std::string::npos)
        << "the message names the keys there are: " << unknownKey.error().text;
    auto unknownCommand = app::ParseScript("jump 3\n");
    EXPECT_FALSE(unknownCommand);
    EXPECT_NE(unknownCommand.error().text.find("line 1"), std::string::npos);
}

TEST(DriverScript, TakesTheKeysOfTheFocusRingAndRefusesOthers) {
    for (const char* key : {"back", "tab", "shift+tab", "enter", "space", "left", "right", "up", "down"}) {
        auto lines = app::ParseScript(std::string("key ") + key + "\n");
        // The text after << is evaluated only when the check fails, so error() is not asked for on
        // a script that parsed.
        EXPECT_TRUE(lines) << key << ": " << lines.error().text;
    }
    auto escape = app::ParseScript("key escape\n");
    EXPECT_FALSE(escape);
    EXPECT_NE(escape.error().text.find("unknown key 'escape'"), std::string::npos) << escape.error().text;
    EXPECT_FALSE(app::ParseScript("key\n"));
}

}  // namespace
}  // namespace zel::test
