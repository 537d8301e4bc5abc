// The dress-up screen's hints follow the player: the first (tap a category) stays until a category tab is
// tapped, the second (tap an item) until an item is; the last follows the Next button: before Next is
// revealed (on the third category choice) it says what to do; once Next shows it points to it. Through
// the real screen file.
#include "engine/ui/Text.h"
#include "DressupTest.h"

namespace zel::game {
namespace {

const std::string kHint = "Canvas/DressupShell/Hints/Hint3";

class HintTest : public test::DressupTest {
protected:
    std::string HintText() { return C<Text>(kHint + "/Label")->GetText(); }
    bool ArrowShown() { return N(kHint + "/Arrow")->ActiveSelf(); }
    // Which of the three hint boxes is on screen (0 when none).
    int Shown() {
        for (int i = 1; i <= 3; ++i)
            if (N("Canvas/DressupShell/Hints/Hint" + std::to_string(i))->ActiveInHierarchy()) return i;
        return 0;
    }
    void Key(Input::Key k) {
        Input::QueueKey(k);
        Step();
    }
};

TEST_F(HintTest, EachHintWaitsForWhatItAsksAndKeysThatOnlyMoveTheRingDoNotAdvanceThem) {
    Load("Dressup");
    Step();
    Wait(20);
    EXPECT_EQ(Shown(), 1) << "the first hint waits for a category";
    for (int i = 0; i < 12; ++i) Key(Input::Key::Tab);
    Wait(5);
    EXPECT_EQ(Shown(), 1) << "moving the focus ring is not choosing a category";
    // An item tapped before any category does not skip the category hint.
    TapItem(2);
    Wait(5);
    EXPECT_EQ(Shown(), 1);
    TapTab(3);
    Wait(1);
    EXPECT_EQ(Shown(), 2);
    Wait(20);
    EXPECT_EQ(Shown(), 2) << "the second hint waits for an item";
    TapTab(4);
    Wait(3);
    EXPECT_EQ(Shown(), 2) << "another category is not an item";
    TapItem(5);
    Wait(1);
    EXPECT_EQ(Shown(), 3);
    Wait(20);
    EXPECT_EQ(Shown(), 3) << "the last hint stays";
}

TEST_F(HintTest, AQuickPlayerStillSeesEachHintForAMoment) {
    Load("Dressup");
    Step();
    TapTab(2);
    TapItem(1);
    Wait(1.0);
    EXPECT_EQ(Shown(), 1) << "the first hint stays its least time";
    Wait(1.5);
    EXPECT_EQ(Shown(), 2);
    Wait(2.5);
    EXPECT_EQ(Shown(), 3) << "the item was tapped already: the second moves on after its least time";
}

TEST_F(HintTest, TheLastHintSaysWhatToDoUntilNextShowsThenPointsToIt) {
    Load("Dressup");
    Step();
    // A category, then an item: the third hint.
    TapTab(1);
    TapItem(3);
    Wait(5);
    ASSERT_TRUE(N(kHint)->ActiveInHierarchy()) << "the third hint shows once a category and an item were tapped";
    ASSERT_FALSE(N("Canvas/Next")->ActiveSelf());
    const std::string before = HintText();
    EXPECT_NE(before.find("categor"), std::string::npos) << before;
    EXPECT_EQ(before.find("Next"), std::string::npos) << "no promise of a button that is not there: " << before;
    EXPECT_FALSE(ArrowShown());

    TapTab(2);
    EXPECT_EQ(HintText(), before);
    TapTab(4);  // the third choice reveals Next
    ASSERT_TRUE(N("Canvas/Next")->ActiveSelf());
    EXPECT_NE(HintText().find("Next"), std::string::npos) << HintText();
    EXPECT_TRUE(ArrowShown());
}

TEST_F(HintTest, AGirlWhoIsAlreadyDressedSeesTheHintPointToNextFromTheStart) {
    SetCells({{3, 5}});
    Load("Dressup");
    Step();
    ASSERT_TRUE(N("Canvas/Next")->ActiveSelf());
    Wait(8);
    EXPECT_NE(HintText().find("Next"), std::string::npos) << HintText();
    EXPECT_TRUE(ArrowShown());
}

}  // namespace
}  // namespace zel::game
