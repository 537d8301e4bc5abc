// Colours on the dress-up screen, played through its buttons: a girl's colour row through wearing,
// colour taps, a surprise with locks, undo, redo and reset, for two girls at once; and the swatch row.
#include <array>
#include <string>
#include <vector>

#include "DressupTest.h"
#include "engine/core/Random.h"
#include "engine/ui/ParticleEffect.h"
#include "game/dressup/SurpriseLook.h"
#include "game/history/UndoHistory.h"

namespace zel::test {
namespace {

using game::CharacterInit;

class ColoursScreen : public DressupTest {
protected:
    // Girl `girl`'s colourway of category `c` in her look being edited.
    int Way(int girl, int c) { return CharacterInit::Of(girl).COL[0][c - 1]; }
    std::array<int, 11> Ways(int girl) {
        std::array<int, 11> out{};
        for (int c = 1; c <= 11; ++c) out[static_cast<size_t>(c - 1)] = Way(girl, c);
        return out;
    }
    void Swatch(int k) { Tap("Canvas/Colours/Row/Swatch" + std::to_string(k)); }
    // She is chosen on the menu and plays: the dress-up screen opens on her.
    void Choose(int girl) {
        CharacterInit::CC = girl;
        Load("Dressup");
        Step();
    }
};

enum class Op { Choose, Tab, Wear, Colour, Lock, Surprise, Undo, Redo, Reset };

struct Move {
    const char* name;
    Op op;
    int arg;
    // After the move: the hair and dress colourways of girl 0 and girl 2 (-1: not checked), and what
    // the dress layer of the girl on screen shows ("" : not checked).
    std::array<int, 2> girl0, girl2;
    const char* lower;
};

// One game of two girls. A surprise leaves the locked hairstyle and dress as they are.
const std::vector<Move> kMoves = {
    {"girl 0 plays", Op::Choose, 0, {0, 0}, {0, 0}, ""},
    {"dress tab", Op::Tab, 3, {0, 0}, {0, 0}, ""},
    {"dress 5", Op::Wear, 5, {0, 0}, {0, 0}, "rochii/E-rochie5"},
    {"its fourth colour", Op::Colour, 4, {0, 3}, {0, 0}, "rochii/E-rochie5~3"},
    {"dress 2 keeps the colour", Op::Wear, 2, {0, 3}, {0, 0}, "rochii/E-rochie2~3"},
    {"its own colours", Op::Colour, 1, {0, 0}, {0, 0}, "rochii/E-rochie2"},
    {"its eighth colour", Op::Colour, 8, {0, 7}, {0, 0}, "rochii/E-rochie2~7"},
    {"undo: own colours", Op::Undo, 0, {0, 0}, {0, 0}, "rochii/E-rochie2"},
    {"undo: fourth colour", Op::Undo, 0, {0, 3}, {0, 0}, "rochii/E-rochie2~3"},
    {"redo: own colours", Op::Redo, 0, {0, 0}, {0, 0}, "rochii/E-rochie2"},
    {"redo: eighth colour", Op::Redo, 0, {0, 7}, {0, 0}, "rochii/E-rochie2~7"},
    {"hair tab", Op::Tab, 1, {0, 7}, {0, 0}, ""},
    {"her own hair coloured", Op::Colour, 3, {2, 7}, {0, 0}, ""},
    {"lock the hair", Op::Lock, 1, {2, 7}, {0, 0}, ""},
    {"lock the dress", Op::Lock, 3, {2, 7}, {0, 0}, ""},
    {"surprise", Op::Surprise, 0, {2, 7}, {0, 0}, "rochii/E-rochie2~7"},
    {"girl 2 plays", Op::Choose, 2, {2, 7}, {0, 0}, ""},
    {"girl 2: hair colour", Op::Colour, 6, {2, 7}, {5, 0}, ""},
    {"girl 2: dress tab", Op::Tab, 3, {2, 7}, {5, 0}, ""},
    {"girl 2: dress 7", Op::Wear, 7, {2, 7}, {5, 0}, "rochii/E-rochie7"},
    {"girl 2: its second colour", Op::Colour, 2, {2, 7}, {5, 1}, "rochii/E-rochie7~1"},
    {"girl 2: reset", Op::Reset, 0, {2, 7}, {0, 0}, ""},
    {"girl 2: undo the reset", Op::Undo, 0, {2, 7}, {5, 1}, "rochii/E-rochie7~1"},
    {"girl 0 again", Op::Choose, 0, {2, 7}, {5, 1}, "rochii/E-rochie2~7"},
    {"girl 0: reset", Op::Reset, 0, {0, 0}, {5, 1}, ""},
};

TEST_F(ColoursScreen, TwoGirlsKeepTheirColoursThroughWearResetSurpriseUndoAndRedo) {
    Random::Seed(11);
    std::array<int, 11> beforeSurprise{};
    for (const Move& m : kMoves) {
        SCOPED_TRACE(m.name);
        switch (m.op) {
            case Op::Choose: Choose(m.arg); break;
            case Op::Tab: TapTab(m.arg); break;
            case Op::Wear: TapItem(m.arg); break;
            case Op::Colour: Swatch(m.arg); break;
            case Op::Lock: Tap("Canvas/TabView/Tabs/Tab" + std::to_string(m.arg) + "/Lock"); break;
            case Op::Surprise:
                beforeSurprise = Ways(CharacterInit::CC);
                Tap("Canvas/Surprise");
                break;
            case Op::Undo: Tap("Canvas/Undo"); break;
            case Op::Redo: Tap("Canvas/Redo"); break;
            case Op::Reset: Tap("Canvas/Reset"); break;
        }
        Step();
        for (auto [girl, want] : {std::pair{0, m.girl0}, std::pair{2, m.girl2}}) {
            EXPECT_EQ(Way(girl, 1), want[0]) << "girl " << girl << " hair";
            EXPECT_EQ(Way(girl, 3), want[1]) << "girl " << girl << " dress";
        }
        if (*m.lower) {
            EXPECT_EQ(Layer(5)->Sprite(), kDress + m.lower);
        }
        if (m.op == Op::Reset) {
            EXPECT_EQ(Ways(CharacterInit::CC), (std::array<int, 11>{})) << "a reset gives the first colourways";
        }
        if (m.op == Op::Surprise) {
            // The unlocked categories took colours of their own: some of them changed, all are colourways.
            const auto after = Ways(CharacterInit::CC);
            EXPECT_NE(after, beforeSurprise);
            for (int w : after) EXPECT_TRUE(w >= 0 && w <= 7);
            // A surprise is one step: undo brings every colour back, redo the surprise's again.
            Tap("Canvas/Undo");
            EXPECT_EQ(Ways(CharacterInit::CC), beforeSurprise);
            Tap("Canvas/Redo");
            EXPECT_EQ(Ways(CharacterInit::CC), after);
        }
        // What the girl wears is drawn in her colours: the hairstyle layer follows the hair colour.
        const int hair = Way(CharacterInit::CC, 1);
        EXPECT_EQ(Layer(9)->Sprite().find('~') != std::string::npos, hair != 0) << Layer(9)->Sprite();
    }
}

TEST_F(ColoursScreen, TheRowShowsTheWornItemsColoursAndRingsTheChosenOne) {
    Load("Dressup");
    Step();
    // The hairstyle tab: her own hairstyle has colours, the first one ringed.
    EXPECT_TRUE(N("Canvas/Colours/Row")->ActiveSelf());
    EXPECT_TRUE(C<Image>("Canvas/Colours/Row/Swatch1/Ring")->IsEnabled());
    TapTab(9);
    EXPECT_FALSE(N("Canvas/Colours/Row")->ActiveSelf()) << "no shoes worn: no colours to choose";
    TapItem(4);
    Step();
    ASSERT_TRUE(N("Canvas/Colours/Row")->ActiveSelf());
    const auto table = engine->GetResources().Colourways(kDress + "pantofi/E-pantofi4");
    ASSERT_TRUE(table.has_value());
    for (int k = 1; k <= 8; ++k) {
        const Color c = C<Image>("Canvas/Colours/Row/Swatch" + std::to_string(k))->GetColor();
        const uint32_t rgb = table->colours[static_cast<size_t>(k - 1)];
        EXPECT_NEAR(c.r * 255, (rgb >> 16) & 255, 0.5) << k;
        EXPECT_NEAR(c.b * 255, rgb & 255, 0.5) << k;
    }
    Swatch(5);
    Step();
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(C<Image>("Canvas/Colours/Row/Swatch" + std::to_string(k) + "/Ring")->IsEnabled(), k == 5) << k;
    EXPECT_EQ(C<Image>(kStrip + "Item4/Picture")->Sprite(), "Sprites/PREZENTARE ELEMENTE/B-pantofi4~4");
    EXPECT_EQ(C<Image>(kStrip + "Item3/Picture")->Sprite(), "Sprites/PREZENTARE ELEMENTE/B-pantofi3");
    EXPECT_TRUE(C<ParticleEffect>("Canvas/Sparkles/Sparkle6")->IsPlaying()) << "the shoes' sparkle";
    // The same colour again is no change and no step.
    auto* history = C<game::UndoHistory>("Canvas/History");
    const size_t steps = history->UndoCount();
    Swatch(5);
    EXPECT_EQ(history->UndoCount(), steps);
}

}  // namespace
}  // namespace zel::test
