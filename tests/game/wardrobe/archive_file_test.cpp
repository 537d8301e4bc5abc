// The magazine archive "Saves.json": its exact text, the eleven-cover limit, damaged and empty files,
// reading, deleting, failed writes and a writer killed at random moments.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/backends/fake/FakeServices.h"
#include "engine/storage/Storage.h"
#include "game/wardrobe/CharacterInit.h"
#include "game/wardrobe/SerilizeElements.h"
#include "game/wardrobe/SerilizerJson.h"
#include "support/GameTest.h"
#include "support/NoHang.h"

namespace zel::game {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;

// A girl's record holder and a store button wired as on the cover editor.
const char* kStoreScene = R"({"nodes": [
  {"name": "Init", "components": [{"type": "CharacterInit"}]},
  {"name": "Store", "position": [540, 960], "size": [200, 200], "components": [
    {"type": "Image"},
    {"type": "Button", "onClick": [{"target": "Store", "call": "SerilizeElements.SaveDataAddElement"}]},
    {"type": "SerilizeElements", "StoredMessage": "Cover stored", "FailedMessage": "Cover not stored"}]}
]})";

std::string Record(std::initializer_list<int> v) {
    std::string s = "{\"Vec\":[";
    bool first = true;
    for (int x : v) {
        if (!first) s += ",";
        s += std::to_string(x);
        first = false;
    }
    return s + "]}";
}

// An archive text of n covers; cover k holds k in its pose cell and zeros elsewhere.
std::string ArchiveOf(int n) {
    std::string s = "{\"Poze\":[";
    for (int k = 0; k < n; ++k) {
        std::vector<int> v(21, 0);
        v[0] = k;
        Serilizer2 r;
        r.Vec = v;
        if (k) s += ",";
        s += nlohmann::json(r).dump();
    }
    return s + "]}";
}

class ArchiveTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadText(kStoreScene);
        Step();
        path = storage::Join(dataDir, "Saves.json");
    }
    SerilizeElements* store() { return C<SerilizeElements>("Store"); }
    void SetCover(int cc, std::initializer_list<int> values) {
        CharacterInit::CC = cc;
        int i = 0;
        for (int v : values) CharacterInit::Current().IDR[i++] = v;
    }
    std::vector<std::string> Leftovers() {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dataDir)) {
            auto name = e.path().filename().string();
            // The lock file stays by design: every copy of the game must lock the same file.
            if (name != "Saves.json" && name != "Saves.json.bad" && name != "Saves.json.lock") out.push_back(name);
        }
        return out;
    }
    std::string path;
};

TEST_F(ArchiveTest, FirstAddWritesTheCompactOneLineFormAndStampsTheGirl) {
    SetCover(2, {1, 4, 0, 0, 2, 3, 0, 0, 0, 5, 0, 0, 2, 1, 0, 3, 2, 1, 0, 4, 0});
    EXPECT_EQ(store()->Path(), path);
    Tap("Store");
    EXPECT_EQ(ReadText(path), R"({"Poze":[{"Vec":[1,4,0,0,2,3,0,0,0,5,0,0,2,1,0,3,2,1,0,4,2]}]})");
    EXPECT_EQ(CharacterInit::Current().IDR[20], 2);
    EXPECT_EQ(FakeGalleryInstalled()->toasts, std::vector<std::string>{"Cover stored"});

    // A second girl's cover goes after the first, carrying her own index.
    SetCover(4, {2, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 6, 6, 6, 6, 8, 8, 8, 8, -1});
    Tap("Store");
    EXPECT_EQ(ReadText(path), R"({"Poze":[{"Vec":[1,4,0,0,2,3,0,0,0,5,0,0,2,1,0,3,2,1,0,4,2]},)"
                              R"({"Vec":[2,0,0,7,0,0,0,0,0,0,0,0,6,6,6,6,8,8,8,8,4]}]})");
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(ArchiveTest, AddKeepsTheElevenNewest) {
    struct Case {
        int before, after;
        int oldestPose;  // pose cell of the first cover afterwards
    };
    for (Case c : {Case{0, 1, 9}, Case{10, 11, 0}, Case{11, 11, 1}, Case{13, 13, 1}}) {
        SCOPED_TRACE(c.before);
        WriteText(path, ArchiveOf(c.before));
        SetCover(1, {9});
        Tap("Store");
        auto s = SerilizeElements::LoadData();
        ASSERT_TRUE(s);
        ASSERT_EQ(s->Poze.size(), size_t(c.after));
        EXPECT_EQ(s->Poze.front().Vec[0], c.oldestPose);
        EXPECT_EQ(s->Poze.back().Vec[0], 9);
        EXPECT_EQ(s->Poze.back().Vec[20], 1);
    }
}

TEST_F(ArchiveTest, AddOverADamagedFileKeepsItAsideAndStartsFromSeriz) {
    // The first add reads a good archive of two covers: that becomes Seriz.
    WriteText(path, ArchiveOf(2));
    SetCover(0, {5});
    Tap("Store");
    ASSERT_EQ(store()->Seriz.Poze.size(), 3u);

    for (std::string damaged : {"not json at all", "{\"Poze\":[{\"Vec\":\"x\"}]}", "[1,2,3]", "{\"Poze\":["}) {
        SCOPED_TRACE(damaged);
        fs::remove(path + ".bad");
        WriteText(path, damaged);
        size_t before = store()->Seriz.Poze.size();
        SetCover(3, {7});
        Tap("Store");
        EXPECT_EQ(ReadText(path + ".bad"), damaged);
        auto s = SerilizeElements::LoadData();
        ASSERT_TRUE(s);
        ASSERT_EQ(s->Poze.size(), before + 1);
        EXPECT_EQ(s->Poze[0].Vec[0], 0);
        EXPECT_EQ(s->Poze.back().Vec[0], 7);
        EXPECT_EQ(s->Poze.back().Vec[20], 3);
    }
    // A second damaged archive is kept beside the first, never over it.
    WriteText(path, "second damage");
    Tap("Store");
    EXPECT_EQ(ReadText(path + ".bad"), "{\"Poze\":[");
    EXPECT_EQ(ReadText(path + ".bad.2"), "second damage");
}

TEST_F(ArchiveTest, AddOverAnEmptyFileIsLikeAFirstAdd) {
    WriteText(path, "");
    SetCover(1, {1});
    Tap("Store");
    EXPECT_EQ(ReadText(path), R"({"Poze":[{"Vec":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]}]})");
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

// Something that is there but cannot be read as a file (here a folder in its place) is moved aside whole,
// never written over.
TEST_F(ArchiveTest, AnUnreadableArchiveIsMovedAsideBeforeTheAdd) {
    fs::create_directory(path);
    WriteText(path + "/inside", "kept");
    SetCover(1, {1});
    Tap("Store");
    EXPECT_EQ(ReadText(path), R"({"Poze":[{"Vec":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]}]})");
    EXPECT_EQ(ReadText(path + ".bad/inside"), "kept");
}

TEST_F(ArchiveTest, SceneDataGivesTheStartingArchive) {
    LoadText(R"({"nodes": [{"name": "Init", "components": [{"type": "CharacterInit"}]},
      {"name": "S", "components": [{"type": "SerilizeElements", "Seriz": {"Poze": [{"Vec": [2]}]}}]}]})");
    Step();
    auto* s = C<SerilizeElements>("S");
    ASSERT_EQ(s->Seriz.Poze.size(), 1u);
    ASSERT_TRUE(s->AddElement());
    EXPECT_EQ(ReadText(path), "{\"Poze\":[" + Record({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
                                  "," + Record({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + "]}");
}

TEST_F(ArchiveTest, LoadDataReadsOnlyArchives) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no file
        int covers;                       // -1: none
    };
    std::vector<Case> cases = {
        {"missing file", std::nullopt, -1},
        {"empty file", "", -1},
        {"not JSON", "hello", -1},
        {"a list", "[]", -1},
        {"wrong letter case", "{\"poze\":[]}", -1},
        {"a text value", "{\"Poze\":[{\"Vec\":[1,\"2\"]}]}", 1},
        {"a fraction", "{\"Poze\":[{\"Vec\":[1.5]}]}", 1},
        {"beyond 32 bits", "{\"Poze\":[{\"Vec\":[4294967296]}]}", 1},
        {"a record that is not an object", "{\"Poze\":[[1,2]]}", -1},
        {"no entries", "{\"Poze\":[]}", 0},
        {"written with spaces and extra members", " {\n \"Poze\" : [ {\"Vec\":[1,2], \"x\":1} ], \"v\":2 }\n", 1},
        {"the compact form", ArchiveOf(3), 3},
    };
    // A value that is not a whole 32-bit number reads as 0; the cover itself stays.
    WriteText(path, "{\"Poze\":[{\"Vec\":[2,1.5,\"x\",4294967296]}]}");
    auto odd = SerilizeElements::LoadData();
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->Poze[0].Vec, (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        if (c.text) WriteText(path, *c.text);
        auto s = SerilizeElements::LoadData();
        if (c.covers < 0) {
            EXPECT_FALSE(s);
        } else {
            ASSERT_TRUE(s);
            EXPECT_EQ(s->Poze.size(), size_t(c.covers));
        }
    }
}

TEST_F(ArchiveTest, RecordsOfOtherLengthsAreReadAsTwentyOneValues) {
    std::string shortRec = Record({2, 1, 1});
    std::vector<int> longValues(30, 7);
    nlohmann::json longRec = {{"Vec", longValues}};
    WriteText(path, "{\"Poze\":[" + shortRec + "," + longRec.dump() + ",{\"Vec\":[]}]}");
    auto s = SerilizeElements::LoadData();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->Poze.size(), 3u);
    EXPECT_EQ(s->Poze[0].Vec, (std::vector<int>{2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s->Poze[1].Vec, std::vector<int>(21, 7));
    EXPECT_EQ(s->Poze[2].Vec, std::vector<int>(21, 0));

    // Written back by an add, every record has 21 values.
    SetCover(0, {1});
    Tap("Store");
    auto j = nlohmann::json::parse(ReadText(path));
    for (auto& rec : j["Poze"]) EXPECT_EQ(rec["Vec"].size(), 21u);
}

TEST_F(ArchiveTest, TheRecordByRecordReaderReadsAsTheTreeOfValuesDoes) {
    // The tree of values (from_json) is the reference: repeated keys, values out of place, junk anywhere.
    const std::string rec = Record({1, 2, 3});
    const std::vector<std::string> texts = {
        ArchiveOf(4),
        "{\"Poze\":[" + rec + "],\"Poze\":[" + Record({9}) + "," + rec + "]}",
        "{\"Poze\":5,\"Poze\":[" + rec + "]}",
        "{\"Poze\":[" + rec + "],\"Poze\":{}}",
        "{\"Poze\":[{\"Vec\":[1],\"Vec\":[2,2]}]}",
        "{\"Poze\":[{\"Vec\":[1],\"Vec\":7}]}",
        "{\"Poze\":[{\"Vec\":[[1,2],{\"Vec\":[5]},3,null,true,-4,2147483647,-2147483648,2147483648,-2147483649,1e2]}]}",
        "{\"Poze\":[{\"x\":{\"Vec\":[1]},\"Vec\":[4]},{\"Vec\":[5],\"y\":[{\"Vec\":9}]}]}",
        "{\"x\":{\"Poze\":[]},\"Poze\":[]}",
        "{\"x\":{\"Poze\":[" + rec + "]}}",
        "{\"Poze\":[" + rec + ",3]}",
        "{\"Poze\":[{}]}",
        "{\"Poze\":[{\"Vec\":{}}]}",
        "{\"Poze\":[" + rec + "]} trailing",
        "{\"Poze\":[{\"Vec\":[1e400]}]}",
        "[{\"Poze\":[]}]",
        "\"Poze\"",
        "{\"Poze\":[" + rec + "],\"deep\":" + std::string(300, '[') + std::string(300, ']') + "}",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 120));
        std::optional<Serilizer> tree;
        try {
            auto j = nlohmann::json::parse(text);
            if (j.is_object()) tree = j.get<Serilizer>();
        } catch (const nlohmann::json::exception&) {}
        auto parsed = ParseArchive(text);
        const bool ok = parsed.ok();
        const std::string& error = parsed.error().text;
        if (text.find("deep") != std::string::npos) {
            EXPECT_FALSE(ok) << "nesting past any archive is refused";
            EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
            continue;
        }
        ASSERT_EQ(ok, tree.has_value()) << error;
        if (!ok) continue;
        const Serilizer& read = *parsed;
        ASSERT_EQ(read.Poze.size(), tree->Poze.size());
        for (size_t i = 0; i < read.Poze.size(); ++i) EXPECT_EQ(read.Poze[i].Vec, tree->Poze[i].Vec) << "record " << i;
        // The file gives what the text gives.
        WriteText(path, text);
        auto fromFile = SerilizeElements::LoadData();
        ASSERT_TRUE(fromFile);
        EXPECT_EQ(ArchiveText(*fromFile), ArchiveText(read));
    }
}

TEST_F(ArchiveTest, AValueThatIsNoArchiveGivesTheReasonTheFileReaderGives) {
    // An archive held in a scene or a dump is checked type by type, and refused for the reason a damaged
    // file of the same text is refused for, so the log says the same thing about the same fault.
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        // (built from a string: GCC 12 misreads a one-letter literal prefix at -O3 as an overlapping copy)
        {std::string("[") + Record({1}) + "]", "not an archive object"},
        {"{\"Covers\":[]}", "key 'Poze' not found"},
        {"{\"Poze\":5}", "\"Poze\" must be a list of covers"},
        {"{\"Poze\":{\"Vec\":[1]}}", "\"Poze\" must be a list of covers"},
        {"{\"Poze\":[" + Record({1}) + ",3]}", "a cover must be an object with \"Vec\""},
        {"{\"Poze\":[{\"x\":1}," + Record({1}) + "]}", "key 'Vec' not found"},
        {"{\"Poze\":[{\"Vec\":{}}]}", "\"Vec\" must be a list of whole numbers"},
        {"{\"Poze\":[{\"Vec\":[1],\"Col\":\"red\"}]}", "\"Col\" must be a list of whole numbers"},
        {"{\"Poze\":[{\"Vec\":[1],\"Col\":null}]}", "\"Col\" must be a list of whole numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto tree = ArchiveFromJson(nlohmann::json::parse(c.text));
        ASSERT_FALSE(tree);
        EXPECT_EQ(tree.error().text, c.why);
        auto text = ParseArchive(c.text);
        ASSERT_FALSE(text);
        EXPECT_EQ(text.error().text, c.why);
    }
    // What is an archive reads the same both ways, colours and all.
    const std::string good = "{\"Poze\":[{\"Vec\":[4,5],\"Col\":[2,0,3]}," + Record({7}) + "]}";
    auto tree = ArchiveFromJson(nlohmann::json::parse(good));
    auto text = ParseArchive(good);
    ASSERT_TRUE(tree) << tree.error().text;
    ASSERT_TRUE(text) << text.error().text;
    EXPECT_EQ(ArchiveText(*tree), ArchiveText(*text));
    EXPECT_EQ(tree->Poze[0].ColourOf(3), 3);
}

TEST_F(ArchiveTest, AFifoInPlaceOfTheArchiveIsNotWaitedOnAndAnAddMovesItAside) {
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    bool loaded = true;
    ASSERT_TRUE(test::FinishesWithin(5, [&] { loaded = SerilizeElements::LoadData().has_value(); }, {path}));
    EXPECT_FALSE(loaded);
    ASSERT_TRUE(test::FinishesWithin(5, [&] { EXPECT_FALSE(SerilizeElements::DeleteElement(0)); }, {path}));
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "reading leaves it alone";
    SetCover(2, {4});
    ASSERT_TRUE(test::FinishesWithin(5, [&] { Tap("Store"); }, {path}));
    EXPECT_EQ(ReadText(path), R"({"Poze":[{"Vec":[4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2]}]})");
    ASSERT_EQ(lstat((path + ".bad").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the add moved it aside whole";
}

// A 1 GiB sparse archive (one record, then zeros), as a damaged disk or another program leaves it: it is
// damaged from its size alone, the store moves it aside by renaming it (the same file, not a copy) and
// writes an archive of the one new cover; no file in the data folder takes more than a few blocks.
TEST_F(ArchiveTest, AHugeSparseArchiveIsRenamedAsideUnreadAndTheStoreGoesOn) {
    WriteText(path, ArchiveOf(1));
    ASSERT_EQ(truncate(path.c_str(), off_t(1) << 30), 0);
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    EXPECT_FALSE(SerilizeElements::LoadData()) << "the shelf finds no archive in it";
    EXPECT_EQ(KindOf(ReadArchiveFile(path)), ArchiveRead::Damaged);
    SetCover(2, {6});
    ASSERT_TRUE(store()->AddElement());
    EXPECT_EQ(ReadText(path), R"({"Poze":[{"Vec":[6,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2]}]})");
    struct stat aside {};
    ASSERT_EQ(stat((path + ".bad").c_str(), &aside), 0);
    EXPECT_EQ(aside.st_ino, before.st_ino) << "kept aside by a rename";
    EXPECT_EQ(aside.st_size, off_t(1) << 30);
    for (auto& e : fs::directory_iterator(dataDir)) {
        struct stat st {};
        ASSERT_EQ(stat(e.path().c_str(), &st), 0);
        EXPECT_LT(st.st_blocks * 512, 1 << 20) << e.path() << " takes real space";
    }
}

// The bound is the file's size: an archive of exactly that many bytes is read, one byte more is damaged
// without being parsed, whatever it holds.
TEST_F(ArchiveTest, AnArchiveLargerThanAnyTheGameWritesIsDamagedFromItsSize) {
    const std::string text = ArchiveOf(3);
    WriteText(path, text);
    struct Case {
        uint64_t limit;
        ArchiveRead kind;
    };
    for (const Case& c : {Case{text.size(), ArchiveRead::Ok}, Case{text.size() - 1, ArchiveRead::Damaged}}) {
        auto read = ReadArchiveFile(path, c.limit);
        EXPECT_EQ(KindOf(read), c.kind) << c.limit;
        if (c.kind == ArchiveRead::Damaged) {
            EXPECT_NE(read.error().text.find("larger than any archive"), std::string::npos);
        }
    }
    EXPECT_GT(SerilizeElements::kMaxFileBytes, uint64_t(100000) * 64) << "room for 100 000 covers";
}

// Temporary files of a killed write are removed only by a copy that holds the archive's lock: while
// another copy holds it (it may be writing that very file) they stay; an add, which takes the lock,
// removes them, and the lock is let go when its holder closes it.
TEST_F(ArchiveTest, LeftoverTemporariesGoOnlyWhenNoOtherCopyCanBeWritingThem) {
    const std::string leftover = path + ".tmp-424242-0";
    WriteText(leftover, "{\"Poze\":[");
    {
        auto held = storage::Lock(SerilizeElements::LockPath());
        ASSERT_TRUE(held && held->Held());
        SerilizeElements::TidyTemporaries();
        EXPECT_TRUE(fs::exists(leftover)) << "another copy holds the lock";
        auto second = storage::TryLock(SerilizeElements::LockPath());
        ASSERT_TRUE(second);
        EXPECT_FALSE(second->Held());
    }
    SerilizeElements::TidyTemporaries();
    EXPECT_FALSE(fs::exists(leftover));
    WriteText(leftover, "x");
    SetCover(0, {1});
    ASSERT_TRUE(store()->AddElement());
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(Leftovers().empty());
}

// Peak memory of reading a large archive, in a child process so that nothing else of the test counts:
// the growth over the memory before the read stays under three and a half times the file's size (each
// cover holds its 21 values and one word of colours; a tree of JSON values would take ten times and more).
TEST_F(ArchiveTest, ReadingAHugeArchiveTakesMemoryInProportionToItsRecordsNotATreeOfIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory and quarantine hide the reader's own use";
#else
    constexpr int kCovers = 100000;
    std::string text = "{\"Poze\":[";
    for (int k = 0; k < kCovers; ++k) {
        if (k) text += ',';
        text += Record({k % 3, k % 7, 5, 12, 3, 0, 1, 2, 9, 4, 6, 1, 3, 2, 0, 1, 4, 2, 1, 3, k % 5});
    }
    text += "]}";
    WriteText(path, text);
    auto status = [](const char* key) {
        std::istringstream in(ReadText("/proc/self/status"));
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key))) * 1024;
        return -1L;
    };
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The peak starts again from what is resident now.
        WriteText("/proc/self/clear_refs", "5");
        long before = status("VmRSS:");
        auto s = SerilizeElements::LoadData();
        long peak = status("VmHWM:");
        if (!s || s->Poze.size() != size_t(kCovers)) _exit(3);
        fprintf(stderr, "RATIO %f\n", double(peak - before) / double(text.size()));
        _exit(before > 0 && 2 * (peak - before) < 7 * long(text.size()) ? 0 : 1);
    }
    int st = 0;
    ASSERT_EQ(waitpid(child, &st, 0), child);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0) << "1: the read took 3.5 times the file's size or more; 3: not read whole";
#endif
}

TEST_F(ArchiveTest, DeleteRemovesOneCoverAndLeavesAnEmptyListForTheLast) {
    WriteText(path, ArchiveOf(3));
    ASSERT_TRUE(SerilizeElements::DeleteElement(1));
    auto s = SerilizeElements::LoadData();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->Poze.size(), 2u);
    EXPECT_EQ(s->Poze[0].Vec[0], 0);
    EXPECT_EQ(s->Poze[1].Vec[0], 2);

    WriteText(path, ArchiveOf(1));
    ASSERT_TRUE(SerilizeElements::DeleteElement(0));
    EXPECT_EQ(ReadText(path), "{\"Poze\":[]}");
}

TEST_F(ArchiveTest, DeleteFailsBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        int id;
    };
    std::vector<Case> cases = {
        {"missing file", std::nullopt, 0},
        {"empty file", "", 0},
        {"not JSON", "{{{", 0},
        {"index past the end", ArchiveOf(2), 2},
        {"negative index", ArchiveOf(2), -1},
        {"empty archive", "{\"Poze\":[]}", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        if (c.text) WriteText(path, *c.text);
        Status r = SerilizeElements::DeleteElement(c.id);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error().text.empty());
        if (c.text) EXPECT_EQ(ReadText(path), *c.text);
        else
            EXPECT_FALSE(fs::exists(path));
        EXPECT_TRUE(Leftovers().empty());
    }
}

TEST_F(ArchiveTest, AFailedWriteKeepsTheOldFileAndTellsTheCaller) {
    const std::string old = ArchiveOf(4);
    for (auto stage :
         {storage::FailAt::Create, storage::FailAt::Write, storage::FailAt::Sync, storage::FailAt::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        WriteText(path, old);
        FakeGalleryInstalled()->toasts.clear();
        storage::InjectWriteFault(stage);

        SetCover(1, {3});
        Tap("Store");
        EXPECT_EQ(ReadText(path), old);
        EXPECT_EQ(FakeGalleryInstalled()->toasts, std::vector<std::string>{"Cover not stored"});
        EXPECT_TRUE(Log::CapturedContains("cover not stored"));

        Status add = store()->AddElement();
        EXPECT_FALSE(add);
        EXPECT_NE(add.error().text.find("injected"), std::string::npos);
        // Seriz is still what is on disk: the failed cover is not counted.
        EXPECT_EQ(store()->Seriz.Poze.size(), 4u);
        EXPECT_FALSE(SerilizeElements::DeleteElement(0));
        EXPECT_FALSE(store()->SaveData(Serilizer{}));
        EXPECT_EQ(ReadText(path), old);
        EXPECT_TRUE(Leftovers().empty());

        storage::InjectWriteFault(storage::FailAt::None);
    }
    // Once the disk is writable again the next add works from the file as it is.
    ASSERT_TRUE(store()->AddElement());
    EXPECT_EQ(SerilizeElements::LoadData()->Poze.size(), 5u);
}

TEST_F(ArchiveTest, ADamagedFileThatCannotBeKeptAsideIsNotReplaced) {
    WriteText(path, "garbage");
    storage::InjectWriteFault(storage::FailAt::Write);
    EXPECT_FALSE(store()->AddElement());
    EXPECT_EQ(ReadText(path), "garbage");
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

TEST_F(ArchiveTest, AnAddBeforeTheRecordsAreFilledStoresNothing) {
    WriteText(path, ArchiveOf(2));
    CharacterInit::ResetStatics();
    EXPECT_FALSE(store()->AddElement());
    EXPECT_EQ(ReadText(path), ArchiveOf(2));
}

TEST_F(ArchiveTest, StaleTemporaryFilesOfAnInterruptedWriteAreClearedWhenTheSceneStarts) {
    WriteText(path + ".tmp-999-3", "{\"Poze\":[");
    WriteText(storage::Join(dataDir, "other.json"), "{}");
    LoadText(kStoreScene);
    Step();
    EXPECT_FALSE(fs::exists(path + ".tmp-999-3"));
    EXPECT_TRUE(fs::exists(storage::Join(dataDir, "other.json")));
}

// A writer killed at random moments, many times over, never leaves an archive that does not parse and
// never loses a cover whose add had returned. Cover n carries n in its first two cells.
TEST_F(ArchiveTest, AWriterKilledAtRandomMomentsLosesNothingThatWasStored) {
    std::mt19937 rng(20240305);
    int lastReturned = 0;  // the newest cover whose add returned, over all runs
    int onDisk = 0;        // the newest cover found in the file after the previous run
    int next = 1;
    for (int run = 0; run < 40; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            for (int n = next;; ++n) {
                SetCover(n % 5, {n % 1000, n / 1000});
                if (!store()->AddElement()) _exit(3);
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(4);
            }
        }
        close(fds[1]);
        usleep(std::uniform_int_distribution<int>(200, 6000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        for (int n; read(fds[0], &n, sizeof n) == sizeof n;) lastReturned = n;
        close(fds[0]);

        if (!fs::exists(path)) {
            // Killed before its first add finished: there is no archive yet, and nothing was stored.
            ASSERT_EQ(lastReturned, 0);
            continue;
        }
        std::string text = ReadText(path);
        auto parsed = ParseArchive(text);
        ASSERT_TRUE(parsed) << "run " << run << ": " << parsed.error().text << " in '" << text << "'";
        const Serilizer& s = *parsed;
        ASSERT_FALSE(s.Poze.empty());
        ASSERT_LE(s.Poze.size(), 11u);
        // The newest stored cover is the last one known stored (returned, or found after the previous run),
        // or the one whose add was cut short after its rename; before it come the covers added just before.
        int known = std::max(lastReturned, onDisk);
        int newest = s.Poze.back().Vec[0] + 1000 * s.Poze.back().Vec[1];
        ASSERT_TRUE(newest == known || newest == known + 1)
            << "run " << run << ": newest " << newest << ", last known stored " << known;
        for (size_t k = 0; k < s.Poze.size(); ++k) {
            int n = newest - int(s.Poze.size() - 1 - k);
            ASSERT_EQ(s.Poze[k].Vec[0] + 1000 * s.Poze[k].Vec[1], n);
            ASSERT_EQ(s.Poze[k].Vec[20], n % 5);
        }
        onDisk = newest;
        next = newest + 1;
    }
    EXPECT_GT(lastReturned, 0);
}

}  // namespace
}  // namespace zel::game
