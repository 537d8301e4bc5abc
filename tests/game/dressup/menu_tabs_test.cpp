// Category tabs, item strip pictures and highlight frames, and the reveal of the Next button.
#include "DressupTest.h"

namespace zel::test {
namespace {

// Fixture for the full dress-up screen. The selected category and the choice count are static
// members of SelectMenuScript, so a test reads them without finding the menu node, and they
// outlive a screen that is loaded again.
class Tabs : public DressupTest {
protected:
    void Open() {
        Load("Dressup");
        Step();
    }
    bool NextShown() { return N("Canvas/Next")->ActiveSelf(); }
};

// Cells are column to value in row 0 of the current girl's record. A pose in column 0 does not
// count as being dressed, while a value in column 9, 12 or 15 shows Next from the start.
TEST_F(Tabs, NextButtonRevealRules) {
    struct {
        const char* name;
        std::map<int, int> cells;
        bool atStart;
    } cases[] = {{"fresh", {}, false},
                 {"pose only", {{0, 2}}, false},
                 {"walls from a photo shoot", {{12, 3}}, true},
                 {"confetti", {{15, 1}}, true},
                 {"shoes", {{9, 2}}, true}};
    for (auto& c : cases) {
        // SetCells writes just the columns it is given, so without this reset the walls of the
        // third case would still be there in the fourth and would show Next by themselves.
        game::CharacterInit::ResetChar(0);
        SetCells(c.cells);
        Open();
        EXPECT_EQ(NextShown(), c.atStart) << c.name;
        // With Next already showing, the taps below would prove nothing. In the other cases the
        // count goes 1, 2 with Next hidden, then 3 reveals it, and a fourth choice leaves it
        // there.
        if (c.atStart) continue;
        // The third choice reveals it, also when it is the same tab three times.
        Tap("Canvas/TabView/Tabs/Tab2");
        Tap("Canvas/TabView/Tabs/Tab2");
        EXPECT_FALSE(NextShown()) << c.name;
        Tap("Canvas/TabView/Tabs/Tab2");
        EXPECT_TRUE(NextShown()) << c.name;
        Tap("Canvas/TabView/Tabs/Tab1");
        EXPECT_TRUE(NextShown()) << c.name;
    }
}

// The two taps leave category 4 selected and two choices counted. Opening the screen again has to
// put the statics back to 1 and 0, otherwise the new visit would need fewer choices to reveal
// Next.
TEST_F(Tabs, EveryVisitStartsAtTheFirstCategoryWithACountFromZero) {
    Open();
    Tap("Canvas/TabView/Tabs/Tab3");
    Tap("Canvas/TabView/Tabs/Tab4");
    EXPECT_EQ(game::SelectMenuScript::CurrentMenu, 4);
    Open();
    EXPECT_EQ(game::SelectMenuScript::CurrentMenu, 1);
    EXPECT_EQ(game::SelectMenuScript::Nr, 0);
}

TEST_F(Tabs, ChoosingATabSwapsPicturesAndRedrawsTheStrip) {
    // Column 3, value 4: dress 4 is worn. The same number picks the tab, the thumbnail and the
    // frame that lights.
    SetCells({{3, 4}});
    Open();
    TapTab(3);
    EXPECT_EQ(game::SelectMenuScript::CurrentMenu, 3);
    // Tab 1 was the selected one on opening, so it must go back to its off picture when tab 3
    // takes over.
    EXPECT_EQ(C<Image>("Canvas/TabView/Tabs/Tab1")->Sprite(), "Sprites/ui/tabs/tab1-off");
    EXPECT_EQ(C<Image>("Canvas/TabView/Tabs/Tab3")->Sprite(), "Sprites/ui/tabs/tab3-on");
    for (int i = 1; i <= 12; ++i) {
        // The item node's own image is the highlight frame, and its Picture child holds the
        // thumbnail, so the two are checked separately.
        EXPECT_EQ(C<Image>(kStrip + "Item" + std::to_string(i) + "/Picture")->Sprite(),
                  "Sprites/PREZENTARE ELEMENTE/B-rochie" + std::to_string(i));
        EXPECT_EQ(C<Image>(kStrip + "Item" + std::to_string(i))->IsEnabled(), i == 4) << i;
    }
    // The selected tab again: still selected, strip redrawn.
    TapTab(3);
    EXPECT_EQ(C<Image>("Canvas/TabView/Tabs/Tab3")->Sprite(), "Sprites/ui/tabs/tab3-on");
}

// Item 12 is the end of the range and lies on the strip's second page. The frames are read by
// path, so the test needs no paging. TapTab scrolls the tab row first, because tab 10 is beyond
// the first six.
TEST_F(Tabs, BagTwelveWornLightsOnlyTheLastFrame) {
    SetCells({{10, 12}});
    Open();
    TapTab(10);
    EXPECT_EQ(C<Image>("Canvas/TabView/Tabs/Tab10")->Sprite(), "Sprites/ui/tabs/tab10-on");
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(C<Image>(kStrip + "Item" + std::to_string(i) + "/Picture")->Sprite(),
                  "Sprites/PREZENTARE ELEMENTE/B-poseta" + std::to_string(i));
        EXPECT_EQ(C<Image>(kStrip + "Item" + std::to_string(i))->IsEnabled(), i == 12) << i;
    }
    // A category in which nothing is worn: every frame off.
    TapTab(11);
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(C<Image>(kStrip + "Item" + std::to_string(i))->IsEnabled()) << i;
}

// Two categories have something worn, but no tab is tapped. The strip opens on category 1, so
// frame 3 (the hairstyle) lights and frame 7 (the dress) stays dark.
TEST_F(Tabs, StartLightsTheWornHairstyleFrame) {
    SetCells({{1, 3}, {3, 7}});
    Open();
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(C<Image>(kStrip + "Item" + std::to_string(i))->IsEnabled(), i == 3) << i;
}

// A small menu of three tabs over a strip of three items in a container, to see positions and IdFunction.
std::string MiniMenu(int idFunction) {
    // The repeats number their nodes from 1: Tab1 to Tab3 and Item1 to Item3. Box and Strip start
    // away from height 0, the frames start disabled and the pictures start as "keep1" to "keep3",
    // so a move or a redraw by the menu can be told from no action.
    return R"({"nodes": [
  {"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
    {"name": "Tabs", "position": [0, 600], "components": [{"type": "SelectMenuScript",
       "NumeButoane": ["t1", "t2", "t3"], "TerminatieOn": "+", "TerminatieOff": "-",
       "Chenar": "Canvas/Box/Strip", "IdFunction": )" +
           std::to_string(idFunction) + R"(, "ButtonNext": "Canvas/Go"}], "children": [
      {"name": "Tab{i}", "repeat": 3, "position": [-200, 0], "step": [200, 0], "size": [120, 120], "components": [
        {"type": "Image", "sprite": "t{i}-"},
        {"type": "Button", "onClick": [{"target": "Canvas/Tabs", "call": "SelectMenuScript.ChangeSelected", "arg": "{i}"}]}]}]},
    {"name": "Go", "active": false, "position": [400, 800], "size": [100, 100], "components": [{"type": "Image"}]},
    {"name": "Box", "position": [30, -300], "children": [
      {"name": "Strip", "position": [-40, 75], "children": [
        {"name": "Item{i}", "repeat": 3, "position": [-200, 0], "step": [200, 0], "size": [150, 150], "components": [
          {"type": "Image", "enabled": false}], "children": [
          {"name": "Slot", "components": [{"type": "Image"}]},
          {"name": "Picture", "components": [{"type": "Image", "sprite": "keep{i}"}]}]}]}]}]}]})";
}

TEST_F(DressupTest, CategoryChangeMovesStripAndContainerToTheirRowStart) {
    SetCells({{2, 2}});
    LoadText(MiniMenu(1));
    Step();
    Tap("Canvas/Tabs/Tab2");
    // Just the height is cleared: the container goes from (30, -300) to (30, 0) and the strip from
    // (-40, 75) to (-40, 0). Their x offsets stay.
    EXPECT_EQ(N("Canvas/Box")->LocalPosition(), (Vec3{30, 0, 0}));
    EXPECT_EQ(N("Canvas/Box/Strip")->LocalPosition(), (Vec3{-40, 0, 0}));
    EXPECT_EQ(C<Image>("Canvas/Box/Strip/Item2/Picture")->Sprite(), "Sprites/PREZENTARE ELEMENTE/B-colier2");
    EXPECT_TRUE(C<Image>("Canvas/Box/Strip/Item2")->IsEnabled());
    EXPECT_EQ(C<Image>("Canvas/Tabs/Tab1")->Sprite(), "t1-");
    // A tab's picture is its entry in NumeButoane followed by the on or off ending: "t2" and "+"
    // give "t2+".
    EXPECT_EQ(C<Image>("Canvas/Tabs/Tab2")->Sprite(), "t2+");
}

TEST_F(DressupTest, MenuWithOtherIdFunctionOnlySwapsTabs) {
    // Item 2 is worn here as well, so a redraw of the strip would light its frame. The frame
    // staying off and the picture staying "keep2" show that the strip was left alone, though the
    // category did change to 2.
    SetCells({{2, 2}});
    LoadText(MiniMenu(0));
    Step();
    Tap("Canvas/Tabs/Tab2");
    EXPECT_EQ(game::SelectMenuScript::CurrentMenu, 2);
    EXPECT_EQ(C<Image>("Canvas/Tabs/Tab2")->Sprite(), "t2+");
    EXPECT_EQ(N("Canvas/Box")->LocalPosition(), (Vec3{30, -300, 0}));
    EXPECT_EQ(N("Canvas/Box/Strip")->LocalPosition(), (Vec3{-40, 75, 0}));
    EXPECT_EQ(C<Image>("Canvas/Box/Strip/Item2/Picture")->Sprite(), "keep2");
    EXPECT_FALSE(C<Image>("Canvas/Box/Strip/Item2")->IsEnabled());
}

TEST_F(DressupTest, TabNumberOutsideTheCategoriesIsRefused) {
    LoadText(MiniMenu(1));
    Step();
    // Called directly, since this menu has no button that passes 12. A refused number leaves the
    // current category at 1 and writes a message to the log.
    C<game::SelectMenuScript>("Canvas/Tabs")->ChangeSelected(12);
    EXPECT_EQ(game::SelectMenuScript::CurrentMenu, 1);
    EXPECT_TRUE(Log::CapturedContains("ChangeSelected: no clothing category 12"));
}

}  // namespace
}  // namespace zel::test
