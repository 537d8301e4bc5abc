// Covers with colours in the archive "Saves.json", compatible both ways: files written before colours
// read unchanged, a cover in its own colours is written exactly as before, colours go after "Vec" and come
// back, and damaged colours are refused as damaged values are, the file kept aside.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Storage.h"
#include "game/wardrobe/CharacterInit.h"
#include "game/wardrobe/SerilizeElements.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;

const char* kStoreScene = R"({"nodes": [
  {"name": "Init", "components": [{"type": "CharacterInit"}]},
  {"name": "Store", "position": [540, 960], "size": [200, 200], "components": [
    {"type": "Image"},
    {"type": "Button", "onClick": [{"target": "Store", "call": "SerilizeElements.SaveDataAddElement"}]},
    {"type": "SerilizeElements"}]}
]})";

const std::string kOld = R"({"Vec":[1,4,0,0,2,3,0,0,0,5,0,0,2,1,0,3,2,1,0,4,3]})";
const std::string kNewValues = "[2,3,0,5,0,0,0,0,0,9,0,0,1,0,0,0,1,1,0,0,0]";

class ArchiveColours : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadText(kStoreScene);
        Step();
        path = storage::Join(dataDir, "Saves.json");
    }
    // The girl's cover: kNewValues with colours `col` (11 values).
    void SetCover(const std::vector<int>& col) {
        CharacterInit::CC = 0;
        const std::vector<int> v = {2, 3, 0, 5, 0, 0, 0, 0, 0, 9, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0};
        for (size_t i = 0; i < v.size(); ++i) CharacterInit::Current().IDR[i] = v[i];
        for (size_t i = 0; i < 11; ++i) CharacterInit::Current().IDRCol[i] = col[i];
    }
    SerilizeElements* store() { return C<SerilizeElements>("Store"); }
    std::string path;
};

struct ReadCase {
    const char* name;
    std::string text;       // the file
    bool reads;             // an archive (else: damaged, none)
    std::vector<int> col;   // the colours of its last cover, when it reads
    std::string rewritten;  // the file after one more cover in own colours is stored ("": as `text` + it)
};

TEST_F(ArchiveColours, EveryFileReadsAsItWasWrittenAndDamagedColoursAreRefused) {
    const std::string added = R"({"Vec":)" + kNewValues + "}";
    const std::vector<int> none(11, 0);
    const std::vector<ReadCase> cases = {
        {"written before colours", R"({"Poze":[)" + kOld + "]}", true, none, ""},
        {"colours after the values",
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":[5,0,3,0,0,0,0,0,0,0,7]}]})",
         true,
         {5, 0, 3, 0, 0, 0, 0, 0, 0, 0, 7},
         ""},
        {"colours before the values",
         R"({"Poze":[{"Col":[1,2,0,0,0,0,0,0,0,0,0],"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}]})",
         true,
         {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":[1,2,0,0,0,0,0,0,0,0,0]},)" + added +
             "]}"},
        {"all first colours written out",
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":[0,0,0,0,0,0,0,0,0,0,0]}]})", true, none,
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]},)" + added + "]}"},
        {"short colours",
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":[4]}]})",
         true,
         {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":[4,0,0,0,0,0,0,0,0,0,0]},)" + added +
             "]}"},
        {"a fraction and a colour out of range read as own colours",
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":[1.5,9,-1,2,0,0,0,0,0,0,0]}]})",
         true,
         {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":[0,0,0,2,0,0,0,0,0,0,0]},)" + added +
             "]}"},
        {"colours not a list",
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":5}]})",
         false,
         {},
         ""},
        {"colours an object",
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":{"a":1}}]})",
         false,
         {},
         ""},
        {"colours a text",
         R"({"Poze":[{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":"3"}]})",
         false,
         {},
         ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        // A fresh cover editor: its last read archive (what a damaged file's add starts from) is empty.
        LoadText(kStoreScene);
        Step();
        WriteText(path, c.text);
        auto read = SerilizeElements::LoadData();
        ASSERT_EQ(read.has_value(), c.reads);
        // The JSON reader of the archive's values agrees with the file reader.
        EXPECT_EQ(ParseArchive(c.text).ok(), c.reads);
        if (c.reads) {
            ASSERT_EQ(read->Poze.size(), 1u);
            EXPECT_EQ(read->Poze[0].Colours(), c.col);
        }
        SetCover(std::vector<int>(11, 0));
        ASSERT_TRUE(store()->AddElement());
        if (c.reads) {
            const std::string want =
                c.rewritten.empty() ? c.text.substr(0, c.text.size() - 2) + "," + added + "]}" : c.rewritten;
            EXPECT_EQ(ReadText(path), want);
        } else {
            // Refused as a damaged file is: kept aside whole, the new cover stored in a fresh archive.
            EXPECT_EQ(ReadText(path + SerilizeElements::kBadSuffix), c.text);
            EXPECT_EQ(ReadText(path), R"({"Poze":[)" + added + "]}");
        }
    }
}

TEST_F(ArchiveColours, OwnColoursWriteTodaysBytesAndColoursComeBackWhole) {
    // In her own colours: exactly the text the archive always had.
    SetCover(std::vector<int>(11, 0));
    ASSERT_TRUE(store()->AddElement());
    EXPECT_EQ(ReadText(path), R"({"Poze":[{"Vec":)" + kNewValues + "}]}");
    // With colours: one key after the values; read back the same; stored again beside it, the same text.
    SetCover({5, 0, 3, 0, 0, 0, 0, 0, 1, 0, 7});
    ASSERT_TRUE(store()->AddElement());
    const std::string coloured = R"({"Vec":)" + kNewValues + R"(,"Col":[5,0,3,0,0,0,0,0,1,0,7]})";
    EXPECT_EQ(ReadText(path), R"({"Poze":[{"Vec":)" + kNewValues + "}," + coloured + "]}");
    auto read = SerilizeElements::LoadData();
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->Poze.size(), 2u);
    EXPECT_FALSE(read->Poze[0].HasColours());
    EXPECT_EQ(read->Poze[1].Colours(), (std::vector<int>{5, 0, 3, 0, 0, 0, 0, 0, 1, 0, 7}));
    EXPECT_EQ(ArchiveText(*read), ReadText(path));
    // The same values in other colours are another cover; in the same colours, the same one.
    EXPECT_FALSE(read->Poze[0].SameCover(read->Poze[1]));
    Serilizer2 again(read->Poze[1].Vec);
    again.SetColours({5, 0, 3, 0, 0, 0, 0, 0, 1, 0, 7});
    EXPECT_TRUE(again.SameCover(read->Poze[1]));
    auto result = SerilizeElements::AddCovers({again});
    ASSERT_TRUE(result) << result.error().text;
    EXPECT_EQ(result->added, 0);
    EXPECT_EQ(result->already, 1);
}

}  // namespace
}  // namespace zel::game
