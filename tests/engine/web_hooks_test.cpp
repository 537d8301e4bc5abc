// The engine's hooks a browser build uses, run natively: a scene load held by the load gate, the hook
// after every stored change, the quit handler, the forgotten misses, and the driver's --asset-log and
// --bench-frames.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/platform/App.h"
#include "engine/storage/Storage.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

class LoadGateTest : public GameTest {
protected:
    // The gates set by the tests capture local variables by reference, and those are gone by now.
    // The gate is taken off before the base class tears down, so that no load can call it and the
    // world is still there to ask.
    void TearDown() override {
        world().SetLoadGate(nullptr);
        GameTest::TearDown();
    }
};

TEST_F(LoadGateTest, AHeldLoadKeepsTheScreenRunningUntilTheGateOpens) {
    Load("Menu");
    bool open = false;
    std::vector<std::string> asked;
    // Lets Menu through at any time and other scenes only once the flag is set. The gate may be
    // asked again while a load is held, so the test looks at the last name asked and not at the
    // number of calls.
    world().SetLoadGate([&](const std::string& scene) {
        asked.push_back(scene);
        return open || scene == "Menu";
    });
    world().LoadScene("Dressup");
    Step(3);
    EXPECT_EQ(world().SceneName(), "Menu");
    EXPECT_TRUE(world().SceneLoadPending());
    EXPECT_EQ(world().PendingSceneName(), "Dressup");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), "Dressup");
    // The held screen still takes taps: its buttons work while it waits.
    EXPECT_NE(N("Canvas/Play"), nullptr);
    // Setting the flag is enough: the held request is still pending, and the next frame asks the
    // gate again without a second LoadScene.
    open = true;
    Step();
    EXPECT_EQ(world().SceneName(), "Dressup");
    EXPECT_FALSE(world().SceneLoadPending());
}

TEST_F(LoadGateTest, ABuildIndexLoadIsAskedByItsSceneName) {
    Load("Menu");
    std::string asked;
    world().SetLoadGate([&](const std::string& scene) {
        asked = scene;
        return false;
    });
    // The request is made by number, yet the gate must be given the name, as it decides by name
    // alone.
    world().LoadSceneAsync(world().BuildIndexOf("Photo"));
    Step(3);
    EXPECT_EQ(asked, "Photo");
    EXPECT_EQ(world().SceneName(), "Menu");
    // A later request replaces the held one, as it does any pending load; an allowed one goes on.
    world().SetLoadGate([](const std::string& scene) { return scene == "Start"; });
    // The new gate still refuses Photo, so reaching Start shows that the held request was replaced
    // and does not stand in the way.
    world().LoadScene("Start");
    Step();
    EXPECT_EQ(world().SceneName(), "Start");
}

TEST_F(LoadGateTest, WritesRemovalsAndRenamesReachTheHookOnlyWhenTheyHappen) {
    std::vector<std::string> seen;
    storage::SetAfterWriteHook([&](const std::string& path) { seen.push_back(path); });
    const std::string a = tmp + "/a.json", b = tmp + "/b.json";
    ASSERT_TRUE(storage::AtomicWrite(a, "{}"));
    ASSERT_TRUE(storage::Rename(a, b));
    ASSERT_TRUE(storage::Remove(b));
    ASSERT_TRUE(storage::Remove(b));  // already gone: nothing changed
    // The write fails at its rename stage, so the hook must stay silent even though the write had
    // been started.
    storage::InjectWriteFault(storage::FailAt::Rename);
    EXPECT_FALSE(storage::AtomicWrite(a, "{}"));
    storage::InjectWriteFault(storage::FailAt::None);
    storage::SetAfterWriteHook(nullptr);
    // The write reports a, the rename its new name b and the first removal b. The second removal
    // succeeds without a report, and the failed write adds nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{a, b, b}));
}

TEST_F(LoadGateTest, AQuitHandlerTakesThePlaceOfEndingTheRun) {
    int calls = 0;
    Application::SetQuitHandler([&] { ++calls; });
    Application::Quit();
    Application::SetQuitHandler(nullptr);
    EXPECT_EQ(calls, 1);
    // Checked before the second Quit, which has no handler and sets the request; in the other
    // order it could not show that the handler kept the first one from counting.
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    // The request is held statically and would otherwise still be set for whatever runs next in
    // this process.
    Application::ResetQuit();
}

TEST(ForgetMissing, APictureThatArrivesLaterIsFoundOnceMissesAreForgotten) {
    const std::string root = ::testing::TempDir() + "/zel-forget-missing";
    storage::MakeDirs(root + "/Sprites");
    // The folder has a fixed name and may remain from an earlier run; a picture left in it would
    // make the first lookup succeed.
    storage::Remove(root + "/Sprites/late.png");
    Resources res(root);
    EXPECT_EQ(res.Sprite("Sprites/late"), nullptr);
    std::string png = ReadText(std::string(ZEL_ASSET_ROOT) + "/Sprites/ui/logo.png");
    ASSERT_FALSE(png.empty());
    ASSERT_TRUE(storage::AtomicWrite(root + "/Sprites/late.png", png));
    // The miss is remembered: no probe of the file system each frame.
    EXPECT_EQ(res.Sprite("Sprites/late"), nullptr);
    res.ForgetMissing();
    EXPECT_NE(res.Sprite("Sprites/late"), nullptr);
}

struct DriverRun {
    int status;
    std::string out;
};
// Runs the built program through the shell and waits for it to end, then reads its output back
// from a file. The paths and arguments go in unquoted, so they must hold no spaces or shell
// characters; error output is dropped.
DriverRun Driver(const std::string& args, const std::string& tmp) {
    const std::string outFile = tmp + "/stdout.txt";
    const std::string cmd = std::string(ZEL_BINARY_DIR) + "/zelvorin --seed 1 --data-dir " + tmp +
                            "/data --pictures-dir " + tmp + "/pictures " + args + " > " + outFile + " 2> /dev/null";
    const int raw = std::system(cmd.c_str());
    // The raw value is a wait status, not the exit code, so it has to be unpacked. A run ended by
    // a signal gives -1, which matches neither the 0 nor the 2 the tests expect.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(outFile)};
}

class DriverFlags : public GameTest {};

TEST_F(DriverFlags, TheAssetLogListsEachOpenedAssetOnceRelativeToTheRoot) {
    const std::string log = tmp + "/assets.txt";
    // The run starts in Start but must last long enough to open Menu as well, since files of both
    // are looked for below.
    ASSERT_EQ(Driver("--headless --scene Start --frames 120 --asset-log " + log, tmp).status, 0);
    std::istringstream in(ReadText(log));
    std::vector<std::string> files;
    for (std::string line; std::getline(in, line);) files.push_back(line);
    auto has = [&](const std::string& f) { return std::find(files.begin(), files.end(), f) != files.end(); };
    // The settings, the build list, the scenes with their prefabs, pictures and the music of both screens.
    for (const char* f : {"config/settings.json", "scenes/index.json", "scenes/Start.json", "scenes/Menu.json",
                          "scenes/prefabs/MenuClose.json", "Sprites/ui/bg-start.png", "Sprites/ui/bg-menu.png"})
        EXPECT_TRUE(has(f)) << f;
    EXPECT_TRUE(has("Sounds/melodie-principala.wav") || has("Sounds/melodie-principala.ogg"));
    // Sorted in a copy because adjacent_find sees only equal neighbours; sorting brings a repeated
    // name together wherever it was logged.
    std::vector<std::string> sorted = files;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a file listed twice";
    for (const auto& f : files) EXPECT_TRUE(!f.empty() && f[0] != '/' && f.find("..") == std::string::npos) << f;
}

TEST_F(DriverFlags, BenchFramesPrintsTheSceneTheCountAndAFrameCost) {
    DriverRun r = Driver("--scene Menu --bench-frames 3", tmp);
    ASSERT_EQ(r.status, 0);
    std::istringstream in(r.out);
    std::string word, scene;
    int n = 0;
    // The starting values of n and ms fail the checks below, so output that is missing or cut
    // short cannot pass. A good line reads as bench-frames, Menu, 3 and a positive cost.
    double ms = -1;
    in >> word >> scene >> n >> ms;
    EXPECT_EQ(word, "bench-frames");
    EXPECT_EQ(scene, "Menu");
    EXPECT_EQ(n, 3);
    EXPECT_GT(ms, 0.0);
    // A count of zero is refused with exit status 2 and is not treated as an empty run.
    EXPECT_EQ(Driver("--scene Menu --bench-frames 0", tmp).status, 2);
}

}  // namespace
}  // namespace zel::test
