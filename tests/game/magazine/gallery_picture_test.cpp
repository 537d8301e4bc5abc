// The picture a player keeps: the cover alone on its backdrop, the same from the cover editor and from the
// shelf, never a toast in it, the cover's recipe inside; and covers brought back from those recipes, with
// foreign, damaged and hostile pictures skipped and counted.
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "engine/backends/desktop/DesktopServices.h"
#include "engine/backends/fake/FakeServices.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "game/magazine/CoverRecipe.h"
#include "game/magazine/GalleryImport.h"
#include "game/magazine/LoadReviste.h"
#include "game/magazine/ScreenShot.h"
#include "game/wardrobe/CharacterInit.h"
#include "game/wardrobe/SerilizeElements.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;
using Bytes = std::vector<unsigned char>;

const CoverRecipe kRecord = {1, 4, 2, 5, 0, 0, 0, 0, 3, 6, 7, 8, 2, 3, 4, 5, 2, 5, 3, 1, 2};

std::string RecipeOf(const CoverRecipe& v) { return CoverRecipeText(v); }

// A small real JPEG, carrying `comment` when given.
Bytes Jpeg(const std::string& comment = "") {
    RgbImage img;
    img.width = 16;
    img.height = 16;
    img.pixels.assign(16 * 16 * 3, 200);
    auto out = EncodeJpeg(img, 90, comment);
    EXPECT_TRUE(out);
    if (!out) return {};
    return Bytes(out->begin(), out->end());
}

// A JPEG with one raw segment (marker, length field, payload) put right after its start marker.
Bytes WithSegment(unsigned char marker, size_t lengthField, const std::string& payload) {
    Bytes j = Jpeg();
    Bytes seg = {0xFF, marker, static_cast<unsigned char>(lengthField >> 8),
                 static_cast<unsigned char>(lengthField & 0xFF)};
    seg.insert(seg.end(), payload.begin(), payload.end());
    j.insert(j.begin() + 2, seg.begin(), seg.end());
    return j;
}
Bytes WithComment(const std::string& text) { return WithSegment(0xFE, text.size() + 2, text); }

std::string RecipeWith(const std::string& vec) { return R"({"game":"Zelvorin","format":1,"Vec":)" + vec + "}"; }
// A format-2 recipe of a plain cover with `col` as its colours.
std::string RecipeWithColours(const std::string& col) {
    return R"({"game":"Zelvorin","format":2,"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"Col":)" + col + "}";
}

struct DamagedCase {
    const char* name;
    Bytes bytes;
    RecipeError why;
};

// Foreign pictures and damaged or hostile recipe segments: none gives a cover.
std::vector<DamagedCase> DamagedCases() {
    const std::string good = RecipeOf(kRecord);
    Bytes truncated = Jpeg(good);
    truncated.resize(30);
    Bytes cutHeader = {0xFF, 0xD8, 0xFF, 0xFE, 0x00};
    std::string deep(400, '[');
    deep += std::string(400, ']');
    return {
        {"foreign JPEG without comment", Jpeg(), RecipeError::NoRecipe},
        {"foreign JPEG with a camera's comment", Jpeg("Shot on a phone"), RecipeError::NotJson},
        {"PNG named .jpg", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}, RecipeError::NotJpeg},
        {"empty file", Bytes{}, RecipeError::NotJpeg},
        {"truncated inside the recipe", truncated, RecipeError::Truncated},
        {"truncated length field", cutHeader, RecipeError::Truncated},
        {"length field past the end", WithSegment(0xFE, 0xFFFF, good), RecipeError::Truncated},
        {"length field below two", WithSegment(0xFE, 1, ""), RecipeError::Truncated},
        {"huge comment", WithComment("{\"game\":\"Zelvorin\"," + std::string(60000, ' ') + "}"), RecipeError::TooLarge},
        {"not JSON", WithComment("{\"game\":\"Zelvorin\",\"Vec\":[1,2,"), RecipeError::NotJson},
        {"nested deep", WithComment(deep), RecipeError::NotJson},
        {"another game",
         WithComment(R"({"game":"Other","format":1,"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"),
         RecipeError::WrongGame},
        {"another format",
         WithComment(R"({"game":"Zelvorin","format":3,"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"),
         RecipeError::WrongGame},
        {"format 2 without colours",
         WithComment(R"({"game":"Zelvorin","format":2,"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"),
         RecipeError::WrongColours},
        {"10 colours", WithComment(RecipeWithColours("[0,0,0,0,0,0,0,0,0,0]")), RecipeError::WrongColours},
        {"12 colours", WithComment(RecipeWithColours("[0,0,0,0,0,0,0,0,0,0,0,0]")), RecipeError::WrongColours},
        {"colours not a list", WithComment(RecipeWithColours("7")), RecipeError::WrongColours},
        {"colour 8", WithComment(RecipeWithColours("[0,0,8,0,0,0,0,0,0,0,0]")), RecipeError::OutOfRange},
        {"colour -1", WithComment(RecipeWithColours("[0,0,0,0,0,0,0,0,0,0,-1]")), RecipeError::OutOfRange},
        {"colour a fraction", WithComment(RecipeWithColours("[0.5,0,0,0,0,0,0,0,0,0,0]")), RecipeError::NotWhole},
        {"colour a string", WithComment(RecipeWithColours(R"([0,0,0,0,"3",0,0,0,0,0,0])")), RecipeError::NotWhole},
        {"JSON list", WithComment("[1,2,3]"), RecipeError::WrongGame},
        {"20 values", WithComment(RecipeWith("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]")), RecipeError::WrongCount},
        {"22 values", WithComment(RecipeWith("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]")),
         RecipeError::WrongCount},
        {"no values", WithComment(R"({"game":"Zelvorin","format":1})"), RecipeError::WrongCount},
        {"values not a list", WithComment(RecipeWith(R"({"0":1})")), RecipeError::WrongCount},
        {"a fraction", WithComment(RecipeWith("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1.5]")), RecipeError::NotWhole},
        {"a whole number as float", WithComment(RecipeWith("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1.0]")),
         RecipeError::NotWhole},
        {"a string", WithComment(RecipeWith(R"([0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"1"])")),
         RecipeError::NotWhole},
        {"a bool", WithComment(RecipeWith("[true,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]")), RecipeError::NotWhole},
        {"negative", WithComment(RecipeWith("[0,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]")), RecipeError::OutOfRange},
        {"pose 3", WithComment(RecipeWith("[3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]")), RecipeError::OutOfRange},
        {"item 13", WithComment(RecipeWith("[0,13,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]")), RecipeError::OutOfRange},
        {"decor 7", WithComment(RecipeWith("[0,0,0,0,0,0,0,0,0,0,0,0,7,0,0,0,0,0,0,0,0]")), RecipeError::OutOfRange},
        {"overlay 9", WithComment(RecipeWith("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9,0,0,0,0]")), RecipeError::OutOfRange},
        {"girl 5", WithComment(RecipeWith("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5]")), RecipeError::OutOfRange},
        {"past 32 bits", WithComment(RecipeWith("[4294967296,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]")),
         RecipeError::OutOfRange},
        {"past 64 bits", WithComment(RecipeWith("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,99999999999999999999]")),
         RecipeError::NotWhole},
    };
}

TEST(CoverRecipeReader, ReadsWhatTheGameWritesAndRefusesEverythingElse) {
    RecipeError why = RecipeError::NotJpeg;
    auto back = ReadCoverRecipe(Jpeg(RecipeOf(kRecord)), &why);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, kRecord);
    EXPECT_EQ(why, RecipeError::None);
    EXPECT_EQ(RecipeOf(kRecord), R"({"game":"Zelvorin","format":1,"Vec":[1,4,2,5,0,0,0,0,3,6,7,8,2,3,4,5,2,5,3,1,2]})");
    // Her colours go with the recipe and come back; a picture saved before colours reads in own colours.
    const RecipeColours colours = {3, 0, 7, 0, 0, 0, 0, 1, 2, 0, 5};
    RecipeColours read{};
    EXPECT_EQ(ReadCoverRecipe(Jpeg(CoverRecipeText(kRecord, colours)), nullptr, &read), kRecord);
    EXPECT_EQ(read, colours);
    read = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(
        ReadCoverRecipe(Jpeg(R"({"game":"Zelvorin","format":1,"Vec":[1,4,2,5,0,0,0,0,3,6,7,8,2,3,4,5,2,5,3,1,2]})"),
                        nullptr, &read),
        kRecord);
    EXPECT_EQ(read, RecipeColours{}) << "format 1: the first colourways";
    // The highest value of every cell is in range; a recipe behind another program's comment is found.
    EXPECT_EQ(ReadCoverRecipe(Jpeg(RecipeOf(kRecipeMax))), kRecipeMax);
    Bytes behind = Jpeg(RecipeOf(kRecord));
    Bytes foreign = WithComment("made elsewhere");
    foreign.erase(foreign.begin() + 2 + 4 + 14, foreign.end());
    behind.insert(behind.begin() + 2, foreign.begin() + 2, foreign.end());
    EXPECT_EQ(ReadCoverRecipe(behind), kRecord);

    for (const DamagedCase& c : DamagedCases()) {
        RecipeError e = RecipeError::None;
        EXPECT_FALSE(ReadCoverRecipe(c.bytes, &e).has_value()) << c.name;
        EXPECT_EQ(e, c.why) << c.name << ": " << RecipeErrorText(e);
    }
}

// Pictures damaged at random (bytes flipped, cut, repeated): the reader never reads outside the data and
// anything it returns is a whole recipe in range.
TEST(CoverRecipeReader, RandomlyDamagedPicturesGiveAWholeRecipeOrNone) {
    std::mt19937 rng(10);
    const Bytes good = Jpeg(RecipeOf(kRecord));
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes b(good.begin(), good.begin() + long(std::min<size_t>(good.size(), 200)));
        for (int k = 1 + int(rng() % 4); k > 0; --k) {
            const size_t at = rng() % b.size();
            switch (rng() % 4) {
                case 0: b[at] = static_cast<unsigned char>(rng()); break;
                case 1: b.resize(at + 1); break;
                case 2: b.insert(b.begin() + long(at), b.begin() + long(at / 2), b.begin() + long(at)); break;
                default: b[at] ^= static_cast<unsigned char>(1u << (rng() % 8)); break;
            }
        }
        // A copy of exactly its size, so a read past the end is caught by the sanitizer.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[b.size()]);
        std::copy(b.begin(), b.end(), exact.get());
        auto r = ReadCoverRecipe(std::span<const unsigned char>(exact.get(), b.size()));
        if (!r) continue;
        ++read;
        for (size_t i = 0; i < kRecipeValues; ++i) {
            EXPECT_GE((*r)[i], 0);
            EXPECT_LE((*r)[i], kRecipeMax[i]);
        }
    }
    EXPECT_GT(read, 0) << "some damage misses the recipe";
}

TEST(CoverRecipeReader, ACommentTooLongForAJpegIsRefusedByTheEncoder) {
    RgbImage img{8, 8, std::vector<uint8_t>(8 * 8 * 3, 0)};
    auto tooLong = EncodeJpeg(img, 90, std::string(65534, 'x'));
    EXPECT_FALSE(tooLong);
    EXPECT_NE(tooLong.error().text.find("65533"), std::string::npos);
    EXPECT_TRUE(EncodeJpeg(img, 90, std::string(65533, 'x')));
}

// ------------------------------------------------------------------ covers back from the gallery

class GalleryImportTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        album = storage::Join(picturesDir, "Zelvorin");
        fs::create_directories(album);
        archive = storage::Join(dataDir, "Saves.json");
    }
    void Put(const std::string& name, const Bytes& bytes) {
        std::ofstream(storage::Join(album, name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
    void Menu() {
        Load("Menu");
        Step();
    }
    std::string Toast() {
        auto& t = FakeGalleryInstalled()->toasts;
        return t.empty() ? "" : t.back();
    }
    static std::string Archive(const std::vector<CoverRecipe>& covers) {
        Serilizer s;
        for (auto& c : covers) s.Poze.push_back(Serilizer2{std::vector<int>(c.begin(), c.end())});
        return ArchiveText(s);
    }
    static CoverRecipe Walls(int w) {
        CoverRecipe c{};
        c[12] = w;
        return c;
    }
    std::string album, archive;
};

TEST_F(GalleryImportTest, ADeletedCoverComesBackOnceAsItWasWithoutTouchingTheWardrobe) {
    CoverRecipe other = kRecord;
    other[17] = 8;
    // The same cover saved three times (from the editor and the shelf), another cover once.
    Put("Zelvorin-24-03-05-02-07-09.jpg", Jpeg(RecipeOf(kRecord)));
    Put("Zelvorin-24-03-05-02-07-09-2.jpg", Jpeg(RecipeOf(kRecord)));
    Put("Zelvorin-24-03-05-02-08-00.JPG", Jpeg(RecipeOf(other)));
    Put("Zelvorin-24-03-06-01-00-00.jpeg", Jpeg(RecipeOf(kRecord)));
    Menu();
    const int ccBefore = CharacterInit::CC;
    const int idrBefore = CharacterInit::Current().IDR[20];
    EXPECT_FALSE(C<Button>("Canvas/Shelf/Open")->interactable);
    EXPECT_TRUE(C<Button>("Canvas/Shelf/AddFromGallery")->interactable) << "it works with an empty shelf";

    Tap("Canvas/Shelf/AddFromGallery");
    EXPECT_EQ(ReadText(archive), Archive({kRecord, other}));
    EXPECT_EQ(Toast(), "2 covers are back on your shelf. 2 pictures show a cover already on it");
    EXPECT_TRUE(C<Button>("Canvas/Shelf/Open")->interactable);
    EXPECT_EQ(CharacterInit::CC, ccBefore);
    EXPECT_EQ(CharacterInit::Current().IDR[20], idrBefore);

    // A second import adds nothing and writes nothing.
    fs::last_write_time(archive, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto stamp = fs::last_write_time(archive);
    Tap("Canvas/Shelf/AddFromGallery");
    EXPECT_EQ(ReadText(archive), Archive({kRecord, other}));
    EXPECT_EQ(fs::last_write_time(archive), stamp);
    EXPECT_EQ(Toast(), "4 pictures show a cover already on your shelf");

    // The shelf shows them.
    Tap("Canvas/Shelf/Open");
    EXPECT_TRUE(N("Canvas/Shelf/Panel")->ActiveSelf());
    EXPECT_EQ(C<Image>("Canvas/Shelf/Panel/Cover/Title")->Sprite(), "Sprites/revista/titluri/titlu8");
}

// The scan reads a picture only up to its first scan, never its image data and never more than 64 KiB,
// wherever the recipe lies in the header.
TEST_F(GalleryImportTest, TheScanReadsEachPictureOnlyUpToItsFirstScan) {
    // A full-size cover with detail, so its image data is nearly all of its bytes.
    RgbImage big{1080, 1920, std::vector<uint8_t>(size_t(1080) * 1920 * 3)};
    for (size_t i = 0; i < big.pixels.size(); ++i) big.pixels[i] = uint8_t((i * 2654435761u) >> 24);
    auto cover = EncodeJpeg(big, 92, RecipeOf(kRecord));
    ASSERT_TRUE(cover);
    const Bytes coverBytes(cover->begin(), cover->end());
    const auto firstScan = [](const Bytes& b) {
        for (size_t i = 2; i + 1 < b.size(); ++i)
            if (b[i] == 0xFF && b[i + 1] == 0xDA) return i;
        return b.size();
    };
    // A recipe behind a foreign header segment of `pad` bytes.
    const auto behind = [](size_t pad) {
        Bytes b = WithComment(RecipeOf(kRecord));
        Bytes seg = {0xFF, 0xE1, static_cast<unsigned char>((pad + 2) >> 8),
                     static_cast<unsigned char>((pad + 2) & 0xFF)};
        seg.resize(seg.size() + pad, 'x');
        b.insert(b.begin() + 2, seg.begin(), seg.end());
        return b;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        bool found;
        size_t mostRead;
    };
    const std::vector<Case> cases = {
        {"our cover", coverBytes, true, firstScan(coverBytes) + 4096},
        {"a recipe behind 40 KiB of header", behind(40000), true, 64u << 10},
        {"a recipe behind 65000 bytes and a second segment",
         [&] {
             Bytes b = behind(65000);
             Bytes more = behind(1000);
             b.insert(b.begin() + 2, more.begin() + 2, more.begin() + 2 + 1004);
             return b;
         }(),
         false, 64u << 10},
    };
    for (const Case& c : cases) {
        fs::remove_all(album);
        fs::create_directories(album);
        Put("picture.jpg", c.bytes);
        const AlbumScan scan = ScanAlbum(album);
        EXPECT_EQ(scan.recipes.size(), c.found ? 1u : 0u) << c.name;
        EXPECT_LE(scan.bytesRead, c.mostRead) << c.name;
    }
}

TEST_F(GalleryImportTest, DamagedAndForeignPicturesAreSkippedAndCountedAndTheArchiveIsUnchanged) {
    const std::string before = Archive({Walls(1), Walls(2)});
    WriteText(archive, before);
    int n = 0;
    const auto cases = DamagedCases();
    for (const DamagedCase& c : cases) Put("picture-" + std::to_string(n++) + ".jpg", c.bytes);
    // What is not a picture of the album is not looked at: other names, folders.
    Put("notes.txt", Jpeg(RecipeOf(kRecord)));
    fs::create_directories(storage::Join(album, "folder.jpg"));
    Put("folder.jpg/inside.jpg", Jpeg(RecipeOf(kRecord)));
    Menu();
    Tap("Canvas/Shelf/AddFromGallery");
    EXPECT_EQ(ReadText(archive), before);
    EXPECT_EQ(Toast(), std::to_string(cases.size()) + " pictures could not be read");
    EXPECT_FALSE(fs::exists(archive + ".bad"));
}

TEST_F(GalleryImportTest, LinksOutOfTheAlbumAreNotFollowed) {
    const std::string outside = storage::Join(tmp, "elsewhere.jpg");
    {
        Bytes b = Jpeg(RecipeOf(kRecord));
        std::ofstream(outside, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    }
    fs::create_symlink(outside, storage::Join(album, "out.jpg"));
    fs::create_symlink("/dev/zero", storage::Join(album, "zero.jpg"));
    Put("real.jpg", Jpeg(RecipeOf(Walls(4))));
    fs::create_symlink(storage::Join(album, "real.jpg"), storage::Join(album, "same.jpg"));
    Menu();
    Tap("Canvas/Shelf/AddFromGallery");
    EXPECT_EQ(ReadText(archive), Archive({Walls(4)}));
    EXPECT_EQ(Toast(),
              "1 cover is back on your shelf. 1 picture shows a cover already on it. 2 pictures could not be read");
}

// The album is read where it lies inside the pictures folder: a link to another folder of the pictures
// folder is followed, one leading out of it is not.
TEST_F(GalleryImportTest, AnAlbumThatIsALinkOutOfThePicturesFolderIsNotRead) {
    const std::string outside = storage::Join(tmp, "elsewhere");
    fs::remove_all(album);
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, album);
    Put("a.jpg", Jpeg(RecipeOf(Walls(3))));
    Menu();
    Tap("Canvas/Shelf/AddFromGallery");
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_EQ(Toast(), "No covers found in the gallery");

    const std::string inside = storage::Join(picturesDir, "Moved");
    fs::remove(album);
    fs::create_directories(inside);
    fs::create_directory_symlink(inside, album);
    Put("b.jpg", Jpeg(RecipeOf(Walls(4))));
    Tap("Canvas/Shelf/AddFromGallery");
    EXPECT_EQ(ReadText(archive), Archive({Walls(4)}));
}

TEST_F(GalleryImportTest, AFullShelfKeepsEveryCoverItHasAndNoAlbumChangesNothing) {
    // No album at all: nothing written, nothing shown but the count.
    fs::remove_all(album);
    Menu();
    Tap("Canvas/Shelf/AddFromGallery");
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_EQ(Toast(), "No covers found in the gallery");

    std::vector<CoverRecipe> full;
    for (int i = 0; i < 11; ++i) {
        CoverRecipe c{};
        c[1] = i + 1;
        full.push_back(c);
    }
    WriteText(archive, Archive(full));
    fs::create_directories(album);
    Put("a.jpg", Jpeg(RecipeOf(Walls(5))));
    Put("b.jpg", Jpeg(RecipeOf(full[3])));  // already on the shelf
    Menu();
    Tap("Canvas/Shelf/AddFromGallery");
    // The player's covers stay: the new one finds no room and the toast says so; nothing is written.
    EXPECT_EQ(ReadText(archive), Archive(full));
    EXPECT_EQ(Toast(), "1 picture shows a cover already on your shelf. 1 cover did not fit: delete some to make room");
}

// Five covers on the shelf and twelve new pictures: the five stay, the six newest pictures fill the free
// room in their own order, and the toast counts the six that did not fit. The shelf shows the file.
TEST_F(GalleryImportTest, AnImportFillsTheFreeRoomOnlyNewestPicturesFirst) {
    std::vector<CoverRecipe> mine;
    for (int i = 0; i < 5; ++i) mine.push_back(Walls(i + 1));
    WriteText(archive, Archive(mine));
    std::vector<CoverRecipe> pictures;
    for (int i = 0; i < 12; ++i) {
        CoverRecipe c{};
        c[1] = i + 1;
        pictures.push_back(c);
        char name[64];
        std::snprintf(name, sizeof name, "Zelvorin-24-03-05-02-07-%02d.jpg", i);
        Put(name, Jpeg(RecipeOf(c)));
    }
    Menu();
    Tap("Canvas/Shelf/AddFromGallery");
    std::vector<CoverRecipe> want = mine;
    want.insert(want.end(), pictures.begin() + 6, pictures.end());
    EXPECT_EQ(ReadText(archive), Archive(want));
    EXPECT_EQ(Toast(), "6 covers are back on your shelf. 6 covers did not fit: delete some to make room");
    Tap("Canvas/Shelf/Open");
    EXPECT_EQ(C<Text>("Canvas/Shelf/Panel/Counter")->GetText(), "11 / 11");

    // The newest is deleted: that makes room for one, and the newest picture not on the shelf is its own.
    Tap("Canvas/Shelf/Panel/Delete");
    EXPECT_EQ(SerilizeElements::LoadData()->Poze.size(), 10u);
    Tap("Canvas/Shelf/Panel/Close");
    Tap("Canvas/Shelf/AddFromGallery");
    EXPECT_EQ(Toast(),
              "1 cover is back on your shelf. 5 pictures show a cover already on it. 6 covers did not fit: "
              "delete some to make room");
    EXPECT_EQ(ReadText(archive), Archive(want));
}

TEST_F(GalleryImportTest, AnArchiveThatCannotBeWrittenLosesNothingAndSaysSo) {
    const std::string before = Archive({Walls(1)});
    WriteText(archive, before);
    Put("a.jpg", Jpeg(RecipeOf(Walls(2))));
    Menu();
    storage::InjectWriteFault(storage::FailAt::Rename);
    Tap("Canvas/Shelf/AddFromGallery");
    storage::InjectWriteFault(storage::FailAt::None);
    EXPECT_EQ(ReadText(archive), before);
    EXPECT_EQ(Toast(), LoadReviste::kGalleryImportFailedText);
}

// ------------------------------------------------------------------ the pictures themselves

// Decodes a JPEG file with the JPEG library itself.
bool DecodeJpegFile(const std::string& path, RgbImage& out) {
    std::string text = ReadText(path);
    if (text.empty()) return false;
    tjhandle tj = tjInitDecompress();
    int w = 0, h = 0, sub = 0, space = 0;
    auto* data = reinterpret_cast<const unsigned char*>(text.data());
    bool ok = tjDecompressHeader3(tj, data, text.size(), &w, &h, &sub, &space) == 0;
    if (ok) {
        out.width = w;
        out.height = h;
        out.pixels.resize(size_t(w) * size_t(h) * 3);
        ok = tjDecompress2(tj, data, text.size(), out.pixels.data(), w, w * 3, h, TJPF_RGB, 0) == 0;
    }
    tjDestroy(tj);
    return ok;
}

// Mean difference per channel between `a` in rectangle `ra` and `b` in `rb`, `ra` resampled onto `rb`.
double MeanDifference(const RgbImage& a, IRect ra, const RgbImage& b, IRect rb) {
    double sum = 0;
    for (int y = 0; y < rb.h; ++y)
        for (int x = 0; x < rb.w; ++x) {
            int ax = ra.x + int((x + 0.5) * ra.w / rb.w), ay = ra.y + int((y + 0.5) * ra.h / rb.h);
            const uint8_t* pa = &a.pixels[(size_t(ay) * size_t(a.width) + size_t(ax)) * 3];
            const uint8_t* pb = &b.pixels[(size_t(rb.y + y) * size_t(b.width) + size_t(rb.x + x)) * 3];
            for (int c = 0; c < 3; ++c) sum += std::abs(int(pa[c]) - int(pb[c]));
        }
    return sum / (double(rb.w) * rb.h * 3);
}

class GalleryPictureTest : public test::GameTest {
protected:
    GalleryPictureTest() { video = EngineOptions::Video::Headless; }
    void SetUp() override {
        GameTest::SetUp();
        // The real gallery: JPEG files in the album, toasts drawn over the game.
        desktop = std::make_shared<DesktopGallery>();
        GetServices().layers.push_back(desktop);
        GetServices().gallery = desktop.get();
        for (auto& c : CharacterInit::Personaje->Caracter) c = std::make_shared<TCharacter>();
        CharacterInit::CC = 2;
        TCharacter& g = CharacterInit::Current();
        for (int i = 0; i < 16; ++i) g.IDP[1][i] = kRecord[size_t(i)];
    }
    // Every picture in the album, in the order saved.
    std::vector<std::string> Pictures() {
        std::vector<std::pair<fs::file_time_type, std::string>> found;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(storage::Join(picturesDir, "Zelvorin"), ec))
            found.push_back({e.last_write_time(), e.path().string()});
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (auto& f : found) out.push_back(f.second);
        return out;
    }
    RgbImage Screen(IRect r) {
        RgbImage img;
        EXPECT_TRUE(engine->GetRenderer().Capture(r, img));
        return img;
    }
    std::shared_ptr<DesktopGallery> desktop;
};

// Where the cover lands in a picture: 700 x 910 fitted into the cover box, centred.
IRect PictureCover() {
    const IRect box = ScreenShot::kPictureCoverBox;
    const double fit = std::min(box.w / 700.0, box.h / 910.0);
    const int w = int(std::lround(700 * fit)), h = int(std::lround(910 * fit));
    return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

TEST_F(GalleryPictureTest, TheCoverAloneOnItsBackdropTheSameFromEditorAndShelfWithNoToastInIt) {
    // The cover editor: photo 1 on the cover, frame 2, title 5, subtitle 3, filter 1.
    Load("Cover");
    Step();
    Tap("Canvas/Photo1");
    for (int i = 0; i < 2; ++i) Tap("Canvas/BCoperta");
    for (int i = 0; i < 5; ++i) Tap("Canvas/BTitlu");
    for (int i = 0; i < 3; ++i) Tap("Canvas/BSubtitlu");
    Tap("Canvas/BFiltre");
    Step(2);
    const IRect editorCover{540 - 90 - 350, 960 - 270 - 455, 700, 910};
    const RgbImage editorScreen = Screen(editorCover);
    Tap("Canvas/Store");
    Step(2);
    ASSERT_EQ(desktop->CurrentToast(), "Cover stored on your shelf");
    Tap("Canvas/Gallery");
    Step(2);
    ASSERT_EQ(Pictures().size(), 1u);
    // Drawing the picture left the cover as the screen has it meanwhile.
    EXPECT_EQ(N("Canvas/Revista")->Size(), (Vec2{600, 600}));
    EXPECT_EQ(N("Canvas/Revista")->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(N("Canvas/Revista")->LocalScale(), (Vec3{1, 1, 1}));
    Wait(1.6);
    EXPECT_EQ(N("Canvas/Revista")->Size(), (Vec2{700, 910}));
    EXPECT_EQ(N("Canvas/Revista")->LocalPosition(), (Vec3{-90, 270, 0}));
    const std::string stored = ReadText(storage::Join(dataDir, "Saves.json"));

    // The shelf: the stored cover, saved twice, the second while the first's toast shows.
    Load("Menu");
    Step();
    Tap("Canvas/Shelf/Open");
    Wait(2.5);
    Step(2);
    const IRect shelfCover{540 - 350, 960 - 110 - 455, 700, 910};
    const RgbImage shelfScreen = Screen(shelfCover);
    Tap("Canvas/Shelf/Panel/Save");
    Step(2);
    Wait(1.6);
    ASSERT_NE(desktop->CurrentToast().find(" saved to gallery"), std::string::npos);
    Tap("Canvas/Shelf/Panel/Save");
    Step(2);
    const auto files = Pictures();
    ASSERT_EQ(files.size(), 3u);

    RgbImage editor, shelf1, shelf2;
    ASSERT_TRUE(DecodeJpegFile(files[0], editor));
    ASSERT_TRUE(DecodeJpegFile(files[1], shelf1));
    ASSERT_TRUE(DecodeJpegFile(files[2], shelf2));
    for (const RgbImage* p : {&editor, &shelf1, &shelf2}) {
        EXPECT_EQ(p->width, 1080);
        EXPECT_EQ(p->height, 1920);
    }
    const IRect inPicture = PictureCover();
    const IRect whole{0, 0, 1080, 1920};
    // The cover's region is the cover as drawn on screen.
    EXPECT_LT(MeanDifference(editor, inPicture, editorScreen, {0, 0, 700, 910}), 6.0);
    EXPECT_LT(MeanDifference(shelf1, inPicture, shelfScreen, {0, 0, 700, 910}), 6.0);
    // The same cover gives the same picture from both places.
    EXPECT_LT(MeanDifference(editor, whole, shelf1, whole), 0.5);
    // Outside the cover is the backdrop.
    auto backdropFile = DecodeImageFile(std::string(ZEL_ASSET_ROOT) + "/Sprites/ui/bg-gallery.png");
    ASSERT_TRUE(backdropFile);
    const RgbImage& backdrop = *backdropFile;
    for (IRect band :
         {IRect{0, 0, 1080, inPicture.y}, IRect{0, inPicture.y + inPicture.h, 1080, 1920 - inPicture.y - inPicture.h},
          IRect{0, inPicture.y, inPicture.x, inPicture.h}}) {
        EXPECT_LT(MeanDifference(editor, band, backdrop, band), 2.0);
        EXPECT_LT(MeanDifference(shelf2, band, backdrop, band), 2.0);
    }
    // Where the toasts were on screen, each picture is the toast-free one.
    const IRect toast = DesktopGallery::ToastRect();
    EXPECT_LT(MeanDifference(shelf2, toast, shelf1, toast), 0.5);
    EXPECT_LT(MeanDifference(editor, toast, shelf1, toast), 0.5);

    // Each carries the recipe, the archive's record to the value.
    for (const std::string& f : files) {
        std::string text = ReadText(f);
        auto recipe = ReadCoverRecipe(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
        ASSERT_TRUE(recipe.has_value()) << f;
        EXPECT_EQ(stored, "{\"Poze\":[{\"Vec\":" + nlohmann::json(*recipe).dump() + "}]}") << f;
    }
}

TEST_F(GalleryPictureTest, ACaptureOfTheScreenLeavesTheToastOutButTheScreenKeepsIt) {
    Load("Menu");
    Step(2);
    const RgbImage before = Screen({0, 0, 1080, 1920});
    desktop->ShowToast("A toast over the game", GalleryHelper::ToastLength::Short);
    Step();
    const RgbImage during = Screen({0, 0, 1080, 1920});
    const IRect toast = DesktopGallery::ToastRect();
    EXPECT_LT(MeanDifference(during, toast, before, toast), 0.01);
    // The player sees it: a screenshot of the screen holds it, and the screen is unchanged by the capture.
    const std::string shot = storage::Join(tmp, "shot.png");
    ASSERT_TRUE(engine->GetRenderer().SaveScreenshot(shot));
    auto seenFile = DecodeImageFile(shot);
    ASSERT_TRUE(seenFile);
    const RgbImage seen = std::move(*seenFile);
    EXPECT_GT(MeanDifference(seen, toast, before, toast), 10.0);
    Step();
    ASSERT_TRUE(engine->GetRenderer().SaveScreenshot(shot));
    auto againFile = DecodeImageFile(shot);
    ASSERT_TRUE(againFile);
    const RgbImage& again = *againFile;
    EXPECT_LT(MeanDifference(again, toast, seen, toast), 0.01);
}

}  // namespace
}  // namespace zel::game

namespace zel::game {
namespace {

// The shelf's Undo, shown for a while after the last cover went (the panel closed with it), stays under
// the veil when the shelf opens again meanwhile (here on covers brought back from the gallery): dimmed,
// out of a finger's and the focus ring's reach; it is back once the panel closes.
TEST_F(GalleryImportTest, TheShelfsUndoLiesUnderTheVeilOfAPanelOpenedWhileItShows) {
    WriteText(archive, Archive({Walls(1)}));
    Put("a.jpg", Jpeg(RecipeOf(Walls(2))));
    Menu();
    Tap("Canvas/Shelf/Open");
    Step(2);
    Tap("Canvas/Shelf/Panel/Delete");
    Step();
    ASSERT_FALSE(N("Canvas/Shelf/Panel")->ActiveSelf());
    ASSERT_TRUE(N("Canvas/Shelf/Undo")->ActiveInHierarchy());
    Tap("Canvas/Shelf/AddFromGallery");
    Tap("Canvas/Shelf/Open");
    Step();
    ASSERT_TRUE(N("Canvas/Shelf/Panel")->ActiveSelf());
    ASSERT_TRUE(N("Canvas/Shelf/Undo")->ActiveInHierarchy());
    IRect r = CanvasRect(N("Canvas/Shelf/Undo"), &engine->GetResources());
    Node* hit = HitTest(world(), engine->GetResources(), r.x + r.w / 2, r.y + r.h / 2);
    EXPECT_NE(NearestUp<Button>(hit), C<Button>("Canvas/Shelf/Undo"));
    auto keys = Focus::Candidates(world(), engine->GetResources());
    EXPECT_EQ(std::count(keys.begin(), keys.end(), N("Canvas/Shelf/Undo")), 0);
    // Later in drawing order than the Undo: the veil and the panel.
    std::vector<std::string> order;
    world().ForEachNode([&](Node* n) { order.push_back(n->Path()); });
    auto at = [&](const std::string& p) { return std::find(order.begin(), order.end(), p) - order.begin(); };
    EXPECT_LT(at("Canvas/Shelf/Undo"), at("Canvas/Shelf/Dim"));
    EXPECT_LT(at("Canvas/Shelf/Undo"), at("Canvas/Shelf/Panel"));
    Tap("Canvas/Shelf/Panel/Close");
    r = CanvasRect(N("Canvas/Shelf/Undo"), &engine->GetResources());
    hit = HitTest(world(), engine->GetResources(), r.x + r.w / 2, r.y + r.h / 2);
    EXPECT_EQ(NearestUp<Button>(hit), C<Button>("Canvas/Shelf/Undo"));
}

}  // namespace
}  // namespace zel::game
