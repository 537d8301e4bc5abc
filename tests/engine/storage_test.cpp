// Files are replaced atomically; the preferences store falls back to defaults on a damaged file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

class Storage : public GameTest {};

TEST_F(Storage, AFailedWriteLeavesTheOldFileByteIdentical) {
    const std::string file = dataDir + "/file.json";
    ASSERT_TRUE(storage::AtomicWrite(file, "old contents"));
    for (auto stage : {storage::FailAt::Create, storage::FailAt::Write, storage::FailAt::Sync, storage::FailAt::Rename}) {
        storage::InjectWriteFault(stage);
        auto r = storage::AtomicWrite(file, "new contents that never land");
        storage::InjectWriteFault(storage::FailAt::None);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(file), std::string::npos) << r.error;
        EXPECT_EQ(ReadText(file), "old contents");
    }
    // No temporary files are left behind.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dataDir)) files += e.path().filename() != "prefs.json";
    EXPECT_EQ(files, 1);
    ASSERT_TRUE(storage::AtomicWrite(file, "new"));
    EXPECT_EQ(ReadText(file), "new");
}

TEST_F(Storage, AWriteIntoAMissingFolderFailsWithItsReason) {
    auto r = storage::AtomicWrite(dataDir + "/no/such/folder/file", "x");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("cannot create"), std::string::npos);
}

TEST_F(Storage, PreferencesAreWrittenAtOnceAndReadBack) {
    const std::string file = dataDir + "/p.json";
    {
        Prefs p(file);
        EXPECT_FALSE(p.HasKey("MusicVolume"));
        p.SetFloat("MusicVolume", 0.25f);
        p.SetInt("RateApp", 1);
    }
    Prefs again(file);
    EXPECT_FLOAT_EQ(again.GetFloat("MusicVolume", 1), 0.25f);
    EXPECT_EQ(again.GetInt("RateApp", 0), 1);
    EXPECT_EQ(again.GetInt("MusicVolume", 9), 9) << "a value of another type reads as the fallback";
}

TEST_F(Storage, ADamagedPreferencesFileIsKeptAsideAndReadAsDefaults) {
    const std::string file = dataDir + "/p.json";
    WriteText(file, "{\"MusicVolume\": 0.3,");
    Prefs p(file);
    EXPECT_FALSE(p.HasKey("MusicVolume"));
    EXPECT_EQ(ReadText(file + ".bad"), "{\"MusicVolume\": 0.3,");
    EXPECT_TRUE(Log::CapturedContains("cannot be read"));
    p.SetFloat("SoundVolume", 0.5f);
    EXPECT_EQ(ReadText(file), "{\"SoundVolume\":0.5}");
    // Damaged again later: the first kept copy stays, the second goes beside it.
    WriteText(file, "[1, 2");
    Prefs later(file);
    EXPECT_EQ(ReadText(file + ".bad"), "{\"MusicVolume\": 0.3,");
    EXPECT_EQ(ReadText(file + ".bad.2"), "[1, 2");
}

TEST_F(Storage, PreferenceValuesOutOfRangeReadAsTheFallback) {
    const std::string file = dataDir + "/p.json";
    WriteText(file, R"({"huge": 1e300, "tiny": -1e300, "big": 3000000000, "low": -3000000000, "ok": 7, "half": 0.5,
                       "unsigned": 18446744073709551615, "text": "1"})");
    Prefs p(file);
    struct Case {
        const char* key;
        float asFloat;
        int asInt;
    } cases[] = {{"huge", -1, -1},   {"tiny", -1, -1},     {"big", 3e9f, -1},  {"low", -3e9f, -1},
                 {"ok", 7, 7},       {"half", 0.5f, -1},   {"unsigned", 1.8446744e19f, -1}, {"text", -1, -1}};
    for (auto& c : cases) {
        EXPECT_FLOAT_EQ(p.GetFloat(c.key, -1), c.asFloat) << c.key;
        EXPECT_EQ(p.GetInt(c.key, -1), c.asInt) << c.key;
    }
}

}  // namespace
}  // namespace zel::test
