// The shelf on the menu screen: opening only with an archive, each cover drawn from its record alone,
// the ring, deleting (the last cover takes the file and closes the shelf), and saving the shown cover.
#include <filesystem>
#include <random>

#include "engine/backends/fake/FakeServices.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/magazine/LoadReviste.h"
#include "game/shell/SettingSaved.h"
#include "game/wardrobe/SerilizeElements.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;

const std::string kPanel = "Canvas/Shelf/Panel";
const std::string kGirl = kPanel + "/Cover/Photo/Girl";
const std::string kDressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";

// Going through ArchiveText instead of hand-written JSON lets a test compare the file left after a
// delete with Archive() of the covers that should remain, character for character.
std::string Archive(const std::vector<std::vector<int>>& covers) {
    Serilizer s;
    for (auto& v : covers) {
        Serilizer2 r;
        r.Vec = v;
        s.Poze.push_back(r);
    }
    return ArchiveText(s);
}

// A cover whose walls value tells covers apart (and whose girl is `girl`).
std::vector<int> Cover(int walls, int girl = 0) {
    // A record has 21 numbers, indices 0 to 20. Cover(2, 1) puts 2 at index 12 and 1 at index 20;
    // girls are counted from 0, so that 1 is drawn as pers2.
    std::vector<int> v(21, 0);
    v[12] = walls;
    v[20] = girl;
    return v;
}

class ShelfTest : public test::GameTest {
protected:
    // The archive goes to disk before the menu loads, because the menu decides from the file
    // whether the shelf can open. The result of the tap is not checked here: an empty archive
    // keeps the panel shut, so a test that needs it open asserts that itself.
    void Open(const std::string& archive) {
        path = storage::Join(dataDir, "Saves.json");
        WriteText(path, archive);
        Load("Menu");
        Step();
        Tap("Canvas/Shelf/Open");
    }
    Image* L(const std::string& name) { return C<Image>(name); }
    Image* Layer(const std::string& girlChild) { return L(kGirl + "/" + girlChild); }
    Image* Decor(const std::string& name) { return L(kPanel + "/Cover/Photo/" + name); }
    Image* Overlay(const std::string& name) { return L(kPanel + "/Cover/" + name); }
    // The walls number of the cover shown (see Cover()).
    std::string Walls() { return Decor("Walls")->Sprite(); }
    bool PanelOpen() { return N(kPanel)->ActiveSelf(); }
    // Not the opposite of NavigationHidden(): with just one of the two buttons active both helpers
    // return false, so a half-updated pair fails whichever state a test expects.
    bool NavigationShown() { return N(kPanel + "/Prev")->ActiveSelf() && N(kPanel + "/Next")->ActiveSelf(); }
    bool NavigationHidden() { return !N(kPanel + "/Prev")->ActiveSelf() && !N(kPanel + "/Next")->ActiveSelf(); }
    bool OpenInteractable() { return C<Button>("Canvas/Shelf/Open")->interactable; }
    std::string path;
};

TEST_F(ShelfTest, WithoutAnArchiveTheShelfCannotOpenAndItsOperationsDoNothing) {
    Load("Menu");
    Step();
    EXPECT_FALSE(OpenInteractable());
    Tap("Canvas/Shelf/Open");
    EXPECT_FALSE(PanelOpen());

    auto* shelf = C<LoadReviste>("Canvas/Shelf/Open");
    // An arbitrary marker: if one of the calls below reset or stepped the index, it would no
    // longer be 3.
    LoadReviste::NrCurent = 3;
    shelf->Initialize();
    shelf->NextItem();
    shelf->PrevItem();
    shelf->DeleteCharacter();
    shelf->ShowPanel();
    EXPECT_EQ(LoadReviste::NrCurent, 3);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(fs::exists(storage::Join(dataDir, "Saves.json")));
}

// A file with zero covers is a different state from no file: the button stays usable, and the tap
// answers with a toast instead of the panel.
TEST_F(ShelfTest, AnArchiveWithoutCoversKeepsTheShelfShutAndSaysSo) {
    LoadReviste::NrCurent = 4;
    Open("{\"Poze\":[]}");
    EXPECT_TRUE(OpenInteractable());
    EXPECT_FALSE(PanelOpen()) << "an empty shelf stays closed";
    EXPECT_EQ(FakeGalleryInstalled()->toasts, std::vector<std::string>{LoadReviste::kEmptyShelfText});
    C<LoadReviste>("Canvas/Shelf/Open")->Initialize();
    EXPECT_EQ(LoadReviste::NrCurent, 4);
    EXPECT_EQ(Decor("Walls")->Sprite(), "Sprites/decorat/pereti/pereti0") << "nothing drawn";
}

TEST_F(ShelfTest, OneCoverShowsWithoutNavigationAndDeletingItTakesTheFileAndClosesTheShelf) {
    Open(Archive({Cover(3)}));
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Walls(), "Sprites/decorat/pereti/pereti3");
    EXPECT_TRUE(NavigationHidden());
    EXPECT_EQ(LoadReviste::NrCurent, 0);

    Tap(kPanel + "/Delete");
    // Removed rather than rewritten with an empty list, since an empty list would keep the Open
    // button interactable, as the test above shows.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(OpenInteractable());
    EXPECT_FALSE(PanelOpen());
    // The next menu screen finds no archive.
    Load("Menu");
    Step();
    EXPECT_FALSE(OpenInteractable());
}

TEST_F(ShelfTest, NavigationIsARing) {
    Open(Archive({Cover(1), Cover(2), Cover(3)}));
    EXPECT_EQ(Walls(), "Sprites/decorat/pereti/pereti3") << "the newest first";
    EXPECT_TRUE(NavigationShown());
    // Inside this test the local type hides the fixture's Step(), so that call is not available
    // under its plain name here.
    struct Step {
        const char* button;
        int shown;
    };
    // Starting on cover 3, the first Next wraps from index 2 to 0. After walking up to 3 and back
    // down to 1, Prev wraps to 3 and the last Next wraps to 1, so the ends are crossed in both
    // directions.
    for (auto s : {Step{"Next", 1}, Step{"Next", 2}, Step{"Next", 3}, Step{"Prev", 2}, Step{"Prev", 1}, Step{"Prev", 3},
                   Step{"Next", 1}}) {
        Tap(kPanel + "/" + s.button);
        EXPECT_EQ(Walls(), "Sprites/decorat/pereti/pereti" + std::to_string(s.shown)) << s.button;
        EXPECT_EQ(LoadReviste::NrCurent, s.shown - 1);
    }
    EXPECT_TRUE(NavigationShown()) << "both buttons stay at the ends";
}

TEST_F(ShelfTest, DeletingShowsTheOldestAndHidesNavigationWhenOneIsLeft) {
    // Opens on cover 4. After Prev and Delete, covers 1, 2 and 4 remain and the index goes back to
    // 0, not to a neighbour of the deleted cover, which would show 2 or 4.
    Open(Archive({Cover(1), Cover(2), Cover(3), Cover(4)}));
    Tap(kPanel + "/Prev");  // cover 3
    Tap(kPanel + "/Delete");
    EXPECT_EQ(SerilizeElements::LoadData()->Poze.size(), 3u);
    EXPECT_EQ(Walls(), "Sprites/decorat/pereti/pereti1");
    EXPECT_EQ(LoadReviste::NrCurent, 0);
    EXPECT_TRUE(NavigationShown());

    Tap(kPanel + "/Delete");  // cover 1 goes; 2 and 4 are left
    EXPECT_EQ(Walls(), "Sprites/decorat/pereti/pereti2");
    EXPECT_TRUE(NavigationShown());
    // Moves from index 0 (cover 2) to index 1 (cover 4). Deleting at the last position checks that
    // the index does not stay at 1, past the end of a one-cover list.
    Tap(kPanel + "/Next");
    Tap(kPanel + "/Delete");  // the newest of two goes
    EXPECT_EQ(Walls(), "Sprites/decorat/pereti/pereti2");
    EXPECT_TRUE(NavigationHidden());
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(ReadText(path), Archive({Cover(2)}));
}

TEST_F(ShelfTest, ADeleteThatCannotReadTheFileChangesNothing) {
    Open(Archive({Cover(1), Cover(2)}));
    // The menu has already read the good archive, so S still holds two covers while the disk holds
    // junk. When the delete fails on the file, neither the file, the list in memory nor the index
    // of the shown cover may change.
    WriteText(path, "damaged");
    Tap(kPanel + "/Delete");
    EXPECT_EQ(ReadText(path), "damaged");
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(LoadReviste::NrCurent, 1);
    EXPECT_EQ(LoadReviste::S->Poze.size(), 2u);
    EXPECT_TRUE(NavigationShown());
}

TEST_F(ShelfTest, CoverIsDrawnFromItsRecordAlone) {
    struct Layer {
        std::string node;
        bool enabled;
        std::string sprite;  // the sprite it holds (also when switched off)
    };
    struct Case {
        const char* name;
        // Positions as the cases use them: 0 pose, 1 hair, 2 necklace, 3 dress, 4 blouse, 5 skirt,
        // 6 trousers, 7 shorts, 8 tights, 9 shoes, 10 bag, 11 crown, 12 walls, 13 floor, 14
        // lights, 15 confetti, 16 frame, 17 title, 18 subtitle, 19 filter, 20 girl.
        std::vector<int> record;
        // Pose 2 mirrors the girl through a negative x scale; poses 0 and 1, and the out-of-range
        // 7, keep it at 1.
        float scaleX;
        std::string body;
        std::vector<Layer> layers;
    };
    const std::string girl = kGirl + "/";
    const std::string cover = kPanel + "/Cover/";
    const std::string photo = cover + "Photo/";
    // The order matters, since the cases are drawn one after another on the same shelf: the second
    // puts lumini5, ramaRevista5 and colier5 on their layers, and later cases that switch those
    // layers off still expect these pictures. Dress, skirt, trousers and shorts share the Garment
    // layer, so dress 6 with skirt 7 shows rochie6. Hair 0 is the girl's own, named after her
    // (pers3-coafura0), while other hair uses the shared E- pictures.
    std::vector<Case> cases = {
        {"own hair of girl 3, nothing worn, decor 0",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
         1,
         kDressup + "pers3",
         {{girl + "Hair", true, kDressup + "coafuri/pers3-coafura0"},
          {girl + "Garment", false, ""},
          {girl + "Blouse", false, ""},
          {photo + "Walls", true, "Sprites/decorat/pereti/pereti0"},
          {photo + "Floor", true, "Sprites/decorat/podele/podea0"},
          {photo + "Lights", false, ""},
          {cover + "Frame", false, ""}}},
        {"mirrored, everything worn, dress before skirt",
         {2, 4, 5, 6, 0, 7, 0, 0, 8, 9, 10, 11, 3, 4, 5, 6, 5, 6, 7, 8, 0},
         -1,
         kDressup + "pers1",
         {{girl + "Hair", true, kDressup + "coafuri/E-coafura4"},
          {girl + "Necklace", true, kDressup + "coliere/E-colier5"},
          {girl + "Garment", true, kDressup + "rochii/E-rochie6"},
          {girl + "Tights", true, kDressup + "colanti/E-colanti8"},
          {girl + "Shoes", true, kDressup + "pantofi/E-pantofi9"},
          {girl + "Bag", true, kDressup + "posete/E-poseta10"},
          {girl + "Crown", true, kDressup + "coronite/E-coronita11"},
          {photo + "Walls", true, "Sprites/decorat/pereti/pereti3"},
          {photo + "Floor", true, "Sprites/decorat/podele/podea4"},
          {photo + "Lights", true, "Sprites/decorat/lumini/lumini5"},
          {photo + "Confetti", true, "Sprites/decorat/confetti/confetti6"},
          {cover + "Frame", true, "Sprites/revista/rame/ramaRevista5"},
          {cover + "Title", true, "Sprites/revista/titluri/titlu6"},
          {cover + "Subtitle", true, "Sprites/revista/subtitlu/subtitlu7"},
          {cover + "Filter", true, "Sprites/revista/filtre/filtru8"}}},
        {"pose 1, blouse over trousers; the switched-off layers keep their pictures",
         {1, 0, 0, 0, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
         1,
         kDressup + "pers5",
         {{girl + "Hair", true, kDressup + "coafuri/pers5-coafura0"},
          {girl + "Blouse", true, kDressup + "bluze/E-bluza2"},
          {girl + "Garment", true, kDressup + "pantaloni/E-pantaloni3"},
          {girl + "Necklace", false, kDressup + "coliere/E-colier5"},
          {cover + "Frame", false, "Sprites/revista/rame/ramaRevista5"},
          {photo + "Lights", false, "Sprites/decorat/lumini/lumini5"}}},
        {"skirt alone",
         {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         1,
         kDressup + "pers1",
         {{girl + "Garment", true, kDressup + "fuste/E-fusta1"}}},
        {"shorts after trousers",
         {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         1,
         kDressup + "pers2",
         {{girl + "Garment", true, kDressup + "pantalonasi/E-pantalonasi2"}}},
        // Values no cover could hold: each draws as none, a character index outside 0-4 as the first girl.
        {"out-of-range values",
         {7, -3, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, -1, 7, 7, 9, -2, 0, 0, 7},
         1,
         kDressup + "pers1",
         {{girl + "Hair", true, kDressup + "coafuri/pers1-coafura0"},
          {photo + "Walls", true, "Sprites/decorat/pereti/pereti0"},
          {photo + "Floor", true, "Sprites/decorat/podele/podea0"},
          {photo + "Lights", false, "Sprites/decorat/lumini/lumini5"},
          {cover + "Frame", false, "Sprites/revista/rame/ramaRevista5"}}},
    };
    std::vector<std::vector<int>> records;
    for (auto& c : cases) records.push_back(c.record);
    Open(Archive(records));
    // Opening shows the newest cover, which is the last case, so one Next wraps round to the
    // first.
    Tap(kPanel + "/Next");  // the oldest, then each in turn
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(N(kGirl)->LocalScale().x, c.scaleX);
        EXPECT_EQ(N(kGirl)->LocalScale().z, 0.0f);
        EXPECT_EQ(L(girl + "Body")->Sprite(), c.body);
        for (auto& l : c.layers) {
            EXPECT_EQ(L(l.node)->IsEnabled(), l.enabled) << l.node;
            EXPECT_EQ(L(l.node)->Sprite(), l.sprite) << l.node;
        }
        Tap(kPanel + "/Next");
    }
}

TEST_F(ShelfTest, ARecordOfOtherLengthIsDrawnAsIfCompletedWithZeros) {
    // The newest record is empty and is drawn as if it were all zeros: girl 0, walls 0. The older
    // one, [2,3], gives pose 2, hence the mirrored scale, and hair 3.
    Open("{\"Poze\":[{\"Vec\":[2,3]},{\"Vec\":[]}]}");
    EXPECT_EQ(L(kGirl + "/Body")->Sprite(), kDressup + "pers1");
    EXPECT_EQ(Decor("Walls")->Sprite(), "Sprites/decorat/pereti/pereti0");
    Tap(kPanel + "/Next");
    EXPECT_EQ(N(kGirl)->LocalScale().x, -1.0f);
    EXPECT_EQ(Layer("Hair")->Sprite(), kDressup + "coafuri/E-coafura3");
}

TEST_F(ShelfTest, TheShownCoverCanBeSavedToTheGallery) {
    Open(Archive({Cover(2, 1)}));
    Node* cover = N(kPanel + "/Cover");
    const Vec2 size = cover->Size();
    const Vec3 place = cover->LocalPosition();
    Tap(kPanel + "/Save");
    // Checked before the Step() after which the picture is expected in the gallery: by now the
    // cover must be in its capture layout and the Delete picture switched off.
    EXPECT_EQ(cover->Size(), (Vec2{600, 600}));
    EXPECT_EQ(cover->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(C<Image>(kPanel + "/Delete")->IsEnabled());
    Step();
    auto* gallery = FakeGalleryInstalled();
    ASSERT_EQ(gallery->saved.size(), 1u);
    EXPECT_EQ(gallery->saved[0].width, 1080);
    EXPECT_EQ(gallery->saved[0].height, 1920);
    ASSERT_EQ(gallery->toasts.size(), 1u);
    EXPECT_NE(gallery->toasts[0].find(" saved to gallery"), std::string::npos);
    Wait(1.6);
    EXPECT_EQ(cover->Size(), size);
    EXPECT_EQ(cover->LocalPosition(), place);
    EXPECT_TRUE(C<Image>(kPanel + "/Delete")->IsEnabled());
    EXPECT_TRUE(PanelOpen());
}

TEST_F(ShelfTest, CloseHidesThePanelAndTheArchiveIsReadAgainOnTheNextMenu) {
    Open(Archive({Cover(1)}));
    Tap(kPanel + "/Close");
    EXPECT_FALSE(PanelOpen());
    // Written while the menu that read the old file is still loaded, so cover 5 can appear just
    // through the reload that follows.
    WriteText(path, Archive({Cover(1), Cover(5)}));
    Load("Menu");
    Step();
    Tap("Canvas/Shelf/Open");
    EXPECT_EQ(Walls(), "Sprites/decorat/pereti/pereti5");
    EXPECT_TRUE(NavigationShown());
}

// Archives damaged at random, as a full disk or another program might leave them: the shelf opens or
// stays shut, pages, deletes and saves without ever crashing.
TEST_F(ShelfTest, DamagedArchivesNeverBreakTheShelf) {
    // With a fixed seed each run damages the archives in the same way, and mt19937 with % gives
    // the same numbers on every standard library, unlike the std distributions. A failing round
    // can be repeated.
    std::mt19937 rng(11);
    const json replacements[] = {nullptr,        "7", -5, 99999, 2147483647, -2147483648.0, 1e20, 3.5, json::array(),
                                 json::object(), true};
    const json good = json::parse(Archive({Cover(1, 0), Cover(2, 3), Cover(3, 4)}));
    int opened = 0;
    for (int round = 0; round < 120; ++round) {
        json archive = good;
        for (int k = 1 + int(rng() % 3); k > 0; --k) {
            // Collected anew for each change: erasing or replacing a value can destroy others
            // below it, and pointers kept from the previous turn would dangle.
            std::vector<json*> values = test::EveryValue(archive);
            json& target = *values[rng() % values.size()];
            // A non-empty object or array loses its first entry one time in four; otherwise, and
            // for plain values, a replacement is written. Testing for emptiness first keeps
            // begin() valid to use.
            if (target.is_object() && !target.empty() && rng() % 4 == 0) target.erase(target.begin().key());
            else if (target.is_array() && !target.empty() && rng() % 4 == 0)
                target.erase(target.begin());
            else
                target = replacements[rng() % std::size(replacements)];
        }
        std::string text = archive.dump();
        // One text in five is cut to a random length, from 0 to one character short of full.
        // dump() returns at least one character, so the modulus is not zero.
        if (rng() % 5 == 0) text = text.substr(0, rng() % text.size());  // torn mid-write
        SCOPED_TRACE(text);
        Open(text);
        opened += PanelOpen();
        // Damage may keep the shelf shut and a delete may close it, so a button is tapped just
        // while it is on screen.
        auto tapIfShown = [&](const std::string& button) {
            Node* n = world().FindAny(button);
            if (n && n->ActiveInHierarchy()) Tap(button);
        };
        for (int k = 0; k < 6; ++k) {
            const char* buttons[] = {"/Next", "/Prev", "/Delete", "/Save"};
            tapIfShown(kPanel + buttons[rng() % 4]);
            Step(2);
        }
        tapIfShown(kPanel + "/Close");
        Step(3);
    }
    // Without this floor the test would also pass with a shelf that refuses each damaged archive;
    // more than 30 of the 120 rounds must open.
    EXPECT_GT(opened, 30) << "most damaged archives still show their readable covers";
}

TEST_F(ShelfTest, TheOpenPanelDimsTheMenuTakesItsTapsAndCountsTheCovers) {
    Open(Archive({Cover(1), Cover(1), Cover(1)}));
    ASSERT_TRUE(PanelOpen());
    auto counter = [&] { return C<Text>(kPanel + "/Counter")->GetText(); };
    // Three identical covers, told apart by their place: the newest is shown first.
    EXPECT_EQ(counter(), "3 / 3");
    Tap(kPanel + "/Next");
    EXPECT_EQ(counter(), "1 / 3");
    Tap(kPanel + "/Prev");
    Tap(kPanel + "/Prev");
    EXPECT_EQ(counter(), "2 / 3");
    // The list shrinks to two and the shelf goes back to the oldest, so the counter jumps from 2 /
    // 3 to 1 / 2.
    Tap(kPanel + "/Delete");
    EXPECT_EQ(counter(), "1 / 2");

    // The veil covers the whole menu: the Play button peeking out below the panel takes no tap.
    EXPECT_TRUE(N("Canvas/Shelf/Dim")->ActiveInHierarchy());
    EXPECT_EQ(CanvasRect(N("Canvas/Shelf/Dim"), &engine->GetResources()), (IRect{0, 0, 1080, 1920}));
    // Kept for the second tap at the end, which hits the same spot to show that the veil, not the
    // position, stopped the first one.
    IRect play = CanvasRect(N("Canvas/Play"), &engine->GetResources());
    TapAt(play.x + play.w / 2, play.y + play.h - 10);
    // Leaves time for a scene change, so still being on Menu means the tap did not reach Play.
    Wait(1);
    EXPECT_EQ(world().SceneName(), "Menu");
    EXPECT_TRUE(PanelOpen());

    // Delete has its own picture, not the close cross, and sits away from Close.
    EXPECT_NE(L(kPanel + "/Delete")->Sprite(), L(kPanel + "/Close")->Sprite());
    IRect del = CanvasRect(N(kPanel + "/Delete"), &engine->GetResources());
    IRect close = CanvasRect(N(kPanel + "/Close"), &engine->GetResources());
    EXPECT_GT(del.y - (close.y + close.h), 600);

    // The veil goes with the panel, by Close and by deleting the last covers.
    Tap(kPanel + "/Close");
    EXPECT_FALSE(N("Canvas/Shelf/Dim")->ActiveSelf());
    Tap("Canvas/Shelf/Open");
    EXPECT_TRUE(N("Canvas/Shelf/Dim")->ActiveSelf());
    Tap(kPanel + "/Delete");
    EXPECT_EQ(counter(), "1 / 1");
    Tap(kPanel + "/Delete");
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(N("Canvas/Shelf/Dim")->ActiveSelf());
    // With the veil gone, the menu takes taps again.
    TapAt(play.x + play.w / 2, play.y + play.h - 10);
    Wait(1);
    EXPECT_EQ(world().SceneName(), "Dressup");
}

// A change the disk refuses (full, read-only) is told to the player and leaves the files as they were:
// the shelf's delete, and each choice of the settings dialog.
TEST_F(ShelfTest, ADeleteOrASettingThatCannotBeWrittenSaysSoAndChangesNothingOnDisk) {
    const std::string before = Archive({Cover(1), Cover(2)});
    Open(before);
    const std::string prefs = Prefs::Get().File();
    const bool prefsBefore = fs::exists(prefs);
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        std::string toast;
    };
    // The cases share one screen and depend on their order. The second closes the shelf and opens
    // the settings dialog, and the last two tap inside the dialog it leaves open.
    const std::vector<Case> cases = {
        {"shelf delete", {kPanel + "/Delete"}, LoadReviste::kDeleteFailedText},
        {"text size",
         {kPanel + "/Close", "Canvas/MenuShell/SettingsButton", "Canvas/MenuShell/Settings/Panel/TextSize"},
         kSettingNotSavedText},
        {"reduced motion", {"Canvas/MenuShell/Settings/Panel/Motion"}, kSettingNotSavedText},
        {"advert choice", {"Canvas/MenuShell/Settings/Panel/Adverts"}, kSettingNotSavedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise a toast from the case before could satisfy this one, as three cases expect the
        // same text.
        FakeGalleryInstalled()->toasts.clear();
        for (size_t i = 0; i + 1 < c.taps.size(); ++i) Tap(c.taps[i]);
        // Armed around the last tap alone, so the taps that lead to it and the checks afterwards
        // run with a working disk.
        storage::InjectWriteFault(storage::FailAt::Write);
        Tap(c.taps.back());
        storage::InjectWriteFault(storage::FailAt::None);
        ASSERT_FALSE(FakeGalleryInstalled()->toasts.empty());
        EXPECT_EQ(FakeGalleryInstalled()->toasts.back(), c.toast);
        EXPECT_EQ(ReadText(path), before);
        EXPECT_EQ(fs::exists(prefs), prefsBefore);
    }
    // The shelf still shows both covers; with the disk back the same delete goes through.
    EXPECT_EQ(SerilizeElements::LoadData()->Poze.size(), 2u);
}

}  // namespace
}  // namespace zel::game
