// The ad controller against the scripted ad service: start-up order, the retry delays, the banner shown
// on every loaded event, the next interstitial after a closed one, and `instace` never left dangling.
#include "engine/platform/App.h"
#include "engine/backends/fake/FakeServices.h"
#include "game/services/Adcontrol.h"
#include "game/services/PushManager.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

// The ids "B" and "I" are what the tests match in the fake's recorded calls, such as
// "LoadInterstitial I".
const char* kScene = R"({"nodes": [
  {"name": "Ads", "components": [{"type": "Adcontrol", "bannerAdUnitId": "B", "interstitialAdUnitId": "I"}]}]})";

class AdcontrolTest : public test::GameTest {
protected:
    // One Step lets the controller ask for the service's start, which then stays pending: each
    // test calls FinishInit itself when it needs the banner and the first interstitial load.
    void SetUp() override {
        GameTest::SetUp();
        ads = FakeAdsInstalled();
        LoadText(kScene);
        Step();
    }
    FakeAds* ads = nullptr;
};

TEST_F(AdcontrolTest, StartsTheServiceThenCreatesTheBannerAndLoadsAnInterstitial) {
    // Comparing the whole list also proves that no ad is requested before the service reports it
    // is ready.
    ASSERT_EQ(ads->calls, std::vector<std::string>{"InitializeSdk"});
    ads->FinishInit();
    EXPECT_EQ(ads->calls,
              (std::vector<std::string>{"InitializeSdk", "CreateBanner B BottomCenter", "LoadInterstitial I"}));
    EXPECT_EQ(Adcontrol::instace, C<Adcontrol>("Ads"));
}

TEST_F(AdcontrolTest, FailedLoadsRetryAfterGrowingDelaysCappedAtSixtyFourSecondsAndResetAfterASuccess) {
    ads->FinishInit();
    // Checks both sides of the delay: for 2 s it looks at 1.9 s, when nothing may have been sent,
    // and again at 2.05 s, when exactly one more load must have gone out. Counting from `before`
    // lets it be called repeatedly in one test.
    auto expectRetryAfter = [&](double delay) {
        int before = ads->Count("LoadInterstitial I");
        ads->FireInterstitialLoadFailed("I");
        Wait(delay - 0.1);
        EXPECT_EQ(ads->Count("LoadInterstitial I"), before) << "too early for a " << delay << " s retry";
        Wait(0.15);
        EXPECT_EQ(ads->Count("LoadInterstitial I"), before + 1) << "no retry after " << delay << " s";
    };
    // The delay doubles with each failure in a row and stops at 64 s from the sixth on, while the
    // attempt counter keeps rising, to 8 here.
    for (double d : {2, 4, 8, 16, 32, 64, 64, 64}) expectRetryAfter(d);
    EXPECT_EQ(C<Adcontrol>("Ads")->RetryAttempt(), 8);
    ads->FireInterstitialLoaded("I");
    EXPECT_EQ(C<Adcontrol>("Ads")->RetryAttempt(), 0);
    expectRetryAfter(2);
}

TEST_F(AdcontrolTest, ClosingOrFailingToShowAnInterstitialLoadsTheNextAtOnce) {
    ads->FinishInit();
    ads->FireInterstitialLoaded("I");
    ads->interstitialReady = true;
    Adcontrol::instace->showAd();
    EXPECT_EQ(ads->Count("ShowInterstitial I"), 1);
    ads->FireInterstitialHidden("I");
    // The first load came from FinishInit. With no Wait in between, a load put off by a retry
    // delay would not be counted here.
    EXPECT_EQ(ads->Count("LoadInterstitial I"), 2);
    ads->FireInterstitialDisplayFailed("I");
    EXPECT_EQ(ads->Count("LoadInterstitial I"), 3);
    EXPECT_EQ(C<Adcontrol>("Ads")->RetryAttempt(), 0);
}

TEST_F(AdcontrolTest, ShowAdWithoutAReadyInterstitialDoesNothing) {
    ads->FinishInit();
    ads->interstitialReady = false;
    Adcontrol::instace->showAd();
    EXPECT_EQ(ads->Count("ShowInterstitial I"), 0);
}

TEST_F(AdcontrolTest, EveryBannerLoadedEventShowsTheBannerEvenAfterAHide) {
    ads->FinishInit();
    ads->FireBannerLoaded("B");
    EXPECT_TRUE(ads->bannerShown);
    Adcontrol::HideBannerIfAny();
    EXPECT_FALSE(ads->bannerShown);
    ads->FireBannerLoaded("B");
    EXPECT_TRUE(ads->bannerShown);
    EXPECT_EQ(ads->Count("ShowBanner B"), 2);
}

TEST_F(AdcontrolTest, ALaterCopyTakesOverAndHandsBackWhenItsScreenGoes) {
    ads->FinishInit();
    Adcontrol* first = Adcontrol::instace;
    // Keeps the first controller alive through the next scene loads; otherwise it would go with
    // its scene and the copy would have nobody to hand back to.
    world().DontDestroyOnLoad(N("Ads"));
    LoadText(R"({"nodes": [{"name": "Copy", "components": [{"type": "Adcontrol"}]}]})");
    Step();
    Adcontrol* copy = Adcontrol::instace;
    EXPECT_NE(copy, first);
    LoadText(R"({"nodes": []})");
    Step();
    EXPECT_EQ(Adcontrol::instace, first);
    // The gone copy's handlers are gone too: a failure schedules exactly one retry.
    int before = ads->Count("LoadInterstitial I");
    ads->FireInterstitialLoadFailed("I");
    // No load has failed before in this test, so the first delay of 2 s applies and 2.1 s is just
    // past it.
    Wait(2.1);
    EXPECT_EQ(ads->Count("LoadInterstitial I"), before + 1);
    N("Ads")->Destroy();
    Step();
    EXPECT_EQ(Adcontrol::instace, nullptr);
}

TEST_F(AdcontrolTest, UnitIdsLeftAtThePlaceholdersComeFromTheSettings) {
    // This scene replaces the one from SetUp, so `instace` is now the controller that was given no
    // ids.
    LoadText(R"({"nodes": [{"name": "Ads2", "components": [{"type": "Adcontrol"}]}]})");
    EXPECT_EQ(Adcontrol::instace->bannerAdUnitId, Application::Setting("banner_ad_unit"));
    EXPECT_EQ(Adcontrol::instace->interstitialAdUnitId, Application::Setting("interstitial_ad_unit"));
}

TEST_F(AdcontrolTest, PushStartsWithTheAppIdOfTheSceneOrTheSettings) {
    LoadText(R"({"nodes": [{"name": "P1", "components": [{"type": "PushManager", "pushAppId": "app-1"}]},
                            {"name": "P2", "components": [{"type": "PushManager"}]}]})");
    Step();
    // The exact list shows one start per component, in scene order: P1 keeps its own id and P2
    // falls back to the setting.
    EXPECT_EQ(FakePushInstalled()->inits, (std::vector<std::string>{"app-1", Application::Setting("push_app_id")}));
}

}  // namespace
}  // namespace zel::game
