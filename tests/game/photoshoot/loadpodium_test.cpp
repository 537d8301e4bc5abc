// The stage decor: stepping each layer through its seven values, how each layer shows value 0, the lit
// and unlit layer buttons, and drawing a stored row of any girl without touching the wardrobe.
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/photoshoot/LoadPodium.h"
#include "game/wardrobe/CharacterInit.h"
#include "game/wardrobe/WardrobeDump.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

// A live podium with its four layer buttons, and a tile that has none.
const char* kStage = R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
  {"name": "Podium", "position": [0, 300], "size": [1000, 1300], "children": [
    {"name": "Pereti", "size": [1000, 1300], "components": [{"type": "Image"}]},
    {"name": "Podea", "size": [1000, 1300], "components": [{"type": "Image"}]},
    {"name": "Lumini", "size": [1000, 1300], "components": [{"type": "Image"}]},
    {"name": "Confetti", "size": [1000, 1300], "components": [{"type": "Image"}]}],
   "components": [{"type": "LoadPodium", "BPereti": "Canvas/BPereti", "BPodea": "Canvas/BPodea",
                   "BLumini": "Canvas/BLumini", "BConfetti": "Canvas/BConfetti"}]},
  {"name": "BPereti", "position": [-360, -700], "size": [160, 160], "components": [{"type": "Image"},
    {"type": "Button", "onClick": [{"target": "Canvas/Podium", "call": "LoadPodium.ChangePereti"}]}]},
  {"name": "BPodea", "position": [-120, -700], "size": [160, 160], "components": [{"type": "Image"},
    {"type": "Button", "onClick": [{"target": "Canvas/Podium", "call": "LoadPodium.ChangePodea"}]}]},
  {"name": "BLumini", "position": [120, -700], "size": [160, 160], "components": [{"type": "Image"},
    {"type": "Button", "onClick": [{"target": "Canvas/Podium", "call": "LoadPodium.ChangeLumini"}]}]},
  {"name": "BConfetti", "position": [360, -700], "size": [160, 160], "components": [{"type": "Image"},
    {"type": "Button", "onClick": [{"target": "Canvas/Podium", "call": "LoadPodium.ChangeConfetti"}]}]},
  {"name": "Tile", "position": [0, -400], "scale": 0.3, "size": [1000, 1300], "children": [
    {"name": "Pereti", "size": [1000, 1300], "components": [{"type": "Image"}]},
    {"name": "Podea", "size": [1000, 1300], "components": [{"type": "Image"}]},
    {"name": "Lumini", "size": [1000, 1300], "components": [{"type": "Image"}]},
    {"name": "Confetti", "size": [1000, 1300], "components": [{"type": "Image"}]}],
   "components": [{"type": "LoadPodium"}]}
]}]})";

// What is expected of one decor layer, so that one loop can check all four. The layers share the
// stepping rule and differ in their names, their column and what value 0 looks like.
struct Layer {
    const char* name;    // child name on the podium
    const char* button;  // its button node
    // Index into a wardrobe row, IDP[row][column]. The value found there is appended to the stem:
    // 3 in column 12 gives pereti3.
    int column;
    const char* stem;
    // Value 0 is a picture of its own for walls and floor (pereti0, podea0) but switches lights
    // and confetti off.
    bool hidesAtZero;
    const char* lit;
    const char* unlit;
};

// Entry i belongs to column 12 + i. Some tests read this table side by side with arrays such as
// stored[] and expect[], so the entries have to stay in column order.
const Layer kLayers[] = {
    {"Pereti", "BPereti", 12, "Sprites/decorat/pereti/pereti", false, "Sprites/butoane&co/btnPeretiOn",
     "Sprites/butoane&co/btnPeretiOff"},
    {"Podea", "BPodea", 13, "Sprites/decorat/podele/podea", false, "Sprites/butoane&co/btnPodeleOn",
     "Sprites/butoane&co/btnPodeleOff"},
    {"Lumini", "BLumini", 14, "Sprites/decorat/lumini/lumini", true, "Sprites/butoane&co/btnLuminiOn",
     "Sprites/butoane&co/btnLuminiOff"},
    {"Confetti", "BConfetti", 15, "Sprites/decorat/confetti/confetti", true, "Sprites/butoane&co/btnConfettiOn",
     "Sprites/butoane&co/btnConfettiOff"},
};

class LoadPodiumTest : public test::GameTest {
protected:
    // The records must exist before a stage is loaded: a podium that finds them unfilled logs that
    // and draws nothing, as the last test shows.
    void SetUp() override {
        GameTest::SetUp();
        // What the start screen's CharacterInit does: five fresh records.
        for (int i = 0; i < 5; ++i) CharacterInit::ResetChar(i);
    }
    // Returns a reference into the current girl's record, so tests both preset and read values
    // through it. A preset has to come before LoadText(), since the podium draws when it is
    // created.
    int& Cell(int row, int col) { return CharacterInit::Current().IDP[row][col]; }
    Image* LayerImg(const std::string& podium, const Layer& l) { return C<Image>("Canvas/" + podium + "/" + l.name); }
    Image* ButtonImg(const Layer& l) { return C<Image>(std::string("Canvas/") + l.button); }
    // The player's view of one layer: its picture when shown, "hidden" otherwise.
    std::string Shown(const std::string& podium, const Layer& l) {
        Image* img = LayerImg(podium, l);
        return img->IsEnabled() ? img->Sprite() : "hidden";
    }
    // Walls at 0 give the stem plus "0", lights at 0 give "hidden", and lights at 4 give the stem
    // plus "4".
    static std::string Expected(const Layer& l, int v) {
        return (l.hidesAtZero && v == 0) ? "hidden" : l.stem + std::to_string(v);
    }
};

TEST_F(LoadPodiumTest, FreshGirlShowsPlainWallsAndFloorNoLightsNoConfettiAndUnlitButtons) {
    LoadText(kStage);
    Step();
    for (const Layer& l : kLayers) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(Shown("Podium", l), Expected(l, 0));
        EXPECT_EQ(ButtonImg(l)->Sprite(), l.unlit);
    }
    // Spelled out in full, so that the pictures for value 0 do not rest on Expected() and the
    // table alone.
    EXPECT_EQ(LayerImg("Podium", kLayers[0])->Sprite(), "Sprites/decorat/pereti/pereti0");
    EXPECT_EQ(LayerImg("Podium", kLayers[1])->Sprite(), "Sprites/decorat/podele/podea0");
}

TEST_F(LoadPodiumTest, EachButtonCyclesItsLayerThroughSevenValuesAndBack) {
    for (const Layer& l : kLayers) {
        // From 0 the seven presses give 1 to 6 and then 0; from 4 they give 5, 6, 0, 1, 2, 3, 4.
        // The second start puts the wrap in the middle of the run.
        for (int start : {0, 4}) {
            SCOPED_TRACE(std::string(l.name) + " from " + std::to_string(start));
            // The records outlive the scene, so the steps of the previous pass have to be cleared
            // before the stage is loaded anew.
            for (int i = 0; i < 5; ++i) CharacterInit::ResetChar(i);
            Cell(0, l.column) = start;
            LoadText(kStage);
            Step();
            int v = start;
            for (int press = 1; press <= 7; ++press) {
                Tap(std::string("Canvas/") + l.button);
                v = v + 1 > 6 ? 0 : v + 1;
                // ASSERT ends the test at the first wrong value, because the presses after it
                // would build on that value.
                ASSERT_EQ(Cell(0, l.column), v) << "after press " << press;
                EXPECT_EQ(Shown("Podium", l), Expected(l, v));
                EXPECT_EQ(ButtonImg(l)->Sprite(), v != 0 ? l.lit : l.unlit);
            }
            EXPECT_EQ(Cell(0, l.column), start);
        }
    }
}

TEST_F(LoadPodiumTest, StepFromSixWrapsToZeroWallsAndFloorStayShownLightsAndConfettiHide) {
    for (const Layer& l : kLayers) {
        SCOPED_TRACE(l.name);
        for (int i = 0; i < 5; ++i) CharacterInit::ResetChar(i);
        Cell(0, l.column) = 6;
        LoadText(kStage);
        Step();
        EXPECT_EQ(Shown("Podium", l), l.stem + std::string("6"));
        EXPECT_EQ(ButtonImg(l)->Sprite(), l.lit);
        Tap(std::string("Canvas/") + l.button);
        EXPECT_EQ(Cell(0, l.column), 0);
        EXPECT_EQ(ButtonImg(l)->Sprite(), l.unlit);
        if (l.hidesAtZero) {
            EXPECT_FALSE(LayerImg("Podium", l)->IsEnabled());
            // Hidden, not blanked: the last picture stays on the layer.
            EXPECT_EQ(LayerImg("Podium", l)->Sprite(), l.stem + std::string("6"));
            // And from 0 the next step brings the layer back with picture 1.
            Tap(std::string("Canvas/") + l.button);
            EXPECT_TRUE(LayerImg("Podium", l)->IsEnabled());
            EXPECT_EQ(LayerImg("Podium", l)->Sprite(), l.stem + std::string("1"));
            EXPECT_EQ(ButtonImg(l)->Sprite(), l.lit);
        } else {
            EXPECT_TRUE(LayerImg("Podium", l)->IsEnabled());
            EXPECT_EQ(LayerImg("Podium", l)->Sprite(), l.stem + std::string("0"));
        }
    }
}

TEST_F(LoadPodiumTest, AStepTouchesOnlyItsOwnLayerAndButton) {
    // Four different non-zero values, so a step that hit the wrong column would show, and all four
    // buttons are expected lit. The lights go from 4 to 5, which gives {2, 3, 5, 5}.
    Cell(0, 12) = 2;
    Cell(0, 13) = 3;
    Cell(0, 14) = 4;
    Cell(0, 15) = 5;
    LoadText(kStage);
    Step();
    Tap("Canvas/BLumini");
    EXPECT_EQ(Cell(0, 14), 5);
    const int expect[4] = {2, 3, 5, 5};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kLayers[i].name);
        EXPECT_EQ(Cell(0, kLayers[i].column), expect[i]);
        EXPECT_EQ(Shown("Podium", kLayers[i]), Expected(kLayers[i], expect[i]));
        EXPECT_EQ(ButtonImg(kLayers[i])->Sprite(), kLayers[i].lit);
    }
    // The tile drew the same row once, when it was created, and does not follow later steps.
    EXPECT_EQ(Shown("Tile", kLayers[2]), Expected(kLayers[2], 4));
}

TEST_F(LoadPodiumTest, EachGirlKeepsHerOwnDecorAcrossVisits) {
    // Selects whose records the podium reads and its buttons change, so it is set before the stage
    // loads.
    CharacterInit::CC = 2;
    LoadText(kStage);
    Step();
    Tap("Canvas/BPereti");
    Tap("Canvas/BPereti");
    Tap("Canvas/BConfetti");
    EXPECT_EQ(CharacterInit::Of(2).IDP[0][12], 2);
    EXPECT_EQ(CharacterInit::Of(2).IDP[0][15], 1);
    for (int other : {0, 1, 3, 4}) EXPECT_EQ(CharacterInit::Of(other).IDP[0][12], 0) << other;

    // Back on the screen later with another girl, then with this one again.
    CharacterInit::CC = 0;
    LoadText(kStage);
    Step();
    EXPECT_EQ(Shown("Podium", kLayers[0]), "Sprites/decorat/pereti/pereti0");
    // Loading the stage again builds a new podium, which can know the two wall steps and the one
    // confetti step just from this girl's records.
    CharacterInit::CC = 2;
    LoadText(kStage);
    Step();
    EXPECT_EQ(Shown("Podium", kLayers[0]), "Sprites/decorat/pereti/pereti2");
    EXPECT_EQ(Shown("Podium", kLayers[3]), "Sprites/decorat/confetti/confetti1");
    EXPECT_EQ(ButtonImg(kLayers[0])->Sprite(), kLayers[0].lit);
    EXPECT_EQ(ButtonImg(kLayers[1])->Sprite(), kLayers[1].unlit);
}

TEST_F(LoadPodiumTest, DrawingAnotherGirlsStoredRowChangesNothingInTheWardrobe) {
    CharacterInit::CC = 1;
    // Values for columns 12 to 15 in turn. The 0 at index 2 belongs to the lights, so that layer
    // must come out hidden on the tile.
    const int stored[4] = {5, 2, 0, 4};
    for (int i = 0; i < 4; ++i) CharacterInit::Of(3).IDP[2][12 + i] = stored[i];
    CharacterInit::Of(1).IDP[2][12] = 6;  // the current girl's same slot holds something else
    LoadText(kStage);
    Step();
    // Taken after the stage has loaded, so the comparison covers just the LoadPodiumS() call and
    // the frame after it.
    const auto before = DumpWardrobe();

    // The arguments are the row, then the girl: row 2 of girl 3, while girl 1 is current. The
    // walls must show 5 from girl 3, not the 6 that girl 1 holds in the same place.
    C<LoadPodium>("Canvas/Tile")->LoadPodiumS(2, 3);
    Step();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kLayers[i].name);
        EXPECT_EQ(Shown("Tile", kLayers[i]), Expected(kLayers[i], stored[i]));
    }
    EXPECT_EQ(DumpWardrobe(), before);
    EXPECT_EQ(CharacterInit::CC, 1);
}

TEST_F(LoadPodiumTest, APodiumWithoutButtonsDrawsAndStepsWithoutErrors) {
    Cell(0, 12) = 3;
    Cell(0, 14) = 2;
    LoadText(kStage);
    Step();
    EXPECT_EQ(Shown("Tile", kLayers[0]), "Sprites/decorat/pereti/pereti3");
    EXPECT_EQ(Shown("Tile", kLayers[2]), "Sprites/decorat/lumini/lumini2");
    // Called directly, as no button leads to the tile. The step still goes into row 0 of the
    // current girl (2 becomes 3) and redraws the tile's own layer.
    C<LoadPodium>("Canvas/Tile")->ChangeLumini();
    EXPECT_EQ(Cell(0, 14), 3);
    EXPECT_EQ(Shown("Tile", kLayers[2]), "Sprites/decorat/lumini/lumini3");
    // Having no buttons is a valid set-up, so it must not even leave a message in the log.
    for (auto& line : Log::Captured()) EXPECT_EQ(line.find("LoadPodium"), std::string::npos) << line;
}

TEST_F(LoadPodiumTest, BadRowsAndMissingRecordsAreReportedNotFatal) {
    LoadText(kStage);
    Step();
    auto* tile = C<LoadPodium>("Canvas/Tile");
    // Each call has one bad argument: row 4 for an existing girl, then girl 5, one past the last
    // of the five. That ties each message to its own check.
    tile->LoadPodiumS(4, 0);
    tile->LoadPodiumS(1, 5);
    EXPECT_TRUE(Log::CapturedContains("no row 4"));
    EXPECT_TRUE(Log::CapturedContains("no girl 5"));

    // A stage opened before the start screen filled the records: nothing is drawn, nothing breaks.
    CharacterInit::ResetStatics();
    // Cleared so that the "not filled" message looked for below has to come from the load or the
    // tap that follow.
    Log::ClearCaptured();
    LoadText(kStage);
    Step();
    Tap("Canvas/BPereti");
    EXPECT_TRUE(Log::CapturedContains("not filled"));
    EXPECT_EQ(C<Image>("Canvas/Podium/Pereti")->Sprite(), "");
}

}  // namespace
}  // namespace zel::game
