// The dress-up screen's last hint follows the Next button: before Next is revealed (on the third category
// choice) it says what to do; once Next shows it points to it. Through the real screen file.
#include "engine/ui/Text.h"
#include "DressupTest.h"

namespace zel::game {
namespace {

const std::string kHint = "Canvas/DressupShell/Hints/Hint3";

class HintTest : public test::DressupTest {
protected:
    std::string HintText() { return C<Text>(kHint + "/Label")->GetText(); }
    bool ArrowShown() { return N(kHint + "/Arrow")->ActiveSelf(); }
};

TEST_F(HintTest, TheLastHintSaysWhatToDoUntilNextShowsThenPointsToIt) {
    Load("Dressup");
    Step();
    Wait(8);
    ASSERT_TRUE(N(kHint)->ActiveInHierarchy()) << "the third hint shows about eight seconds in";
    ASSERT_FALSE(N("Canvas/Next")->ActiveSelf());
    const std::string before = HintText();
    EXPECT_NE(before.find("categor"), std::string::npos) << before;
    EXPECT_EQ(before.find("Next"), std::string::npos) << "no promise of a button that is not there: " << before;
    EXPECT_FALSE(ArrowShown());

    TapTab(2);
    TapTab(3);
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
