// The cover editor screen: the photo tiles, placing a photo, the four overlay cycles, storing the cover,
// the gallery and camera buttons and the way back, all through the real screen file.
#include <memory>

#include "engine/core/Catalogue.h"
#include "engine/backends/fake/FakeServices.h"
#include "engine/scene/Dump.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/magazine/LoadRevista.h"
#include "game/shell/SoundManager.h"
#include "game/wardrobe/CharacterInit.h"
#include "game/wardrobe/SerilizeElements.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

using test::ReadText;

const std::string kCover = "Canvas/Revista";

class CoverTest : public test::GameTest {
protected:
    // Girl 2 with photos in slots 1 and 2 (slot 3 empty but holding an old, deleted photo), a stored
    // cover's overlays and girl index in her cover record.
    void SetUp() override {
        GameTest::SetUp();
        for (auto& c : CharacterInit::Personaje->Caracter) c = std::make_shared<TCharacter>();
        CharacterInit::CC = 2;
        TCharacter& g = CharacterInit::Current();
        int row1[16] = {1, 4, 2, 5, 0, 0, 0, 0, 3, 6, 7, 8, 2, 3, 4, 5};
        int row2[16] = {2, 0, 0, 0, 6, 0, 9, 0, 0, 0, 0, 0, 5, 1, 0, 2};
        int row3[16] = {0, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 6, 6, 6, 6};
        for (int i = 0; i < 16; ++i) {
            g.IDP[1][i] = row1[i];
            g.IDP[2][i] = row2[i];
            g.IDP[3][i] = row3[i];
        }
        for (int i = 0; i < 21; ++i) g.IDR[i] = 3;
        // Coming from the photo screen, the podium melody plays.
        SoundManager::PlayPodiumSong();
        Load("Cover");
        Step();
    }
    TCharacter& Girl() { return CharacterInit::Current(); }
    Image* I(const std::string& path) { return C<Image>(path); }
};

TEST_F(CoverTest, EnteringDrawsThePhotoTilesAndStartsFromAnEmptyCover) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Girl().IDR[i], 0) << i;
    EXPECT_EQ(Girl().IDR[20], 3) << "the girl index of the last stored cover stays";
    EXPECT_EQ(I("Canvas/Photo1/Pereti")->Sprite(), "Sprites/decorat/pereti/pereti2");
    EXPECT_EQ(I("Canvas/Photo2/Pereti")->Sprite(), "Sprites/decorat/pereti/pereti5");
    EXPECT_LT(N("Canvas/Photo2/Girl")->LocalScale().x, 0) << "slot 2 was taken mirrored";
    EXPECT_TRUE(N("Canvas/Photo1")->ActiveSelf());
    EXPECT_FALSE(N("Canvas/Number1")->ActiveSelf());
    EXPECT_FALSE(N("Canvas/Photo3")->ActiveSelf()) << "an empty slot shows its number";
    EXPECT_TRUE(N("Canvas/Number3")->ActiveSelf());
    // The cover's start state from the screen file.
    EXPECT_TRUE(I(kCover)->IsEnabled());
    EXPECT_EQ(I(kCover)->Sprite(), "Sprites/ui/cover-empty");
    EXPECT_FALSE(N(kCover + "/Photo")->ActiveSelf());
    EXPECT_TRUE(I(kCover + "/Hint")->IsEnabled());
    EXPECT_FALSE(SoundManager::PodiumMusic()) << "the normal melody plays";
}

TEST_F(CoverTest, TappingAPhotoPlacesItAndKeepsTheOverlays) {
    Tap("Canvas/Photo1");
    EXPECT_FALSE(I(kCover)->IsEnabled());
    EXPECT_FALSE(I(kCover + "/Hint")->IsEnabled());
    EXPECT_TRUE(N(kCover + "/Photo")->ActiveSelf());
    EXPECT_EQ(I(kCover + "/Photo/Pereti")->Sprite(), "Sprites/decorat/pereti/pereti2");
    EXPECT_GT(N(kCover + "/Photo/Girl")->LocalScale().x, 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Girl().IDR[i], Girl().IDP[1][i]) << i;

    Tap("Canvas/BCoperta");
    Tap("Canvas/BFiltre");
    Tap("Canvas/BFiltre");
    Tap("Canvas/Photo2");
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Girl().IDR[i], Girl().IDP[2][i]) << i;
    EXPECT_EQ(I(kCover + "/Photo/Pereti")->Sprite(), "Sprites/decorat/pereti/pereti5");
    EXPECT_LT(N(kCover + "/Photo/Girl")->LocalScale().x, 0);
    EXPECT_EQ(Girl().IDR[16], 1);
    EXPECT_EQ(Girl().IDR[19], 2);
    EXPECT_TRUE(I(kCover + "/Frame")->IsEnabled());

    // The empty slot has no photo to give.
    C<LoadRevista>(kCover)->ChangePhotoRevista(3);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Girl().IDR[i], Girl().IDP[2][i]) << i;
}

TEST_F(CoverTest, APlacedPhotoKeepsItsOwnOutfitOnceItsNodeStarts) {
    // Row 0, the look being edited, differs from slot 1: the cover must go on showing slot 1.
    Girl().IDP[0][1] = 0;
    Girl().IDP[0][3] = 0;
    Tap("Canvas/Photo1");
    Step(3);
    const std::string dress = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
    EXPECT_EQ(I(kCover + "/Photo/Girl/Hair")->Sprite(), dress + "coafuri/E-coafura4");
    EXPECT_EQ(I(kCover + "/Photo/Girl/Lower")->Sprite(), dress + "rochii/E-rochie5");
    EXPECT_TRUE(I(kCover + "/Photo/Girl/Lower")->IsEnabled());
}

TEST_F(CoverTest, EachOverlayCyclesThroughEightDesignsAndOff) {
    struct Case {
        std::string button;
        int cell;
        std::string child;
        std::string stem, on, off;
    };
    const std::vector<Case> cases = {
        {"Canvas/BCoperta", 16, "Frame", "Sprites/revista/rame/ramaRevista", "Sprites/butoane&co/btnFrameRevistaOn",
         "Sprites/butoane&co/btnFrameRevistaOff"},
        {"Canvas/BTitlu", 17, "Title", "Sprites/revista/titluri/titlu", "Sprites/butoane&co/btnTitluriOn",
         "Sprites/butoane&co/btnTitluriOff"},
        {"Canvas/BSubtitlu", 18, "Subtitle", "Sprites/revista/subtitlu/subtitlu", "Sprites/butoane&co/btnSubtitluriOn",
         "Sprites/butoane&co/btnSubtitluriOff"},
        {"Canvas/BFiltre", 19, "Filter", "Sprites/revista/filtre/filtru", "Sprites/butoane&co/btnFiltreOn",
         "Sprites/butoane&co/btnFiltreOff"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.button);
        Image* overlay = I(kCover + "/" + c.child);
        Image* button = I(c.button);
        EXPECT_EQ(button->Sprite(), c.off);
        // What the next tap shows is made ready ahead: the first design, then each next one, none after
        // the last (the next tap switches it off).
        EXPECT_EQ(overlay->Coming(), c.stem + "1");
        for (int tap = 1; tap <= 8; ++tap) {
            Tap(c.button);
            EXPECT_EQ(Girl().IDR[c.cell], tap);
            EXPECT_TRUE(overlay->IsEnabled());
            EXPECT_EQ(overlay->Sprite(), c.stem + std::to_string(tap));
            EXPECT_EQ(button->Sprite(), c.on);
            EXPECT_EQ(overlay->Coming(), tap < 8 ? c.stem + std::to_string(tap + 1) : "");
        }
        Tap(c.button);  // the ninth tap: off again
        EXPECT_EQ(overlay->Coming(), c.stem + "1");
        EXPECT_EQ(Girl().IDR[c.cell], 0);
        EXPECT_FALSE(overlay->IsEnabled());
        EXPECT_EQ(overlay->Sprite(), c.stem + "8") << "switched off, the picture stays";
        EXPECT_EQ(button->Sprite(), c.off);
    }
    // The cover child order: 0 photo, 1 frame, 2 filter, 3 subtitle, 4 title, 5 hint.
    const char* order[] = {"Photo", "Frame", "Filter", "Subtitle", "Title", "Hint"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(N(kCover)->Child(i)->Name(), order[i]);
}

// The words over the cover's pictures: a subtitle's headline and small line on its badge and a title's
// issue line follow the design shown, in the language shown, and go with it; the empty cover's two lines
// go when a photo is placed.
TEST_F(CoverTest, TheCoverWordsFollowTheSubtitleAndTitleShownInTheLanguageShown) {
    struct Case {
        std::string button, text;
        int taps;
        std::string english, german;
    };
    const std::vector<Case> cases = {
        {"Canvas/BSubtitlu", "Subtitle/Headline", 1, "10 looks for sunny days", "10 Looks für sonnige Tage"},
        {"Canvas/BSubtitlu", "Subtitle/Line", 1, "Try them all!", "Probier sie alle!"},
        {"Canvas/BSubtitlu", "Subtitle/Headline", 4, "Best dressed of the year", "Bestes Outfit des Jahres"},
        {"Canvas/BTitlu", "Title/Issue", 1, "SPRING ISSUE", "FRÜHLINGSAUSGABE"},
        {"Canvas/BTitlu", "Title/Issue", 4, "THE RUNWAY ISSUE", "LAUFSTEG-AUSGABE"},
    };
    EXPECT_TRUE(N(kCover + "/Empty")->ActiveSelf());
    EXPECT_EQ(C<Text>(kCover + "/Empty")->GetText(), "Tap a photo");
    Tap("Canvas/Photo1");
    Step();
    EXPECT_FALSE(N(kCover + "/Empty")->ActiveSelf());
    EXPECT_FALSE(N(kCover + "/EmptyNote")->ActiveSelf());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button + " x" + std::to_string(c.taps) + " " + c.text);
        Node* words = N(kCover + "/" + c.text);
        EXPECT_FALSE(words->ActiveSelf()) << "no design, no words";
        for (int i = 0; i < c.taps; ++i) Tap(c.button);
        Step();
        EXPECT_TRUE(words->ActiveSelf());
        EXPECT_EQ(C<Text>(kCover + "/" + c.text)->GetText(), c.english);
        Language::Show("de");
        EXPECT_EQ(C<Text>(kCover + "/" + c.text)->GetText(), c.german);
        Language::Show("en");
        // The rest of the cycle, to off.
        for (int i = c.taps; i <= 8; ++i) Tap(c.button);
        Step();
        EXPECT_FALSE(words->ActiveSelf()) << "switched off, the words go with the picture";
    }
}

TEST_F(CoverTest, StoringTheCoverTellsThePlayer) {
    Tap("Canvas/Photo1");
    Tap("Canvas/BTitlu");
    Tap("Canvas/Store");
    EXPECT_EQ(ReadText(storage::Join(dataDir, "Saves.json")),
              R"({"Poze":[{"Vec":[1,4,2,5,0,0,0,0,3,6,7,8,2,3,4,5,0,1,0,0,2]}]})");
    EXPECT_EQ(FakeGalleryInstalled()->toasts, std::vector<std::string>{"Cover stored on your shelf"});

    // A quick second tap (an impatient double tap) stores nothing more; a later one stores the cover again.
    Tap("Canvas/Store");
    Wait(0.5);
    Tap("Canvas/Store");
    EXPECT_EQ(ReadText(storage::Join(dataDir, "Saves.json")),
              R"({"Poze":[{"Vec":[1,4,2,5,0,0,0,0,3,6,7,8,2,3,4,5,0,1,0,0,2]}]})");
    Wait(1.6);
    Tap("Canvas/Store");
    EXPECT_EQ(
        ReadText(storage::Join(dataDir, "Saves.json")),
        R"({"Poze":[{"Vec":[1,4,2,5,0,0,0,0,3,6,7,8,2,3,4,5,0,1,0,0,2]},{"Vec":[1,4,2,5,0,0,0,0,3,6,7,8,2,3,4,5,0,1,0,0,2]}]})");
}

TEST_F(CoverTest, StoringOnAFullShelfSaysTheOldestCoverMadeRoomAndTheDumpShowsTheToast) {
    // Eleven stored covers, the oldest told apart by its first value.
    std::string full = R"({"Poze":[{"Vec":[2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})";
    for (int i = 1; i < 11; ++i) full += R"(,{"Vec":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})";
    full += "]}";
    test::WriteText(storage::Join(dataDir, "Saves.json"), full);
    EXPECT_TRUE(DumpWorld(world())["toast"].is_null());

    Tap("Canvas/Photo1");
    Tap("Canvas/Store");
    const std::string text = ReadText(storage::Join(dataDir, "Saves.json"));
    EXPECT_EQ(text.find(R"({"Vec":[2,)"), std::string::npos) << "the oldest cover went";
    EXPECT_NE(text.find(R"({"Vec":[1,4,2,5,)"), std::string::npos) << "hers was stored";
    const std::string said = C<SerilizeElements>("Canvas/Store")->MadeRoomMessage;
    EXPECT_NE(said.find("oldest"), std::string::npos);
    EXPECT_EQ(FakeGalleryInstalled()->toasts, std::vector<std::string>{said});
    EXPECT_EQ(DumpWorld(world())["toast"], said);
    // A short toast leaves the screen after two seconds.
    Wait(2.1);
    EXPECT_TRUE(DumpWorld(world())["toast"].is_null());

    // With room on the shelf again (one cover deleted), the plain words come back.
    test::WriteText(storage::Join(dataDir, "Saves.json"), R"({"Poze":[]})");
    Tap("Canvas/Store");
    EXPECT_EQ(DumpWorld(world())["toast"], "Cover stored on your shelf");
}

TEST_F(CoverTest, TheTileWhosePhotoIsOnTheCoverIsMarked) {
    auto marked = [&] {
        std::vector<bool> m;
        for (int i = 1; i <= 3; ++i) m.push_back(N("Canvas/Mark" + std::to_string(i))->ActiveSelf());
        return m;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false}));
    Tap("Canvas/Photo2");
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
    Tap("Canvas/Photo1");
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));
    // The mark lets taps through to the tile under it: the photo is placed again.
    Girl().IDR[0] = 0;
    Tap("Canvas/Mark1");
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Girl().IDR[0], 1);
    // A new visit starts with no photo on the cover and no mark.
    Load("Cover");
    Step();
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false}));
}

TEST_F(CoverTest, TheCameraButtonsWorkOnTheScreen) {
    Tap("Canvas/Photo1");
    Node* cover = N(kCover);
    const Vec3 place = cover->LocalPosition();
    Tap("Canvas/Gallery");
    EXPECT_EQ(cover->Size(), (Vec2{600, 600}));
    EXPECT_FALSE(I("Canvas/Store")->IsEnabled());
    Step();
    ASSERT_EQ(FakeGalleryInstalled()->saved.size(), 1u);
    Wait(1.6);
    EXPECT_EQ(cover->LocalPosition(), place);
    EXPECT_TRUE(I("Canvas/Store")->IsEnabled());

    Tap("Canvas/Capture");
    EXPECT_FALSE(N("Canvas/Banner/Ribbon")->ActiveSelf());
    EXPECT_FALSE(N("Canvas/Banner/Label")->ActiveSelf());
    Step();
    EXPECT_TRUE(N("Canvas/Banner/Ribbon")->ActiveSelf());
    EXPECT_TRUE(N("Canvas/CameraFlash")->ActiveSelf());

    Tap("Canvas/Camera");
    Step(2);
    EXPECT_EQ(C<AudioSource>("Canvas/Camera")->PlayCount(), 1);
    EXPECT_EQ(C<AudioSource>("Canvas/Camera")->Clip(), "Sounds/shutter");
}

TEST_F(CoverTest, BackGoesToThePhotoScreenAndHomeToTheMenu) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (Case c : {Case{"Canvas/Back", "Photo"}, Case{"Canvas/Home", "Menu"}}) {
        Load("Cover");
        Step();
        Tap(c.button);
        Wait(2);
        EXPECT_EQ(world().SceneName(), c.scene);
    }
}

}  // namespace
}  // namespace zel::game
