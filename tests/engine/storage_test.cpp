// Files are replaced atomically; the preferences store falls back to defaults on a damaged file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

class Storage : public GameTest {};

TEST_F(Storage, AFailedWriteLeavesTheOldFileByteIdentical) {
    const std::string file = dataDir + "/file.json";
    // Puts an old file in place first, so that each failed write below has contents it could
    // spoil.
    ASSERT_TRUE(storage::AtomicWrite(file, "old contents"));
    for (auto stage :
         {storage::FailAt::Create, storage::FailAt::Write, storage::FailAt::Sync, storage::FailAt::Rename}) {
        storage::InjectWriteFault(stage);
        auto r = storage::AtomicWrite(file, "new contents that never land");
        // Switched off right after the write, so that neither the checks nor the good write at the
        // end runs with a fault set.
        storage::InjectWriteFault(storage::FailAt::None);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error().text.find(file), std::string::npos) << r.error().text;
        EXPECT_EQ(ReadText(file), "old contents");
    }
    // No temporary files are left behind.
    int files = 0;
    // Leaves prefs.json out of the count, so file.json alone makes 1 and a leftover of any of the
    // four failed writes would make it more.
    for (auto& e : std::filesystem::directory_iterator(dataDir)) files += e.path().filename() != "prefs.json";
    EXPECT_EQ(files, 1);
    ASSERT_TRUE(storage::AtomicWrite(file, "new"));
    EXPECT_EQ(ReadText(file), "new");
}

TEST_F(Storage, AWriteIntoAMissingFolderFailsWithItsReason) {
    // AtomicWrite does not create missing parent folders; a caller has to make them first.
    auto r = storage::AtomicWrite(dataDir + "/no/such/folder/file", "x");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().text.find("cannot create"), std::string::npos);
}

TEST_F(Storage, PreferencesAreWrittenAtOnceAndReadBack) {
    const std::string file = dataDir + "/p.json";
    {
        // The block ends this store before the next one opens the same path, so the values read
        // below have to come from the file.
        Prefs p(file);
        EXPECT_FALSE(p.HasKey("MusicVolume"));
        p.SetFloat("MusicVolume", 0.25f);
        p.SetInt("RateApp", 1);
    }
    Prefs again(file);
    // The fallbacks differ from the stored values, so a lost key cannot pass for one that was
    // read.
    EXPECT_FLOAT_EQ(again.GetFloat("MusicVolume", 1), 0.25f);
    EXPECT_EQ(again.GetInt("RateApp", 0), 1);
    EXPECT_EQ(again.GetInt("MusicVolume", 9), 9) << "a value of another type reads as the fallback";
}

TEST_F(Storage, ADamagedPreferencesFileIsKeptAsideAndReadAsDefaults) {
    const std::string file = dataDir + "/p.json";
    // The object is cut off after a comma, so the whole text fails to parse, the complete
    // MusicVolume entry included.
    WriteText(file, "{\"MusicVolume\": 0.3,");
    Prefs p(file);
    EXPECT_FALSE(p.HasKey("MusicVolume"));
    EXPECT_EQ(ReadText(file + ".bad"), "{\"MusicVolume\": 0.3,");
    EXPECT_TRUE(Log::CapturedContains("cannot be read"));
    p.SetFloat("SoundVolume", 0.5f);
    // The new file holds just the key set since: nothing is rescued from the damaged text, which
    // lives on only in the .bad copy.
    EXPECT_EQ(ReadText(file), "{\"SoundVolume\":0.5}");
    // Damaged again later: the first kept copy stays, the second goes beside it.
    WriteText(file, "[1, 2");
    Prefs later(file);
    EXPECT_EQ(ReadText(file + ".bad"), "{\"MusicVolume\": 0.3,");
    EXPECT_EQ(ReadText(file + ".bad.2"), "[1, 2");
}

TEST_F(Storage, PreferenceValuesOutOfRangeReadAsTheFallback) {
    const std::string file = dataDir + "/p.json";
    // The whole numbers of 3000000000 lie beyond the int limit of 2147483647 yet fit a float,
    // while 1e300 is beyond a float's limit of about 3.4e38 and so fits neither.
    WriteText(file, R"({"huge": 1e300, "tiny": -1e300, "big": 3000000000, "low": -3000000000, "ok": 7, "half": 0.5,
                       "unsigned": 18446744073709551615, "text": "1"})");
    Prefs p(file);
    struct Case {
        const char* key;
        float asFloat;
        // A number that is not whole is refused, not cut down: 0.5 reads as -1 and not 0. A string
        // is not converted either, so "1" gives the fallback for both types.
        int asInt;
    } cases[] = {{"huge", -1, -1},
                 {"tiny", -1, -1},
                 {"big", 3e9f, -1},
                 {"low", -3e9f, -1},
                 {"ok", 7, 7},
                 {"half", 0.5f, -1},
                 {"unsigned", 1.8446744e19f, -1},
                 {"text", -1, -1}};
    for (auto& c : cases) {
        // The fallback -1 is stored under no key, so getting it back shows that the value was
        // refused.
        EXPECT_FLOAT_EQ(p.GetFloat(c.key, -1), c.asFloat) << c.key;
        EXPECT_EQ(p.GetInt(c.key, -1), c.asInt) << c.key;
    }
}

// Each failure of a file comes back with the message the log shows (what failed, the file, the reason)
// and, apart, the file the caller named.
TEST_F(Storage, EveryFailureOfAFileSaysWhatFailedAndNamesTheFileAsItsContext) {
    const std::string missing = dataDir + "/missing.json";
    const std::string folder = dataDir + "/folder";
    const std::string plain = dataDir + "/plain.txt";
    // The folder and the plain file must exist before the table below, because its calls run while
    // it is being built. Each of them fails, so none disturbs the paths the later rows use.
    std::filesystem::create_directories(folder);
    WriteText(plain, "not a picture, not an object");
    struct Case {
        const char* what;
        Error error;
        std::string text, context;
    } cases[] = {
        {"reading a missing file", storage::ReadFile(missing).error(),
         "cannot open '" + missing + "': No such file or directory", missing},
        {"reading a folder", storage::ReadFile(folder).error(), "'" + folder + "' is not a file", folder},
        {"opening a folder", storage::OpenForReading(folder).error(), "'" + folder + "' is not a file", folder},
        {"writing under a file", storage::AtomicWrite(plain + "/x", "x").error(), "cannot create '" + plain + "/x.tmp-",
         plain + "/x"},
        {"a folder under a file", storage::MakeDirs(plain + "/sub").error(),
         "cannot create folder '" + plain + "/sub': ", plain + "/sub"},
        {"renaming a missing file", storage::Rename(missing, plain + ".2").error(),
         "cannot rename '" + missing + "': No such file", missing},
        {"deleting a folder", storage::Remove(folder).error(), "cannot delete '" + folder + "': ", folder},
        {"decoding a text file", DecodeImageFile(plain).error(), "cannot decode " + plain + ": ", plain},
        {"settings that are no object", Application::LoadSettings(plain).error(), plain + ": ", plain},
        {"settings that are missing", Application::LoadSettings(missing).error(), "cannot open '" + missing + "'",
         missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The ends are left open because they hold the rest of a temporary name or a reason
        // worded elsewhere.
        EXPECT_EQ(c.error.text.rfind(c.text, 0), 0u) << c.error.text;
        // The context is the caller's own path even where the message shows another: writing
        // plain.txt/x complains of a .tmp- file but gives plain.txt/x here. For a rename it is the
        // source.
        EXPECT_EQ(c.error.context, c.context);
    }
    // A success carries no error, and asking for one gives an empty one.
    EXPECT_TRUE(storage::AtomicWrite(plain, "x"));
    EXPECT_TRUE(storage::AtomicWrite(plain, "x").error().text.empty());
    auto read = storage::ReadFile(plain);
    // Stops the test on a failed read, before the result is dereferenced.
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, "x");
}

}  // namespace
}  // namespace zel::test
