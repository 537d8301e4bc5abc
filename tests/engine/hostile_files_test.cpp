// Files made to break the reader: JSON the library cannot hold, nesting deep enough to exhaust the stack,
// FIFOs and other special files in place of files. Each is refused clearly or read as damaged.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "pngio/Png.h"
#include "support/GameTest.h"
#include "support/NoHang.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// The tests put damaged or special files into the fixture's temporary directories and hand them to
// the readers that would meet them in use. Scenes and the build list refuse by throwing LoadError,
// while settings, jsontext and storage hand back a failed result whose text is checked. Prefs
// reports nothing: it starts empty, moves the damaged file to a ".bad" name and must then accept a
// write. Reads of a FIFO that could block run inside FinishesWithin, so a wait becomes a failed
// test and not a hung run.
class HostileFiles : public GameTest {};

// Builds valid JSON of an exact depth: Nested(3, "1") is "[[[1]]]" and Nested(2) is "[[]]". The
// levels must not be negative, as the cast to size_t would turn that into an enormous length.
std::string Nested(int levels, const std::string& inside = "") {
    return std::string(size_t(levels), '[') + inside + std::string(size_t(levels), ']');
}

// The numbers here, such as 1e400, exceed the largest double (about 1.8e308), so they fail while
// the text is being parsed, before there is a value to check. The message must still say which
// node and key the parser had reached.
TEST_F(HostileFiles, JsonTheLibraryRefusesInASceneIsALoadErrorNamingFileNodeAndKey) {
    const std::string prefabs = tmp + "/scenes/prefabs";
    fs::create_directories(prefabs);
    // Written once before the loop, because only the prefab case includes it. Its error has to
    // name both the prefab and the scene that included it.
    WriteText(prefabs + "/Huge.json", R"({"name": "P", "size": [10, -1e400]})");
    // Each string in mentions must occur somewhere in the error message, in no particular order;
    // what only labels a failure.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> mentions;
    } cases[] = {
        {"a number no double holds",
         R"({"nodes":[{"name":"A","position":[1e400,0]}]})",
         {"Scene.json", "node 'A'", "key 'position'", "1e400"}},
        {"deep in the tree",
         R"({"nodes":[{"name":"A","children":[{"name":"B","components":[{"type":"Image","alpha":-1e999}]}]}]})",
         {"node 'A/B'", "key 'alpha'"}},
        {"in an included prefab",
         R"({"nodes":[{"name":"A","children":[{"include":"prefabs/Huge.json"}]}]})",
         {"prefabs/Huge.json", "node 'P'", "key 'size'", "included from Scene.json"}},
        {"nested past any scene",
         R"({"nodes":[{"name":"A","_note":)" + Nested(100000) + "}]}",
         {"Scene.json", "nested deeper"}},
        {"a text that stops",
         R"({"nodes":[{"name":"A","position":[1,)",
         {"Scene.json", "node 'A'", "key 'position'", "not valid JSON"}},
    };
    for (const auto& c : cases) {
        // The same file is overwritten for each case and read by a new loader, so nothing from an
        // earlier case is carried over.
        WriteText(tmp + "/scenes/Scene.json", c.text);
        SceneLoader loader(ComponentRegistry::Global(), tmp + "/scenes");
        try {
            loader.LoadFile("Scene.json");
            // Reached only when the load returns normally. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const LoadError& e) {
            for (const auto& m : c.mentions)
                EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST_F(HostileFiles, SettingsAndTheBuildListWithJsonTheLibraryRefusesAreReadErrorsNotCrashes) {
    const std::string file = tmp + "/settings.json";
    // One text fails on a number and the other on depth, so both kinds of refusal go through the
    // settings reader.
    for (const std::string& text :
         {std::string(R"({"ads": {"init_delay": 1e400}})"), "{\"a\":" + Nested(50000) + "}"}) {
        WriteText(file, text);
        Status loaded = Application::LoadSettings(file);
        EXPECT_FALSE(loaded);
        // The caller gets a failed Status and no exception, and the text has to name the file.
        EXPECT_NE(loaded.error().text.find("settings.json"), std::string::npos) << loaded.error().text;
    }
    fs::create_directories(tmp + "/scenes");
    // The first entry is good and the second is not: one bad entry refuses the whole list, and
    // "Start" is not kept.
    WriteText(tmp + "/scenes/index.json", R"({"scenes": ["Start", 1e400]})");
    world().SetScenesDir(tmp + "/scenes");
    EXPECT_THROW(world().LoadBuildList(), LoadError);
}

// Checks the limit from both sides: kMaxDepth levels parse and one more is refused. In the string
// case the depth is 2, the object and then the array [1]; the escaped quote must not end the
// string, or the brackets after it would be counted.
TEST_F(HostileFiles, NestingIsRefusedPastTheLimitAndEveryShippedFileIsWellWithinIt) {
    EXPECT_TRUE(jsontext::Parse(Nested(jsontext::kMaxDepth)));
    auto deep = jsontext::Parse(Nested(jsontext::kMaxDepth + 1));
    EXPECT_FALSE(deep);
    EXPECT_NE(deep.error().text.find("nested deeper"), std::string::npos);
    // Brackets inside strings are text, not nesting.
    EXPECT_EQ(jsontext::Depth(R"({"a": "[[[[\"[[[", "b": [1]})"), 2);
    for (auto& e : fs::recursive_directory_iterator(ZEL_SOURCE_DIR "/assets")) {
        if (e.path().extension() != ".json") continue;
        // The bound is an eighth of the limit by integer division, so an asset fails here long
        // before the parser would refuse it.
        EXPECT_LT(jsontext::Depth(ReadText(e.path().string())), jsontext::kMaxDepth / 8) << e.path();
    }
}

TEST_F(HostileFiles, PreferencesNestedTooDeepAreKeptAsideAndTheNextWriteWorks) {
    // The volume stands before the deep part, yet it must not be salvaged: a file that cannot be
    // parsed whole counts as having no keys.
    const std::string file = dataDir + "/p.json";
    const std::string text = "{\"MusicVolume\":0.5,\"x\":" + Nested(100000) + "}";
    WriteText(file, text);
    {
        // The inner block ends this object's life before the files are read back, so the checks
        // below see what is on disk.
        Prefs p(file);
        EXPECT_FALSE(p.HasKey("MusicVolume"));
        EXPECT_TRUE(p.SetFloat("MusicVolume", 0.25f)) << "the write that used to overflow the stack";
    }
    // The damaged text must survive byte for byte under the new name, so the write cannot destroy
    // what the player had.
    EXPECT_EQ(ReadText(file + ".bad"), text);
    // A new Prefs reads the file again. The fallback 1 differs from the stored 0.25, so a lost
    // value would show.
    EXPECT_FLOAT_EQ(Prefs(file).GetFloat("MusicVolume", 1), 0.25f);
}

// Opening a FIFO for reading normally blocks until something opens it for writing, and no writer
// exists here. The refusal therefore has to come from the kind of file, not from a failed read.
TEST_F(HostileFiles, SpecialFilesAreUnreadableWithoutWaiting) {
    const std::string fifo = dataDir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Starts empty, so the assertion after the call can tell a lambda that never stored a result
    // from one that stored a failure.
    std::optional<Result<std::string>> text;
    ASSERT_TRUE(FinishesWithin(5, [&] { text = storage::ReadFile(fifo); }, {fifo})) << "ReadFile waited on a FIFO";
    ASSERT_TRUE(text);
    EXPECT_FALSE(*text);
    EXPECT_NE(text->error().text.find("is not a file"), std::string::npos) << text->error().text;
    // Neither device would fail by itself: /dev/null reads as an empty file and /dev/zero never
    // ends. Only a check of the file's type refuses both.
    for (const char* special : {"/dev/null", "/dev/zero"}) {
        auto read = storage::ReadFile(special);
        EXPECT_FALSE(read) << special;
        EXPECT_NE(read.error().text.find("is not a file"), std::string::npos) << read.error().text;
    }
    // The open itself must fail, not just a read made through the descriptor.
    auto fd = storage::OpenForReading(fifo);
    EXPECT_FALSE(fd);
}

TEST_F(HostileFiles, AFifoInPlaceOfThePreferencesIsMovedAsideAsADamagedFile) {
    const std::string file = dataDir + "/p.json";
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    // The constructor's read and the write after it are both under the five-second limit, since
    // either could touch the FIFO.
    ASSERT_TRUE(FinishesWithin(5,
                               [&] {
                                   Prefs p(file);
                                   EXPECT_FALSE(p.HasKey("MusicVolume"));
                                   EXPECT_TRUE(p.SetFloat("MusicVolume", 0.5f));
                               },
                               {file}))
        << "the preferences waited on a FIFO";
    // stat looks at the moved entry without opening it; reading it as text, as the test above
    // does, would block. S_ISFIFO shows that the FIFO itself was moved and not replaced by a copy.
    struct stat st;
    ASSERT_EQ(stat((file + ".bad").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_FLOAT_EQ(Prefs(file).GetFloat("MusicVolume", 1), 0.5f);
}

// The PNG reader's own file opening (the art generator, tests, sprite sizes) turns a FIFO or a device away
// at once, as storage does, instead of waiting on it or reading a device without end.
TEST_F(HostileFiles, ThePictureReaderOpensOnlyRegularFiles) {
    // The name ends in .png, so the extension alone must not be enough to get the file opened.
    const std::string fifo = dataDir + "/sprite.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& special : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(special);
        ASSERT_TRUE(FinishesWithin(5,
                                   [&] {
                                       // Reading only the header and decoding the whole picture
                                       // are separate entry points, and both have to refuse.
                                       EXPECT_FALSE(png::ReadHeaderFile(special));
                                       EXPECT_FALSE(png::DecodeFile(special, png::Layout::Rgba));
                                   },
                                   {fifo}));
    }
}

}  // namespace
}  // namespace zel::test
