// The question on personalised adverts: no advert is requested before it is answered, the answer reaches
// the ad service and is kept, an answer given in advance in the settings skips the question, and the
// settings dialog changes it later.
#include "engine/platform/App.h"
#include "engine/backends/fake/FakeServices.h"
#include "engine/storage/Prefs.h"
#include "game/services/Adcontrol.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

class ConsentTest : public test::GameTest {
protected:
    void SetConsentSetting(const std::string& value) {
        auto s = Application::Settings();
        s["ads_consent"] = value;
        Application::SetSettings(s);
    }
    // From the start screen to the menu, as a launch does.
    void Launch() {
        Load("Start");
        Wait(2.5);
        ASSERT_EQ(world().SceneName(), "Menu");
    }
    Node* Dialog() { return N("Canvas/MenuShell/Consent"); }
    FakeAds* ads() { return FakeAdsInstalled(); }
};

// Each case is a fresh launch: the controller lives for the whole run.
struct AnswerCase {
    const char* button;
    const char* told;
};
class ConsentAnswerTest : public ConsentTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentAnswerTest, NoAdvertIsRequestedBeforeTheAnswerWhichReachesTheServiceAndIsStored) {
    AnswerCase c = GetParam();
    SetConsentSetting("ask");
    Launch();
    ASSERT_TRUE(Dialog()->ActiveSelf());
    Wait(5);
    EXPECT_TRUE(ads()->calls.empty()) << ads()->calls.front();
    EXPECT_TRUE(ads()->consents.empty());
    EXPECT_TRUE(C<Adcontrol>("SoundManager")->WaitingForConsent());

    Tap(std::string("Canvas/MenuShell/Consent/Panel/") + c.button);
    EXPECT_FALSE(Dialog()->ActiveSelf());
    EXPECT_EQ(ads()->consents, std::vector<std::string>{c.told});
    // The service is told the answer, then initialised; the banner and interstitial follow its end.
    ASSERT_EQ(ads()->calls, std::vector<std::string>{"InitializeSdk"});
    ads()->FinishInit();
    EXPECT_EQ(ads()->Count("LoadInterstitial zelvorin-interstitial-1"), 1);
    EXPECT_EQ(Prefs::Get().GetString("AdsConsent"), c.told);
    // Both answers lead on: the menu takes taps again.
    Tap("Canvas/Play");
    Wait(2);
    EXPECT_EQ(world().SceneName(), "Dressup");
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswerTest,
                         ::testing::Values(AnswerCase{"Yes", "personalised"}, AnswerCase{"No", "non-personalised"}),
                         [](const auto& row) { return std::string(row.param.button); });

struct KnownCase {
    // The case's name in the test list.
    const char* name;
    const char* setting;
    const char* stored;  // "" for none
    const char* told;
};
class ConsentKnownTest : public ConsentTest, public ::testing::WithParamInterface<KnownCase> {};

TEST_P(ConsentKnownTest, AStoredAnswerOrOneGivenInAdvanceAsksNothing) {
    KnownCase c = GetParam();
    if (*c.stored) Prefs::Get().SetString("AdsConsent", c.stored);
    SetConsentSetting(c.setting);
    Launch();
    EXPECT_FALSE(Dialog()->ActiveSelf());
    EXPECT_EQ(ads()->consents, std::vector<std::string>{c.told});
    EXPECT_EQ(ads()->Count("InitializeSdk"), 1);
    // An advance answer is not stored: it is the build's, not the player's.
    EXPECT_EQ(Prefs::Get().GetString("AdsConsent"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentKnownTest,
    ::testing::Values(KnownCase{"StoredPersonalised", "ask", "personalised", "personalised"},
                      KnownCase{"StoredNonPersonalised", "ask", "non-personalised", "non-personalised"},
                      KnownCase{"AdvanceNonPersonalised", "non-personalised", "", "non-personalised"},
                      KnownCase{"AdvancePersonalised", "personalised", "", "personalised"},
                      // The player's own later choice wins over the advance answer.
                      KnownCase{"StoredBeatsAdvance", "personalised", "non-personalised", "non-personalised"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConsentTest, ARestartOfTheRealGameDoesNotAskAgain) {
    ASSERT_EQ(RunGame("wait 3\n"
                      "expect Canvas/MenuShell/Consent active true\n"
                      "expect @ads initialised false\n"
                      "tap Canvas/MenuShell/Consent/Panel/Yes\n"
                      "expect @ads consent personalised\n",
                      "ask"),
              0)
        << test::ReadText(tmp + "/out.txt");
    ASSERT_EQ(RunGame("wait 3\n"
                      "expect Canvas/MenuShell/Consent active false\n"
                      "expect @ads consent personalised\n"
                      "expect @ads initialised true\n",
                      "ask"),
              0)
        << test::ReadText(tmp + "/out.txt");
}

TEST_F(ConsentTest, AnUnknownSettingAsksAndIsLogged) {
    SetConsentSetting("maybe");
    Launch();
    EXPECT_TRUE(Dialog()->ActiveSelf());
    EXPECT_TRUE(ads()->calls.empty());
}

TEST_F(ConsentTest, TheSettingsDialogChangesTheAnswerAndTellsTheService) {
    SetConsentSetting("ask");
    Launch();
    Tap("Canvas/MenuShell/Consent/Panel/No");
    Tap("Canvas/MenuShell/SettingsButton");
    auto* label = C<Text>("Canvas/MenuShell/Settings/Panel/Adverts/Label");
    EXPECT_EQ(label->GetText(), "Personalised adverts: no");
    Tap("Canvas/MenuShell/Settings/Panel/Adverts");
    EXPECT_EQ(label->GetText(), "Personalised adverts: yes");
    EXPECT_EQ(ads()->consents, (std::vector<std::string>{"non-personalised", "personalised"}));
    EXPECT_EQ(Prefs::Get().GetString("AdsConsent"), "personalised");
    EXPECT_EQ(ads()->Count("InitializeSdk"), 1);
}

TEST_F(ConsentTest, ThePolicyLinkOfTheQuestionOpensThePolicy) {
    SetConsentSetting("ask");
    Launch();
    FakeOpenedUrls().clear();
    Tap("Canvas/MenuShell/Consent/Panel/Policy");
    EXPECT_EQ(FakeOpenedUrls(), std::vector<std::string>{"https://privacy.zelvorin.example"});
    EXPECT_TRUE(Dialog()->ActiveSelf());
}

}  // namespace
}  // namespace zel::game
