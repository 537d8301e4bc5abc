// Paging a strip with Next and Previous, stepping a scrollbar with a pair of buttons, and the cooldown.
#include "DressupTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Scrollbar.h"
#include "game/dressup/ButtonsCooldown.h"
#include "game/dressup/MenuControls.h"
#include "game/dressup/ScrollButtons.h"

namespace zel::test {
namespace {

// Builds a scene with one paged strip. The strip's world position starts at x = 540 + 0 + 10 = 550
// and y = 960 - 500 + 20 = 480, the numbers the tests compare with. Prev and Next carry no onClick
// of their own: MenuControls is given their paths and makes them page.
std::string Pager(bool vertical, int pages, float procRect) {
    return std::string(R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
      {"name": "Prev", "position": [-400, 700], "size": [120, 120], "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Next", "position": [400, 700], "size": [120, 120], "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Home", "position": [0, 700], "size": [120, 120], "components": [{"type": "Image"},
        {"type": "Button", "onClick": [{"target": "Canvas/Panel", "call": "MenuControls.ResetPosition"}]}]},
      {"name": "Panel", "position": [0, -500], "components": [{"type": "MenuControls", "MaxPosition": )") +
           std::to_string(pages) +
           R"(, "NextBut": "Canvas/Next", "PrevBut": "Canvas/Prev", "Rect": "Canvas/Panel/Strip", "procRect": )" +
           std::to_string(procRect) + R"(, "Vertical": )" + (vertical ? "true" : "false") + R"(}], "children": [
        {"name": "Strip", "position": [10, 20]}]}]}]})";
}

class Paging : public DressupTest {
protected:
    // Reads the interactable flag, which paging uses to grey a button. The cooldown switches the
    // component itself off instead, so its tests read IsEnabled.
    bool On(const char* path) { return C<Button>(path)->interactable; }
    Vec3 StripAt() { return N("Canvas/Panel/Strip")->WorldPosition(); }
};

// Three pages allow two moves. The repeated taps at each end land on a greyed button and must
// leave the strip and both flags as they are.
TEST_F(Paging, HorizontalThreePagesGuardBothEnds) {
    LoadText(Pager(false, 3, 100));
    Step();
    // With procRect 100 a page is 100 * 1920 * 18 / 37 / 10000, about 9.34 units, so the strip
    // goes from 550 to about 540.66 and then 531.32.
    const float step = 100.0f * 1920.0f * 18.0f / 37.0f / 10000.0f;
    EXPECT_FALSE(On("Canvas/Prev"));
    EXPECT_TRUE(On("Canvas/Next"));
    struct {
        const char* tap;
        int pages;
        bool prev, next;
    } steps[] = {{"Canvas/Next", 1, true, true}, {"Canvas/Next", 2, true, false}, {"Canvas/Next", 2, true, false},
                 {"Canvas/Prev", 1, true, true}, {"Canvas/Prev", 0, false, true}, {"Canvas/Prev", 0, false, true}};
    for (auto& s : steps) {
        Tap(s.tap);
        EXPECT_NEAR(StripAt().x, 550.0f - float(s.pages) * step, 1e-3) << s.tap;
        EXPECT_FLOAT_EQ(StripAt().y, 480.0f);
        EXPECT_EQ(On("Canvas/Prev"), s.prev);
        EXPECT_EQ(On("Canvas/Next"), s.next);
    }
}

TEST_F(Paging, ResetOnTheLastPageRestoresTheStartX) {
    LoadText(Pager(false, 3, 100));
    Step();
    Tap("Canvas/Next");
    Tap("Canvas/Next");
    // Moved by hand on both axes to tell them apart: a horizontal reset restores x to 550 but
    // keeps the new y, 960 - 500 + 55 = 515.
    N("Canvas/Panel/Strip")->SetLocalPosition({-300, 55, 0});
    Tap("Canvas/Home");
    EXPECT_FLOAT_EQ(StripAt().x, 550.0f);
    EXPECT_FLOAT_EQ(StripAt().y, 515.0f);
    EXPECT_FALSE(On("Canvas/Prev"));
    EXPECT_TRUE(On("Canvas/Next"));
}

TEST_F(Paging, VerticalPagesStepTheSameBothWays) {
    LoadText(Pager(true, 3, 50));
    Step();
    // Vertical paging uses a different formula: 50 * 1920 / 1000 = 96 units, so y goes 480, 576,
    // 672. Next adds to y here, whereas it subtracts from x in a horizontal strip.
    const float step = 50.0f * 1920.0f / 1000.0f;
    Tap("Canvas/Next");
    EXPECT_FLOAT_EQ(StripAt().y, 480.0f + step);
    Tap("Canvas/Next");
    EXPECT_FLOAT_EQ(StripAt().y, 480.0f + 2 * step);
    Tap("Canvas/Prev");
    Tap("Canvas/Prev");
    EXPECT_FLOAT_EQ(StripAt().y, 480.0f);
    EXPECT_FLOAT_EQ(StripAt().x, 550.0f);
    EXPECT_FALSE(On("Canvas/Prev"));
    Tap("Canvas/Next");
    // The mirror image of the horizontal reset: y returns to 480 and the new x stays, 540 + 70 =
    // 610.
    N("Canvas/Panel/Strip")->SetLocalPosition({70, 300, 0});
    Tap("Canvas/Home");
    EXPECT_FLOAT_EQ(StripAt().y, 480.0f);
    EXPECT_FLOAT_EQ(StripAt().x, 610.0f);
}

TEST_F(Paging, DressupStripPagesBySixItemsAtATime) {
    Load("Dressup");
    Step();
    // The place of the first item on page one. Item7 must arrive exactly there after one page,
    // whatever the step formula gives.
    const float x = N(kStrip + "Item1")->WorldPosition().x;
    Tap("Canvas/PageNext");
    EXPECT_NEAR(N(kStrip + "Item7")->WorldPosition().x, x, 1e-2);
    // Twelve items in sixes make two pages, so a single Next already reaches the end.
    EXPECT_FALSE(On("Canvas/PageNext"));
    Tap("Canvas/PagePrev");
    EXPECT_NEAR(N(kStrip + "Item1")->WorldPosition().x, x, 1e-2);
    // Choosing a tab brings a paged strip back to its first page.
    Tap("Canvas/PageNext");
    Tap("Canvas/TabView/Tabs/Tab2");
    EXPECT_NEAR(N(kStrip + "Item1")->WorldPosition().x, x, 1e-2);
    EXPECT_FALSE(On("Canvas/PagePrev"));
}

// Dragging the tab row's scrollbar by finger to one end and back: the arrow of that end follows.
TEST_F(Paging, TabArrowsFollowTheScrollbarDraggedByFinger) {
    Load("Dressup");
    Step();
    // Pointer events are queued at positions taken from the node's rectangle on screen, so the
    // drag starts at the centre of the bar.
    const IRect r = CanvasRect(N("Canvas/TabScroll"), &engine->GetResources());
    const int y = r.y + r.h / 2, x0 = r.x + r.w / 2;
    Input::QueuePointer(Input::Event::Kind::Down, x0, y);
    Step();
    // The finger moves far enough to reach the end, and the value must be exactly 1, not beyond
    // it.
    Input::QueuePointer(Input::Event::Kind::Move, x0 + 400, y);
    Step();
    EXPECT_EQ(C<Scrollbar>("Canvas/TabScroll")->Value(), 1.0f);
    EXPECT_FALSE(On("Canvas/TabRight"));
    EXPECT_TRUE(On("Canvas/TabLeft"));
    Input::QueuePointer(Input::Event::Kind::Move, x0 - 400, y);
    // The last move and the release are queued for the same step; both have to be handled in order
    // for the bar to end at 0.
    Input::QueuePointer(Input::Event::Kind::Up, x0 - 400, y);
    Step();
    EXPECT_EQ(C<Scrollbar>("Canvas/TabScroll")->Value(), 0.0f);
    EXPECT_TRUE(On("Canvas/TabRight"));
    EXPECT_FALSE(On("Canvas/TabLeft"));
}

// Less and More each name the bar and their partner, so that a press can update both buttons. Less
// starts greyed because the bar starts at 0. Loose has no TheOtherButton, which makes its setup
// incomplete.
constexpr const char* kScroll =
    R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
  {"name": "Row", "position": [0, 0]},
  {"name": "Bar", "position": [0, -300], "size": [600, 30], "components": [{"type": "Image"},
    {"type": "Scrollbar", "content": "Canvas/Row", "contentRange": 500, "vertical": false}]},
  {"name": "Less", "position": [-400, -500], "size": [120, 120], "components": [{"type": "Image"},
    {"type": "Button", "interactable": false, "onClick": [{"target": "Canvas/Less", "call": "ScrollButtons.Decrement"}]},
    {"type": "ScrollButtons", "Target": "Canvas/Bar", "TheOtherButton": "Canvas/More"}]},
  {"name": "More", "position": [400, -500], "size": [120, 120], "components": [{"type": "Image"},
    {"type": "Button", "onClick": [{"target": "Canvas/More", "call": "ScrollButtons.Increment"}]},
    {"type": "ScrollButtons", "Target": "Canvas/Bar", "TheOtherButton": "Canvas/Less"}]},
  {"name": "Loose", "position": [0, -800], "size": [120, 120], "components": [{"type": "Image"},
    {"type": "Button", "onClick": [{"target": "Canvas/Loose", "call": "ScrollButtons.Increment"}]},
    {"type": "ScrollButtons", "Target": "Canvas/Bar"}]}]}]})";

// The end value is compared without a tolerance, so rounding left over from ten additions must not
// remain. More has to stay usable through the ninth press and grey on the tenth.
TEST_F(Paging, TenIncrementsReachTheEndExactly) {
    LoadText(kScroll);
    Step();
    auto* bar = C<Scrollbar>("Canvas/Bar");
    for (int i = 1; i <= 10; ++i) {
        Tap("Canvas/More");
        EXPECT_TRUE(On("Canvas/Less")) << i;
        EXPECT_EQ(On("Canvas/More"), i < 10) << i;
    }
    EXPECT_EQ(bar->Value(), 1.0f);
    // Pressing past an end clamps.
    C<game::ScrollButtons>("Canvas/More")->Increment();
    EXPECT_EQ(bar->Value(), 1.0f);
    // Called directly because a greyed button would swallow the taps. Ten calls reach 0 and the
    // other two must be clamped there.
    for (int i = 0; i < 12; ++i) C<game::ScrollButtons>("Canvas/Less")->Decrement();
    EXPECT_EQ(bar->Value(), 0.0f);
    EXPECT_FALSE(On("Canvas/Less"));
    EXPECT_TRUE(On("Canvas/More"));
    EXPECT_FLOAT_EQ(N("Canvas/Row")->LocalPosition().x, 0.0f);
}

TEST_F(Paging, UnsetScrollButtonsReportAndChangeNothing) {
    LoadText(kScroll);
    Step();
    // The bar is set but the partner is missing, and that alone must stop the press before the bar
    // moves.
    Tap("Canvas/Loose");
    EXPECT_TRUE(Log::CapturedContains("Setup ScrollbarIncrementer first!"));
    EXPECT_EQ(C<Scrollbar>("Canvas/Bar")->Value(), 0.0f);
    EXPECT_TRUE(On("Canvas/Loose"));
}

TEST_F(Paging, CooldownIgnoresPressesUntilTheFrameTimesSumUp) {
    Load("Dressup");
    Step();
    game::SelectMenuScript::CurrentMenu = 9;
    // Frames of 1/8 s sum exactly: the press frame and the next three make 0.5 s.
    TapWith(kStrip + "Item2", 0.125f);
    EXPECT_EQ(Row()[9], 2);
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(C<Button>(kStrip + "Item" + std::to_string(i))->IsEnabled());
    TapWith(kStrip + "Item3", 0.125f);
    TapWith(kStrip + "Item4", 0.125f);
    // This press falls in the frame that completes the 0.5 s. It is still ignored, yet the buttons
    // are on once the frame ends, so presses are handled before the cooldown is counted down.
    TapWith(kStrip + "Item5", 0.125f);
    EXPECT_EQ(Row()[9], 2);
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(C<Button>(kStrip + "Item" + std::to_string(i))->IsEnabled());
    TapWith(kStrip + "Item6", 0.125f);
    EXPECT_EQ(Row()[9], 6);
}

TEST_F(GameTest, ZeroCooldownSwitchesOffOnlyUntilTheFrameStep) {
    LoadText(R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
      {"name": "A", "size": [100, 100], "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Group", "components": [{"type": "ButtonsCooldown", "TimeDisabled": 0, "Butoane": ["Canvas/A"]}]}]}]})");
    Step();
    auto* a = C<Button>("Canvas/A");
    // Pressed directly, without running a frame, so the switched-off state can be seen before the
    // next Step ends a cooldown of zero length.
    a->Press();
    EXPECT_FALSE(a->IsEnabled());
    Step();
    EXPECT_TRUE(a->IsEnabled());
}

}  // namespace
}  // namespace zel::test
