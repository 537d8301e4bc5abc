// The photo roll on the real photo screen: its four states with the take-photo and Next buttons, which
// slot a photo goes to after deletes, the pose copied into a slot, mirroring, each tile keeping its own
// moment, and a new visit emptying the roll.
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/photoshoot/PhotosLoad.h"
#include "game/shell/SoundManager.h"
#include "game/wardrobe/CharacterInit.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

class PhotosLoadTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // What the start screen's CharacterInit does: five fresh records.
        for (int i = 0; i < 5; ++i) CharacterInit::ResetChar(i);
    }
    void Enter() {
        Load("Photo");
        Step();
    }
    int& Cell(int row, int col) { return CharacterInit::Current().IDP[row][col]; }
    static std::string Slot(const char* base, int s) { return std::string("Canvas/") + base + std::to_string(s); }
    bool Active(const std::string& path) { return N(path)->ActiveInHierarchy(); }
    bool Shown(const std::string& path) { return Active(path) && C<Image>(path)->IsEnabled(); }
    Image* Layer(const std::string& girl, int index) { return N(girl)->Child(index)->GetComponent<Image>(); }
    float ScaleX(const std::string& path) { return N(path)->LocalScale().x; }

    // What the player sees of the roll: per slot tile / placeholder / delete button, and the two buttons.
    void ExpectRoll(const std::vector<bool>& full) {
        for (int s = 1; s <= 3; ++s) {
            SCOPED_TRACE("slot " + std::to_string(s));
            bool f = full[static_cast<size_t>(s - 1)];
            EXPECT_EQ(Cell(s, 0) != 0, f);
            EXPECT_EQ(Active(Slot("Photo", s)), f);
            EXPECT_EQ(Active(Slot("Number", s)), !f);
            EXPECT_EQ(Active(Slot("Delete", s)), f);
        }
        bool all = full[0] && full[1] && full[2];
        EXPECT_EQ(Shown("Canvas/TakePhoto"), !all);
        EXPECT_EQ(Shown("Canvas/Next"), all);
    }
};

TEST_F(PhotosLoadTest, TheRollsFourStatesAndItsButtons) {
    Enter();
    ExpectRoll({false, false, false});
    EXPECT_EQ(PhotosLoad::CurrentPhoto, 1);
    const std::vector<std::vector<bool>> states = {{true, false, false}, {true, true, false}, {true, true, true}};
    for (size_t n = 0; n < states.size(); ++n) {
        SCOPED_TRACE(std::to_string(n + 1) + " photos");
        Tap("Canvas/TakePhoto");
        ExpectRoll(states[n]);
        EXPECT_EQ(C<PhotosLoad>("Canvas/TakePhoto")->CurrentPhoto, static_cast<int>(n + 1) % 3 + 1);
    }
    // The hidden take-photo and Next buttons take no taps while hidden.
    EXPECT_FALSE(C<Button>("Canvas/TakePhoto")->AcceptsPress());
    EXPECT_TRUE(C<Button>("Canvas/Next")->AcceptsPress());
}

TEST_F(PhotosLoadTest, AfterDeletingSlotTwoTheNextPhotoFillsItAgain) {
    Enter();
    Cell(0, 12) = 3;
    Cell(0, 9) = 4;
    for (int i = 0; i < 3; ++i) Tap("Canvas/TakePhoto");
    Cell(0, 12) = 5;
    Tap("Canvas/Delete2");
    ExpectRoll({true, false, true});
    EXPECT_FALSE(C<Button>("Canvas/Next")->AcceptsPress());
    for (int c = 0; c < 16; ++c) EXPECT_EQ(Cell(2, c), 0) << "column " << c;
    EXPECT_EQ(PhotosLoad::CurrentPhoto, 1);

    Tap("Canvas/TakePhoto");
    ExpectRoll({true, true, true});
    EXPECT_EQ(Cell(2, 12), 5);
    EXPECT_EQ(Cell(2, 9), 4);
    EXPECT_EQ(Cell(1, 12), 3);
    EXPECT_EQ(C<Image>("Canvas/Photo2/Pereti")->Sprite(), "Sprites/decorat/pereti/pereti5");
    EXPECT_EQ(PhotosLoad::CurrentPhoto, 3);
}

TEST_F(PhotosLoadTest, DeletesInAnyOrderThenPhotosFillTheFirstEmptySlot) {
    Enter();
    for (int i = 0; i < 3; ++i) Tap("Canvas/TakePhoto");
    Tap("Canvas/Delete3");
    Tap("Canvas/Delete1");
    ExpectRoll({false, true, false});
    Tap("Canvas/TakePhoto");
    ExpectRoll({true, true, false});
    Tap("Canvas/TakePhoto");
    ExpectRoll({true, true, true});
    // A full roll (only reachable by code: the button is hidden) overwrites the slot after the last photo.
    Cell(0, 13) = 4;
    C<PhotosLoad>("Canvas/TakePhoto")->AddPhoto(false);
    EXPECT_EQ(Cell(1, 13), 4);
    ExpectRoll({true, true, true});
}

TEST_F(PhotosLoadTest, ASlotAlwaysHoldsThePoseShownAndMirroringFlipsTheLiveGirl) {
    struct Case {
        const char* name;
        int startPose;  // row 0, column 0 when the screen opens
        int mirrors;    // taps on the mirror button before the photo
        int slotPose;   // stored in the slot
        float tileX;    // horizontal scale of the tile's girl
        int rowPose;    // row 0, column 0 afterwards
    };
    const Case cases[] = {
        {"never set", 0, 0, 1, 1.0f, 0},
        {"never set, mirrored", 0, 1, 2, -1.0f, 2},
        {"mirrored twice", 0, 2, 1, 1.0f, 1},
        {"opens mirrored", 2, 0, 2, -1.0f, 2},
        {"opens mirrored, flipped back", 2, 1, 1, 1.0f, 1},
        {"normal", 1, 0, 1, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 5; ++i) CharacterInit::ResetChar(i);
        Cell(0, 0) = c.startPose;
        Enter();
        const float liveX = ScaleX("Canvas/Podium/Girl");
        EXPECT_EQ(liveX < 0, c.startPose == 2);
        for (int m = 0; m < c.mirrors; ++m) Tap("Canvas/Mirror");
        EXPECT_EQ(ScaleX("Canvas/Podium/Girl"), c.mirrors % 2 ? -liveX : liveX);
        Tap("Canvas/TakePhoto");
        EXPECT_EQ(Cell(1, 0), c.slotPose);
        EXPECT_EQ(ScaleX("Canvas/Photo1/Girl"), c.tileX);
        EXPECT_EQ(Cell(0, 0), c.rowPose);
    }
}

TEST_F(PhotosLoadTest, EachTileKeepsTheDecorAndOutfitOfItsOwnMoment) {
    Enter();
    Cell(0, 3) = 2;  // a dress from the dress-up screen
    Tap("Canvas/BPereti");
    Tap("Canvas/TakePhoto");

    Cell(0, 3) = 0;
    Cell(0, 6) = 7;  // trousers instead
    Tap("Canvas/BPereti");
    Tap("Canvas/BLumini");
    Tap("Canvas/Mirror");
    Tap("Canvas/TakePhoto");

    Tap("Canvas/BLumini");
    Tap("Canvas/TakePhoto");

    const std::string lower = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
    struct Expect {
        const char* walls;
        bool lights;
        std::string garment;
        float x;
    };
    const Expect tiles[3] = {
        {"Sprites/decorat/pereti/pereti1", false, lower + "rochii/E-rochie2", 1.0f},
        {"Sprites/decorat/pereti/pereti2", true, lower + "pantaloni/E-pantaloni7", -1.0f},
        {"Sprites/decorat/pereti/pereti2", true, lower + "pantaloni/E-pantaloni7", -1.0f},
    };
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE("tile " + std::to_string(s));
        const Expect& e = tiles[s - 1];
        const std::string tile = Slot("Photo", s);
        EXPECT_EQ(C<Image>(tile + "/Pereti")->Sprite(), e.walls);
        EXPECT_EQ(C<Image>(tile + "/Lumini")->IsEnabled(), e.lights);
        EXPECT_EQ(Layer(tile + "/Girl", 5)->Sprite(), e.garment);
        EXPECT_TRUE(Layer(tile + "/Girl", 5)->IsEnabled());
        EXPECT_EQ(ScaleX(tile + "/Girl"), e.x);
    }
    EXPECT_EQ(C<Image>("Canvas/Photo3/Lumini")->Sprite(), "Sprites/decorat/lumini/lumini2");
    EXPECT_EQ(C<Image>("Canvas/Photo2/Lumini")->Sprite(), "Sprites/decorat/lumini/lumini1");
    // The live podium and girl show the look being edited.
    EXPECT_EQ(C<Image>("Canvas/Podium/Lumini")->Sprite(), "Sprites/decorat/lumini/lumini2");
}

TEST_F(PhotosLoadTest, ANewVisitEmptiesTheSlotsButKeepsTheirOtherColumns) {
    CharacterInit::CC = 3;
    for (int s = 1; s <= 3; ++s)
        for (int c = 0; c < 16; ++c) Cell(s, c) = c == 0 ? 2 : s * 10 + c;
    CharacterInit::Of(1).IDP[2][0] = 1;  // another girl's photo stays
    Enter();
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(Cell(s, 0), 0);
        for (int c = 1; c < 16; ++c) EXPECT_EQ(Cell(s, c), s * 10 + c) << s << "," << c;
    }
    EXPECT_EQ(CharacterInit::Of(1).IDP[2][0], 1);
    ExpectRoll({false, false, false});
    EXPECT_FALSE(C<Button>("Canvas/Next")->AcceptsPress());

    // Leaving with a full roll and coming back: empty again, and photos start from slot 1.
    for (int i = 0; i < 3; ++i) Tap("Canvas/TakePhoto");
    C<PhotosLoad>("Canvas/TakePhoto")->DeleteElement(1);
    Tap("Canvas/TakePhoto");
    EXPECT_EQ(PhotosLoad::CurrentPhoto, 2);
    Enter();
    ExpectRoll({false, false, false});
    EXPECT_EQ(PhotosLoad::CurrentPhoto, 1);
    Tap("Canvas/TakePhoto");
    ExpectRoll({true, false, false});
}

TEST_F(PhotosLoadTest, TheFlashFadesOutByItselfAndLetsTapsThrough) {
    Enter();
    EXPECT_FALSE(Active("Canvas/CameraFlash"));
    C<PhotosLoad>("Canvas/TakePhoto")->AddPhoto(false);
    EXPECT_FALSE(Active("Canvas/CameraFlash"));
    EXPECT_EQ(Cell(1, 0), 1);

    Tap("Canvas/TakePhoto");
    EXPECT_TRUE(Active("Canvas/CameraFlash"));
    EXPECT_EQ(C<Animator>("Canvas/CameraFlash")->Current(), "Flash");
    EXPECT_GT(N("Canvas/CameraFlash")->Alpha(), 0.5f);
    // Taps during the flash still reach the buttons under it.
    Tap("Canvas/Mirror");
    EXPECT_EQ(Cell(0, 0), 2);
    Wait(1.0);
    EXPECT_FALSE(C<Animator>("Canvas/CameraFlash")->IsPlaying());
    EXPECT_EQ(N("Canvas/CameraFlash")->Alpha(), 0.0f);
    Tap("Canvas/TakePhoto");
    ExpectRoll({true, true, true});
}

TEST_F(PhotosLoadTest, BackGoesToDressUpAndNextToTheCoverEditorOnlyWithAFullRoll) {
    Enter();
    // Next is hidden and ignores the finger until the roll is full.
    Tap("Canvas/Next");
    Wait(1.5);
    EXPECT_EQ(world().SceneName(), "Photo");
    for (int i = 0; i < 3; ++i) Tap("Canvas/TakePhoto");
    Tap("Canvas/Next");
    Wait(1.5);
    EXPECT_EQ(world().SceneName(), "Cover");
    // The photos stay in the slots for the cover editor.
    for (int s = 1; s <= 3; ++s) EXPECT_NE(Cell(s, 0), 0) << s;

    Enter();
    Tap("Canvas/Back");
    Wait(1.5);
    EXPECT_EQ(world().SceneName(), "Dressup");
}

TEST_F(PhotosLoadTest, EnteringPlaysThePodiumMelody) {
    // Coming from the dress-up screen, whose sound manager lives on with the normal melody.
    Load("Dressup");
    Step(2);
    ASSERT_NE(SoundManager::musicSource, nullptr);
    EXPECT_EQ(SoundManager::musicSource->Clip(), "Sounds/melodie-principala");
    Enter();
    EXPECT_TRUE(SoundManager::PodiumMusic());
    ASSERT_NE(SoundManager::musicSource, nullptr);
    EXPECT_EQ(SoundManager::musicSource->Clip(), "Sounds/melodie-podium");
    EXPECT_TRUE(SoundManager::musicSource->IsPlaying());
}

TEST_F(PhotosLoadTest, BadSlotNumbersAndMissingRecordsAreReportedNotFatal) {
    Enter();
    Tap("Canvas/TakePhoto");
    auto* roll = C<PhotosLoad>("Canvas/TakePhoto");
    roll->DeleteElement(0);
    roll->DeleteElement(4);
    EXPECT_TRUE(Log::CapturedContains("no photo slot 4"));
    ExpectRoll({true, false, false});

    // The screen opened before the start screen filled the records: it draws nothing and breaks nothing.
    CharacterInit::ResetStatics();
    Enter();
    Tap("Canvas/TakePhoto");
    Tap("Canvas/Mirror");
    Tap("Canvas/BPereti");
    C<PhotosLoad>("Canvas/TakePhoto")->DeleteElement(1);
    EXPECT_FALSE(Active("Canvas/Delete1"));
    EXPECT_TRUE(Log::CapturedContains("not filled"));
}

}  // namespace
}  // namespace zel::game

namespace zel::game {
namespace {

// Why Next is hidden: "Take 3 photos to go on" with the roll's count, which follows every photo taken,
// deleted, taken back with Undo and put back with Redo, and goes once the roll is full.
TEST_F(PhotosLoadTest, TheHintSaysWhyNextIsHiddenWithACountThatFollowsTheRoll) {
    Enter();
    struct Action {
        const char* what;
        std::string tap;    // a control tapped, or "" for Ctrl+Z
        std::string count;  // the count shown, or "" when the hint is gone
    };
    const std::vector<Action> road = {
        {"start", "", "0 of 3"},
        {"a photo", "Canvas/TakePhoto", "1 of 3"},
        {"another", "Canvas/TakePhoto", "2 of 3"},
        {"the third", "Canvas/TakePhoto", ""},
        {"one deleted", "Canvas/Delete2", "2 of 3"},
        {"another deleted", "Canvas/Delete1", "1 of 3"},
        {"undone", "undo", "2 of 3"},
        {"taken again", "Canvas/TakePhoto", ""},
    };
    for (const auto& a : road) {
        SCOPED_TRACE(a.what);
        if (a.tap == "undo") {
            Input::QueueKey(Input::Key::Undo);
            Step();
        } else if (!a.tap.empty()) {
            Tap(a.tap);
        }
        Wait(1);
        EXPECT_EQ(C<Text>("Canvas/RollHint/Box/Label")->GetText(), "Take 3 photos to go on");
        EXPECT_EQ(N("Canvas/RollHint/Box")->ActiveInHierarchy(), !a.count.empty());
        if (!a.count.empty()) {
            EXPECT_EQ(C<Text>("Canvas/RollHint/Box/Count")->GetText(), a.count);
        }
        EXPECT_EQ(Shown("Canvas/Next"), a.count.empty());
    }
}

}  // namespace
}  // namespace zel::game
