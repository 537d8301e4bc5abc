// Scene transitions: the overlay's log line, advert request, slider steps and the load by build index;
// the start screen's two seconds and its load by name.
#include "engine/core/Log.h"
#include "engine/backends/fake/FakeServices.h"
#include "game/services/Adcontrol.h"
#include "game/shell/Tranzition.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

std::string Scene(bool playAdd, bool withAds) {
    std::string s = R"({"nodes": [)";
    if (withAds) s += R"({"name": "Ads", "components": [{"type": "Adcontrol"}]},)";
    s += R"({"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
      {"name": "Go", "size": [200, 200], "components": [{"type": "Button", "onClick": [
         {"target": "Canvas/Transition", "call": "Tranzition.LoadNextScene", "arg": 5}]}]},
      {"include": "prefabs/Transition.json", "components": [{"type": "Tranzition", "PlayAdd": )" +
         std::string(playAdd ? "true" : "false") + R"(}]}]}]})";
    return s;
}

class TransitionTest : public test::GameTest {};

TEST_F(TransitionTest, OverlayShowsLogsStepsTheSliderForHalfASecondThenLoadsByIndex) {
    LoadText(Scene(false, false));
    Step();
    EXPECT_FALSE(N("Canvas/Transition")->ActiveSelf());
    Tap("Canvas/Go");
    EXPECT_TRUE(N("Canvas/Transition")->ActiveSelf());
    EXPECT_TRUE(Log::CapturedContains("LoadAsync False"));
    Wait(0.4);
    EXPECT_EQ(world().SceneName(), "Test");
    Wait(0.3);
    EXPECT_EQ(world().SceneName(), "Sample");
}

TEST_F(TransitionTest, ATargetThatDoesNotLoadTakesTheOverlayAwayAgain) {
    LoadText(Scene(false, false));
    Step();
    C<Tranzition>("Canvas/Transition")->LoadNextScene(99);
    Wait(1.0);
    EXPECT_EQ(world().SceneName(), "Test");
    EXPECT_FALSE(N("Canvas/Transition")->ActiveSelf()) << "the player is not left behind the overlay";
    EXPECT_TRUE(Log::CapturedContains("no scene with build index 99"));
    // The way on still works.
    Tap("Canvas/Go");
    Wait(0.7);
    EXPECT_EQ(world().SceneName(), "Sample");
}

TEST_F(TransitionTest, SliderGainsTwelveOrThirteenStepsAtTwentyFourFramesPerSecond) {
    LoadText(Scene(false, false));
    Step();
    Slider* s = C<Slider>("Canvas/Transition/Progress");
    Tap("Canvas/Go");
    int frames = 1;
    while (!world().SceneLoadPending() && frames < 40) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(world().SceneLoadPending());
    EXPECT_GE(s->Value(), 0.599f);
    EXPECT_LE(s->Value(), 0.651f);
    EXPECT_NEAR(frames, 13, 1);
}

TEST_F(TransitionTest, AFirstFrameOfHalfASecondOrMoreGivesOneStepAndLoadsOnTheNextFrame) {
    LoadText(Scene(false, false));
    Step();
    Slider* s = C<Slider>("Canvas/Transition/Progress");
    Input::QueueTap(540, 960);
    Step(1, 0.6f);
    EXPECT_FLOAT_EQ(s->Value(), 0.05f);
    EXPECT_FALSE(world().SceneLoadPending());
    Step(1, 0.6f);
    EXPECT_TRUE(world().SceneLoadPending());
    EXPECT_FLOAT_EQ(s->Value(), 0.05f);
}

TEST_F(TransitionTest, PlayAddAsksForAReadyInterstitialOnlyAndCanShowAddTurnsItOff) {
    LoadText(Scene(true, true));
    Step();
    FakeAds* ads = FakeAdsInstalled();
    ads->interstitialReady = true;
    Tap("Canvas/Go");
    EXPECT_TRUE(Log::CapturedContains("LoadAsync True"));
    EXPECT_EQ(ads->Count("ShowInterstitial " + Adcontrol::instace->interstitialAdUnitId), 1);
    // The player closes the advert: nothing under it can be tapped while it shows.
    ads->FireInterstitialHidden(ads->interstitialShown);

    LoadText(Scene(true, true));
    Step();
    ads->calls.clear();
    ads->interstitialReady = true;
    C<Tranzition>("Canvas/Transition")->CanShowAdd(false);
    Tap("Canvas/Go");
    EXPECT_EQ(ads->calls.size(), 0u);
    Wait(0.7);
    EXPECT_EQ(world().SceneName(), "Sample");
}

TEST_F(TransitionTest, NoControllerOrNoReadyAdvertStillChangesTheScene) {
    for (bool withAds : {false, true}) {
        LoadText(Scene(true, withAds));
        Step();
        FakeAdsInstalled()->interstitialReady = false;
        FakeAdsInstalled()->calls.clear();
        Tap("Canvas/Go");
        EXPECT_EQ(FakeAdsInstalled()->Count("ShowInterstitial interstitial_ad_unit"), 0);
        Wait(0.7);
        EXPECT_EQ(world().SceneName(), "Sample") << "with a controller: " << withAds;
    }
}

TEST_F(TransitionTest, StartScreenLoadsTheMenuByNameAfterTwoSeconds) {
    Load("Start");
    Wait(1.9);
    EXPECT_EQ(world().SceneName(), "Start");
    Wait(0.25);
    EXPECT_EQ(world().SceneName(), "Menu");
    EXPECT_EQ(TranzitionOutNew::NameScene, "Menu");
    // The name is what counts: a splash naming a scene off the build order's next index still reaches it.
    LoadText(R"({"nodes": [{"name": "S", "components": [{"type": "TranzitionOutNew", "SceneName": "Sample"}]}]})");
    Wait(2.1);
    EXPECT_EQ(world().SceneName(), "Sample");
}

}  // namespace
}  // namespace zel::game
