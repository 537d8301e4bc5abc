// The small screen components: speech bubble and reset rule, the hint sequence, the screen shape, the
// banner strip and the version label.
#include "engine/core/Catalogue.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/backends/fake/FakeServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Animator.h"
#include "game/shell/CanvasScript.h"
#include "game/shell/Message.h"
#include "game/wardrobe/CharacterInit.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

class SmallTest : public test::GameTest {};

const char* kBubbleScene = R"({"nodes": [
  {"name": "W", "components": [{"type": "CharacterInit"}]},
  {"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
    {"name": "Reset", "size": [160, 160], "components": [{"type": "Button"}]},
    {"include": "prefabs/DressupShell.json"}]}]})";

TEST_F(SmallTest, ResetButtonShowsOnlyForAPoseOrClothingNotForDecor) {
    struct Case {
        int column, value;
        bool shown;
    };
    const Case cases[] = {{-1, 0, false}, {0, 1, true}, {3, 5, true}, {11, 2, true}, {12, 3, false}, {15, 1, false}};
    for (auto& c : cases) {
        LoadText(kBubbleScene);
        Step();
        if (c.column >= 0) CharacterInit::Current().IDP[0][c.column] = c.value;
        C<Message>("Canvas/DressupShell/Bubble")->ShowMessage();
        EXPECT_EQ(N("Canvas/Reset")->ActiveSelf(), c.shown) << "column " << c.column;
    }
}

TEST_F(SmallTest, BubbleShowsTheCurrentGirlAndPlaysItsAnimation) {
    LoadText(kBubbleScene);
    CharacterInit::CC = 3;
    Step();
    EXPECT_EQ(C<Image>("Canvas/DressupShell/Bubble")->Sprite(), "Sprites/butoane&co/norisorZod");
    EXPECT_EQ(C<Animator>("Canvas/DressupShell/Bubble")->Current(), "Text");
    // What she says is written over the empty bubble, in her own ink, and read in the language shown.
    Text* line = C<Text>("Canvas/DressupShell/Bubble/Line");
    EXPECT_EQ(line->GetText(), "Let's make today a fashion party!");
    EXPECT_NE(line->color, C<Text>("Canvas/DressupShell/Hints/Hint1/Label")->color);
    Language::Show("fr");
    EXPECT_EQ(line->GetText(), "Faisons d'aujourd'hui une fête de la mode\u00a0!");
    Language::Show("en");
    CharacterInit::CC = 0;
    C<Message>("Canvas/DressupShell/Bubble")->ShowMessage();
    EXPECT_EQ(line->GetText(), "Hi! Let's find a dazzling look!");
}

TEST_F(SmallTest, HintsFollowEachOtherOnThePlayersStepsAfterTheirLeastTimeAndTheClosingPause) {
    // The hints with a category tab and an item button where the dress-up screen has them.
    LoadText(R"({"nodes": [
      {"name": "W", "components": [{"type": "CharacterInit"}]},
      {"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
        {"name": "Reset", "size": [160, 160], "components": [{"type": "Button"}]},
        {"name": "TabView", "position": [-300, 0], "children": [{"name": "Tabs", "children": [
          {"name": "Tab1", "size": [160, 160], "components": [{"type": "Button"}]}]}]},
        {"name": "ItemPanel", "position": [300, 0], "children": [{"name": "StripBox", "children": [{"name": "Strip", "children": [
          {"name": "Item1", "size": [160, 160], "components": [{"type": "Button"}]}]}]}]},
        {"include": "prefabs/DressupShell.json"}]}]})");
    Step();  // the scene starts here, at 1/24 s
    auto shown = [&](int i) { return N("Canvas/DressupShell/Hints/Hint" + std::to_string(i))->ActiveSelf(); };
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    Wait(10.0);
    EXPECT_TRUE(shown(1)) << "no category chosen yet";
    Tap("Canvas/TabView/Tabs/Tab1");
    EXPECT_EQ(C<Animator>("Canvas/DressupShell/Hints/Hint1")->Current(), "TextClose");
    Wait(0.7);
    EXPECT_TRUE(shown(1));
    Wait(0.15);  // the closing pause of 0.8 s
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));
    // An item at once: the second hint still stays its least time (Timer, 1.5 s), then closes.
    Tap("Canvas/ItemPanel/StripBox/Strip/Item1");
    Wait(1.2);
    EXPECT_TRUE(shown(2));
    EXPECT_NE(C<Animator>("Canvas/DressupShell/Hints/Hint2")->Current(), "TextClose");
    Wait(0.4);
    EXPECT_EQ(C<Animator>("Canvas/DressupShell/Hints/Hint2")->Current(), "TextClose");
    Wait(0.85);
    EXPECT_FALSE(shown(2));
    EXPECT_TRUE(shown(3));
    Wait(20);
    EXPECT_TRUE(shown(3));
}

TEST_F(SmallTest, ScreenShapeClasses) {
    struct Case {
        int w, h;
        AspectRatios want;
    };
    const Case cases[] = {{1080, 1920, AspectRatios::Normal},
                          {540, 960, AspectRatios::Normal},
                          {1080, 2340, AspectRatios::High},
                          {1536, 2048, AspectRatios::Wide}};
    for (auto& c : cases) {
        Screen::windowWidth = c.w;
        Screen::windowHeight = c.h;
        Load("Start");
        EXPECT_EQ(CanvasScript::AspectRatio, c.want) << c.w << "x" << c.h;
    }
}

TEST_F(SmallTest, BannerStripFollowsTheBanner) {
    Load("Start");
    Step();
    FakeAds* ads = FakeAdsInstalled();
    EXPECT_FALSE(CanvasScript::showGui);
    ads->FinishInit();
    ads->FireBannerLoaded(Application::Setting("banner_ad_unit"));
    Step();
    EXPECT_TRUE(CanvasScript::showGui);
    EXPECT_FLOAT_EQ(CanvasScript::BannerHeight, 150.0f);
    bool drawn = false;
    for (auto& item : engine->LastGui().Items())
        if (item.sprite == "Sprites/ui/banner-bg") drawn = item.rect == IRect{0, 1920 - 150, 1080, 150};
    EXPECT_TRUE(drawn);
    Back();  // the quit dialog hides the banner, and the strip goes with it
    Step();
    EXPECT_FALSE(CanvasScript::showGui);
    EXPECT_FLOAT_EQ(CanvasScript::BannerHeight, 0.0f);
}

TEST_F(SmallTest, StripWithoutAPictureLogsOnlyWhileShown) {
    LoadText(R"({"nodes": [{"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "CanvasScript"}]}]})");
    Step(3);
    EXPECT_FALSE(Log::CapturedContains("Assign a Texture in the inspector."));
    FakeAdsInstalled()->bannerCreated = FakeAdsInstalled()->bannerShown = true;
    Step();
    EXPECT_TRUE(Log::CapturedContains("Assign a Texture in the inspector."));
}

TEST_F(SmallTest, VersionLabelInDebugAndRelease) {
    const char* scene = R"({"nodes": [{"name": "V", "components": [{"type": "Text"}, {"type": "VersionUpdate"}]}]})";
    bool debug = Application::IsDebugBuild();
    Application::SetDebugBuild(true);
    LoadText(scene);
    Step();
    EXPECT_EQ(C<Text>("V")->GetText(), "V:" + Application::Version());
    EXPECT_TRUE(N("V")->ActiveSelf());
    Application::SetDebugBuild(false);
    LoadText(scene);
    Step();
    EXPECT_FALSE(N("V")->ActiveSelf());
    EXPECT_EQ(C<Text>("V")->GetText(), "");
    Application::SetDebugBuild(debug);
}

}  // namespace
}  // namespace zel::game
