// Putting items on and off on the dress-up screen, the full redraw, and mirrored stored rows.
#include "DressupTest.h"
#include "engine/ui/ParticleEffect.h"
#include "game/dressup/LoadCharacterDressup.h"

namespace zel::test {
namespace {

// One layer's expected state after drawing. Tests always check the on/off flag, and compare the
// sprite as kDress plus the short path given here.
struct LayerWant {
    int layer;
    bool shown;
    std::string sprite;  // under the dress-up root; empty: not checked
};
// One tap on one item. The category number is also the column of the girl's row that holds the
// item, so category 3 with tap 5 means column 3 becomes 5.
struct ClothCase {
    const char* name;
    int girl;
    int category;
    // Column to item number, written into the row before the screen loads. {{4, 2}, {6, 3}} starts
    // her in blouse 2 and trousers 3.
    std::map<int, int> before;
    int tap;
    std::map<int, int> after;  // cells of row 0 checked afterwards (others of 1-11 must be 0)
    std::vector<LayerWant> layers;
    // Counted from 0 while the scene nodes count from 1, so 2 means Sparkle3.
    int effect;  // index into Particles, -1 for none
};

class Cloths : public DressupTest, public ::testing::WithParamInterface<ClothCase> {};

// Runs one case from stored row to screen: the record is filled before Load so that the screen
// start draws it, then one tap must change the row, the layers, the sparkles and the strip frames
// together.
TEST_P(Cloths, TapOnItemWritesRowDrawsLayersAndPlaysEffect) {
    const ClothCase& c = GetParam();
    game::CharacterInit::CC = c.girl;
    SetCells(c.before);
    Load("Dressup");
    Step();
    // LoadCloths gets an item number and no category; it takes the category from this static. It
    // therefore has to be set before the tap, and writing it directly avoids tapping a tab.
    game::SelectMenuScript::CurrentMenu = c.category;
    // Play counts are read before the tap and compared as differences, so plays from the screen
    // start cannot pass for the tap's own effect.
    std::vector<int64_t> plays;
    for (int k = 0; k < 8; ++k)
        plays.push_back(C<ParticleEffect>("Canvas/Sparkles/Sparkle" + std::to_string(k + 1))->PlayCount());

    TapItem(c.tap);

    // Columns 1 to 11 are the clothing categories. Column 0 holds the pose and is not looked at
    // here.
    for (int col = 1; col <= 11; ++col) {
        // A column missing from the case must be 0, which is how a case proves that a clashing
        // garment was removed. In DressOverBlouseAndTrousers columns 4 and 6 are not listed, so
        // both must have been cleared.
        int want = c.after.count(col) ? c.after.at(col) : 0;
        EXPECT_EQ(Row()[col], want) << "column " << col;
    }
    for (auto& l : c.layers) {
        EXPECT_EQ(Layer(l.layer)->IsEnabled(), l.shown) << "layer " << l.layer;
        if (!l.sprite.empty()) {
            EXPECT_EQ(Layer(l.layer)->Sprite(), kDress + l.sprite) << "layer " << l.layer;
        }
    }
    // All eight effects are checked, so a second sparkle playing by mistake fails the case. With
    // effect -1 no index matches and each count must stay unchanged, as when an item is taken off.
    for (int k = 0; k < 8; ++k) {
        auto* fx = C<ParticleEffect>("Canvas/Sparkles/Sparkle" + std::to_string(k + 1));
        EXPECT_EQ(fx->PlayCount() - plays[static_cast<size_t>(k)], k == c.effect ? 1 : 0) << "effect " << k;
        if (k == c.effect) {
            // The screen start switches emission off, so a play count alone would not show that
            // the sparkle can be seen.
            EXPECT_TRUE(fx->EmissionEnabled());
        }
    }
    // The strip's frame follows the worn item (the item buttons also call ReloadHeighlights).
    int worn = Row()[c.category];
    // After an item is taken off, worn is 0, which matches no i from 1 to 12, so all twelve frames
    // must be off.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(C<Image>(kStrip + "Item" + std::to_string(i))->IsEnabled(), i == worn) << "frame " << i;
}

// Dress, skirt, trousers and shorts (columns 3, 5, 6, 7) share layer 5, so putting one on clears
// the other three. A dress also excludes a blouse (column 4, layer 6), in both directions. In
// DressOverSkirtShortsClears, row {5:1, 9:4} with a tap on dress 1 becomes {3:1, 9:4}: the skirt
// goes, and the shoes stay because they clash with nothing. A removed hairstyle is special: layer
// 9 stays on and shows the girl's own hair, named by her number plus one, so girl 2 gets
// pers3-coafura0.
INSTANTIATE_TEST_SUITE_P(
    Rules, Cloths,
    ::testing::Values(
        ClothCase{"DressOnFresh", 0, 3, {}, 5, {{3, 5}}, {{5, true, "rochii/E-rochie5"}, {6, false, ""}}, 2},
        ClothCase{"WornDressTakenOff", 0, 3, {{3, 5}}, 5, {}, {{5, false, ""}}, -1},
        ClothCase{"OtherDressReplaces", 0, 3, {{3, 5}}, 2, {{3, 2}}, {{5, true, "rochii/E-rochie2"}}, 2},
        ClothCase{"DressOverBlouseAndTrousers",
                  0,
                  3,
                  {{4, 2}, {6, 3}},
                  5,
                  {{3, 5}},
                  {{5, true, "rochii/E-rochie5"}, {6, false, ""}},
                  2},
        ClothCase{"DressOverSkirtShortsClears",
                  1,
                  3,
                  {{5, 1}, {9, 4}},
                  1,
                  {{3, 1}, {9, 4}},
                  {{5, true, "rochii/E-rochie1"}, {4, true, "pantofi/E-pantofi4"}},
                  2},
        ClothCase{"BlouseOverDress", 0, 4, {{3, 5}}, 2, {{4, 2}}, {{5, false, ""}, {6, true, "bluze/E-bluza2"}}, 1},
        ClothCase{"BlouseOverTrousersKeepsThem",
                  0,
                  4,
                  {{6, 3}},
                  2,
                  {{4, 2}, {6, 3}},
                  {{5, true, "pantaloni/E-pantaloni3"}, {6, true, "bluze/E-bluza2"}},
                  1},
        ClothCase{"BlouseTakenOffBringsNothingBack", 0, 4, {{4, 2}}, 2, {}, {{5, false, ""}, {6, false, ""}}, -1},
        ClothCase{"SkirtOverTrousersAndBlouse",
                  0,
                  5,
                  {{6, 3}, {4, 2}},
                  4,
                  {{5, 4}, {4, 2}},
                  {{5, true, "fuste/E-fusta4"}, {6, true, "bluze/E-bluza2"}},
                  3},
        ClothCase{"TrousersOverSkirt", 0, 6, {{5, 4}}, 1, {{6, 1}}, {{5, true, "pantaloni/E-pantaloni1"}}, 4},
        ClothCase{"ShortsOverSkirtSameEffectAsSkirt",
                  0,
                  7,
                  {{5, 4}},
                  3,
                  {{7, 3}},
                  {{5, true, "pantalonasi/E-pantalonasi3"}},
                  3},
        ClothCase{"ShortsOverDress", 0, 7, {{3, 2}}, 12, {{7, 12}}, {{5, true, "pantalonasi/E-pantalonasi12"}}, 3},
        ClothCase{"Hairstyle", 0, 1, {}, 2, {{1, 2}}, {{9, true, "coafuri/E-coafura2"}}, 0},
        ClothCase{"WornHairstyleBringsOwnBack", 2, 1, {{1, 2}}, 2, {}, {{9, true, "coafuri/pers3-coafura0"}}, -1},
        ClothCase{"Necklace", 0, 2, {}, 4, {{2, 4}}, {{1, true, "coliere/E-colier4"}}, 1},
        ClothCase{"Tights", 0, 8, {}, 1, {{8, 1}}, {{2, true, "colanti/E-colanti1"}}, 4},
        ClothCase{"Shoes", 0, 9, {}, 6, {{9, 6}}, {{4, true, "pantofi/E-pantofi6"}}, 5},
        ClothCase{"ShoesTakenOff", 0, 9, {{9, 6}}, 6, {}, {{4, false, ""}}, -1},
        ClothCase{"Bag10", 0, 10, {}, 10, {{10, 10}}, {{7, true, "posete/E-poseta10"}}, 7},
        ClothCase{"Bag11", 0, 10, {}, 11, {{10, 11}}, {{7, true, "posete/E-poseta11"}}, 6},
        ClothCase{"Crown", 4, 11, {}, 3, {{11, 3}}, {{10, true, "coronite/E-coronita3"}}, 0},
        ClothCase{"CrownTakenOff", 0, 11, {{11, 3}}, 3, {}, {{10, false, ""}}, -1}),
    [](const auto& row) { return std::string(row.param.name); });

// Like ClothCase without the tap: the cells are drawn as stored, and nothing is said about
// effects.
struct RedrawCase {
    const char* name;
    int girl;
    std::map<int, int> cells;
    std::vector<LayerWant> layers;
};
class Redraw : public DressupTest, public ::testing::WithParamInterface<RedrawCase> {};

// Draws rows straight from the record, including combinations that tapping would not leave behind,
// such as a dress stored together with a skirt. The drawing has to settle on one garment for layer
// 5 by itself.
TEST_P(Redraw, ScreenStartDrawsTheRecord) {
    const RedrawCase& c = GetParam();
    game::CharacterInit::CC = c.girl;
    SetCells(c.cells);
    Load("Dressup");
    Step();
    EXPECT_FALSE(N("Canvas/Girl/Extra")->ActiveSelf());
    for (auto& l : c.layers) {
        EXPECT_EQ(Layer(l.layer)->IsEnabled(), l.shown) << "layer " << l.layer;
        if (!l.sprite.empty()) {
            EXPECT_EQ(Layer(l.layer)->Sprite(), kDress + l.sprite) << "layer " << l.layer;
        }
    }
}

// The layers that must be off on a girl who wears nothing. Layers 0 (body) and 9 (hair) are left
// out because they stay visible and differ per girl; each Fresh case adds them itself.
const std::vector<LayerWant> kFreshRest = {{1, false, ""}, {2, false, ""}, {4, false, ""}, {5, false, ""},
                                           {6, false, ""}, {7, false, ""}, {8, false, ""}, {10, false, ""}};
// The first list is taken by value, so appending changes a copy and leaves the caller's list, and
// the shared kFreshRest, as they were.
std::vector<LayerWant> With(std::vector<LayerWant> a, const std::vector<LayerWant>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The middle cases peel off one garment at a time to fix the order on layer 5: dress, skirt,
// trousers, shorts. Row {3:1, 5:2, 6:3, 7:4} shows rochie1; without column 3 it shows fusta2,
// without column 5 pantaloni3, and with column 7 alone pantalonasi4.
INSTANTIATE_TEST_SUITE_P(
    Rows, Redraw,
    ::testing::Values(
        RedrawCase{"Fresh", 0, {}, With({{0, true, "pers1"}, {9, true, "coafuri/pers1-coafura0"}}, kFreshRest)},
        RedrawCase{
            "FreshFifthGirl", 4, {}, With({{0, true, "pers5"}, {9, true, "coafuri/pers5-coafura0"}}, kFreshRest)},
        RedrawCase{
            "DressBeatsSkirtTrousersShorts", 0, {{3, 1}, {5, 2}, {6, 3}, {7, 4}}, {{5, true, "rochii/E-rochie1"}}},
        RedrawCase{"SkirtBeatsTrousersShorts", 0, {{5, 2}, {6, 3}, {7, 4}}, {{5, true, "fuste/E-fusta2"}}},
        RedrawCase{"TrousersBeatShorts", 0, {{6, 3}, {7, 4}}, {{5, true, "pantaloni/E-pantaloni3"}}},
        RedrawCase{"ShortsAlone", 0, {{7, 4}}, {{5, true, "pantalonasi/E-pantalonasi4"}}},
        RedrawCase{"EverythingElse",
                   1,
                   {{1, 7}, {2, 2}, {4, 9}, {8, 3}, {9, 4}, {10, 12}, {11, 1}},
                   {{9, true, "coafuri/E-coafura7"},
                    {1, true, "coliere/E-colier2"},
                    {6, true, "bluze/E-bluza9"},
                    {2, true, "colanti/E-colanti3"},
                    {4, true, "pantofi/E-pantofi4"},
                    {7, true, "posete/E-poseta12"},
                    {10, true, "coronite/E-coronita1"},
                    {5, false, ""}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DressupTest, ScreenStartSwitchesEffectsOffAndOn) {
    Load("Dressup");
    // Switched off between Load and the first Step, so the start code that runs in that step has
    // to activate the node again.
    N("Canvas/Sparkles/Sparkle4")->SetActive(false);
    Step();
    for (int k = 1; k <= 8; ++k) {
        Node* n = N("Canvas/Sparkles/Sparkle" + std::to_string(k));
        EXPECT_TRUE(n->ActiveSelf()) << k;
        EXPECT_FALSE(n->GetComponent<ParticleEffect>()->EmissionEnabled()) << k;
    }
}

// Draws any stored row of any girl, not just the look being edited, and turns her to the left when
// the row's pose is 2.
TEST_F(DressupTest, LoadAllSelectedMirrorsByPoseAndDrawsThatRow) {
    Load("Dressup");
    Step();
    auto* girl = C<game::LoadCharacterDressup>("Canvas/Girl");
    Node* node = N("Canvas/Girl");
    // The y scale before any drawing. Mirroring must set x to 1 or -1 and leave y at this value.
    const float k = node->LocalScale().y;
    // Girl 3's photo slot 2 in pose 2; her look being edited differs.
    game::CharacterInit::Of(3).IDP[2][0] = 2;
    game::CharacterInit::Of(3).IDP[2][6] = 8;
    // A dress in row 0 would win layer 5 over the trousers of row 2, so drawing the wrong row
    // shows up in the sprite check below.
    game::CharacterInit::Of(3).IDP[0][3] = 1;
    // Row 2 comes twice with an unmirrored row in between. Code that multiplied the current scale
    // by -1, instead of setting it from the pose, would fail on such a sequence. Pose 1 counts as
    // unmirrored, like 0.
    struct {
        int row, pose;
        float sx;
    } cases[] = {{2, 2, -1}, {1, 0, 1}, {2, 2, -1}, {3, 1, 1}};
    for (auto& c : cases) {
        game::CharacterInit::Of(3).IDP[c.row][0] = c.pose;
        girl->LoadAllSelected(c.row, 3);
        EXPECT_FLOAT_EQ(node->LocalScale().x, c.sx) << "row " << c.row;
        EXPECT_FLOAT_EQ(node->LocalScale().y, k);
        EXPECT_EQ(Layer(0)->Sprite(), kDress + "pers4");
    }
    girl->LoadAllSelected(2, 3);
    EXPECT_EQ(Layer(5)->Sprite(), kDress + "pantaloni/E-pantaloni8");
    // Rows outside 0-3 are refused with a message instead of reading past the record.
    girl->LoadAllSelected(4, 3);
    EXPECT_TRUE(Log::CapturedContains("LoadAllSelected: no look row 4"));
    // LoadAll never touches the scale.
    girl->LoadAll();
    // Still -1 from the last drawing of row 2: neither the refused row 4 nor LoadAll has changed
    // it.
    EXPECT_FLOAT_EQ(node->LocalScale().x, -1.0f);
}

// The girl prefab with its dress-up component and nothing else: no sparkles, tabs, strip or
// buttons. Tests on it call LoadCloths directly, since there is nothing to tap.
constexpr const char* kBareGirl = R"({"nodes": [
  {"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
    {"include": "prefabs/Girl.json", "components": [{"type": "LoadCharacterDressup"}]}]}]})";

// The sparkles and the strip are optional for the component. Both the drawing at the start and
// LoadCloths must do their work when those nodes are absent.
TEST_F(DressupTest, GirlWithoutEffectsDrawsAndDressesWithoutFailing) {
    Row()[9] = 2;
    LoadText(kBareGirl);
    Step();
    EXPECT_EQ(Layer(4)->Sprite(), kDress + "pantofi/E-pantofi2");
    game::SelectMenuScript::CurrentMenu = 3;
    C<game::LoadCharacterDressup>("Canvas/Girl")->LoadCloths(7);
    EXPECT_EQ(Row()[3], 7);
    EXPECT_TRUE(Layer(5)->IsEnabled());
}

// Uses GameTest rather than DressupTest because the records must not have been created yet.
TEST_F(GameTest, EmptyRecordsDrawNothingAndWriteNothing) {
    // Before any CharacterInit has started the holder is empty: the girl stays as the scene gives her.
    LoadText(kBareGirl);
    Step();
    game::SelectMenuScript::CurrentMenu = 3;
    C<game::LoadCharacterDressup>("Canvas/Girl")->LoadCloths(7);
    EXPECT_FALSE(C<Image>("Canvas/Girl/Lower")->IsEnabled());
    EXPECT_EQ(game::CharacterInit::FindCurrent(), nullptr);
}

TEST_F(DressupTest, CategoryOutsideTheTabsIsRefused) {
    LoadText(kBareGirl);
    Step();
    // A row has columns 0 to 15, so 16 is the first index past its end and would write outside the
    // row if it were used.
    game::SelectMenuScript::CurrentMenu = 16;
    C<game::LoadCharacterDressup>("Canvas/Girl")->LoadCloths(2);
    EXPECT_TRUE(Log::CapturedContains("LoadCloths: no clothing category 16"));
    for (int col = 0; col < 16; ++col) EXPECT_EQ(Row()[col], 0);
}

TEST_F(DressupTest, ResetButtonGivesAFreshLookKeepsPhotosAndRedraws) {
    // Column 12 is decor, not clothing; the reset has to clear it along with the dress and the
    // shoes.
    SetCells({{3, 5}, {9, 2}, {12, 3}});
    Row(0, 1)[0] = 1;
    Row(0, 1)[3] = 5;
    Load("Dressup");
    Step();
    game::SelectMenuScript::CurrentMenu = 3;
    // CurrentMenu was written directly, so the frames are refreshed by hand to match category 3
    // before the reset.
    C<game::SelectMenuScript>("Canvas/TabView/Tabs")->ReloadHeighlights();
    // Leaves the first page, so the position check at the end has a paged strip to bring back.
    Tap("Canvas/PageNext");
    Tap("Canvas/Reset");
    for (int col = 0; col < 16; ++col) EXPECT_EQ(Row()[col], 0) << col;
    // Row 1 is a photo slot of the same girl; the reset may touch row 0 alone.
    EXPECT_EQ(Row(0, 1)[3], 5);
    EXPECT_FALSE(Layer(5)->IsEnabled());
    EXPECT_FALSE(Layer(4)->IsEnabled());
    EXPECT_FALSE(C<Image>(kStrip + "Item5")->IsEnabled());
    EXPECT_FLOAT_EQ(N("Canvas/ItemPanel/StripBox/Strip")->WorldPosition().x, 540.0f);
}

}  // namespace
}  // namespace zel::test
