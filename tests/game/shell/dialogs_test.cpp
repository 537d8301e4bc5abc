// The settings, rate and quit dialogs and the outbound links, through the menu's real prefab.
#include "engine/platform/App.h"
#include "engine/backends/fake/FakeServices.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/platform/UrlOpener.h"
#include "game/services/Adcontrol.h"
#include "game/shell/CloseApp.h"
#include "game/shell/SoundManager.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

// Each case acts on the menu by taps and then reads the outcome from shared state: SoundManager's
// static volumes and links, the stored preferences, and the fakes that record advert calls, opened
// addresses and bridge calls. Most cases enter through Menu(), which passes the start screen
// first; one builds its own small scene, and one works on the links with no scene loaded. Since
// that state is static, a preference that the launch should pick up has to be stored before Menu()
// runs.
class DialogsTest : public test::GameTest {
protected:
    void Menu() {
        Load("Start");
        Wait(2.2);
        // A failed ASSERT returns from this helper only, so the calling case still runs on.
        ASSERT_EQ(world().SceneName(), "Menu");
    }
    // A tap at a fraction of the way across a slider.
    void TapSlider(const std::string& path, float t) {
        // The tap lands at mid-height; for a slider 400 wide, t = 0.3 gives x = r.x + 120. The
        // cast drops the fraction of a pixel, which is why callers compare volumes with a
        // tolerance of 0.01.
        IRect r = CanvasRect(N(path), &engine->GetResources());
        TapAt(r.x + static_cast<int>(t * static_cast<float>(r.w)), r.y + r.h / 2);
    }
    const std::string kSettings = "Canvas/MenuShell/Settings";
};

TEST_F(DialogsTest, SettingsSlidersShowTheVolumesOnceAndStoreEveryChange) {
    // Only the music volume is stored, so the effects slider has to show the default of 1.0.
    Prefs::Get().SetFloat("MusicVolume", 0.6f);
    Menu();
    Tap("Canvas/MenuShell/SettingsButton");
    Step();
    // These pointers are used again after the dialog is closed and reopened, which works because
    // closing only deactivates the node.
    Slider* effects = C<Slider>(kSettings + "/Panel/EffectsSlider");
    Slider* music = C<Slider>(kSettings + "/Panel/MusicSlider");
    EXPECT_FLOAT_EQ(effects->Value(), 1.0f);
    EXPECT_FLOAT_EQ(music->Value(), 0.6f);

    // Moving the music slider: the new volume plays at once.
    TapSlider(kSettings + "/Panel/MusicSlider", 0.3f);
    EXPECT_NEAR(SoundManager::musicSource->Volume(), 0.3f, 0.01f);
    // With the music switched off the slider still sets and stores the volume; the music stays silent.
    SoundManager::SoundOn = false;
    // Setting the flag alone is not relied on to silence the source; this call applies it.
    SoundManager::ChangeSound();
    TapSlider(kSettings + "/Panel/MusicSlider", 0.25f);
    // The chosen volume and the source's volume are separate values: 0.25 is remembered while the
    // source stays at 0.
    EXPECT_NEAR(SoundManager::MusicVolume, 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(SoundManager::musicSource->Volume(), 0.0f);
    EXPECT_NEAR(Prefs::Get().GetFloat("MusicVolume"), 0.25f, 0.01f);
    TapSlider(kSettings + "/Panel/EffectsSlider", 0.5f);
    EXPECT_NEAR(SoundManager::SoundVolume, 0.5f, 0.01f);
    EXPECT_NEAR(Prefs::Get().GetFloat("SoundVolume"), 0.5f, 0.01f);

    // Closing and reopening keeps the sliders where the player left them.
    Tap(kSettings + "/Panel/Close");
    EXPECT_FALSE(N(kSettings)->ActiveSelf());
    // Changed behind the slider's back: if reopening filled the slider again it would show 0.9
    // instead of 0.25.
    SoundManager::MusicVolume = 0.9f;
    Tap("Canvas/MenuShell/SettingsButton");
    EXPECT_NEAR(music->Value(), 0.25f, 0.01f);
}

TEST_F(DialogsTest, OpeningTheSettingsWritesNothingAndLeavesASwitchedOffMusicSilent) {
    Prefs::Get().SetFloat("MusicVolume", 0.6f);
    Menu();
    Tap("Canvas/MenuShell/Music");
    // The stored volume is 0.6, so silence here comes from the tap on Music.
    ASSERT_FLOAT_EQ(SoundManager::musicSource->Volume(), 0.0f);
    Tap("Canvas/MenuShell/SettingsButton");
    Step();
    EXPECT_FLOAT_EQ(SoundManager::musicSource->Volume(), 0.0f);
    // Nothing stored this key beforehand, so its presence would mean that filling the sliders was
    // taken for a change by the player.
    EXPECT_FALSE(Prefs::Get().HasKey("SoundVolume"));
}

TEST_F(DialogsTest, RateYesRecordsOnceAndTheDialogIsNotOfferedAgain) {
    Menu();
    FakeAds* ads = FakeAdsInstalled();
    Tap("Canvas/MenuShell/RateButton");
    Step();
    ASSERT_TRUE(N("Canvas/MenuShell/RateDialog")->ActiveSelf());
    // Counted with the dialog already open, so banners shown during the launch do not matter and
    // only the Yes tap can alter the number.
    int shows = ads->Count("ShowBanner " + Adcontrol::instace->bannerAdUnitId);
    Tap("Canvas/MenuShell/RateDialog/Panel/Yes");
    EXPECT_EQ(Prefs::Get().GetInt("RateApp"), 1);
    EXPECT_FALSE(N("Canvas/MenuShell/RateDialog")->ActiveSelf());
    EXPECT_FALSE(N("Canvas/MenuShell/RateButton")->ActiveSelf());
    EXPECT_EQ(ads->Count("ShowBanner " + Adcontrol::instace->bannerAdUnitId), shows);
    // Yes also took the player to the store page.
    EXPECT_EQ(FakeBridgeInstalled()->viewed, std::vector<std::string>{SoundManager::LinkRate});
    // The rate button is hidden by now and cannot be tapped, so Open() is called directly to show
    // that the dialog itself refuses.
    C<CloseApp>("Canvas/MenuShell/RateDialog")->Open();
    EXPECT_FALSE(N("Canvas/MenuShell/RateDialog")->ActiveSelf());
    // A later visit to the menu does not offer it either.
    Load("Menu");
    Step();
    EXPECT_FALSE(N("Canvas/MenuShell/RateButton")->ActiveSelf());
}

TEST_F(DialogsTest, YesRunsRateBeforeQuitAndNoAlwaysShowsTheBanner) {
    // One CloseApp with RateApp set lets a single Yes exercise both rating and quitting. The scene
    // brings its own Adcontrol because Menu() is not used, and No needs a banner to show.
    LoadText(R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
      {"name": "Both", "size": [1080, 1920], "components": [{"type": "CloseApp", "RateApp": true, "Yes": "./Yes", "No": "./No"}],
       "children": [{"name": "Yes", "position": [-200, 0], "size": [200, 200], "components": [{"type": "Button"}]},
                    {"name": "No", "position": [200, 0], "size": [200, 200], "components": [{"type": "Button"}]}]},
      {"name": "Ads", "components": [{"type": "Adcontrol"}]}]}]})");
    Step();
    // The fake leaves initialisation pending until this call, and the banner has to wait for it.
    FakeAdsInstalled()->FinishInit();
    Tap("Canvas/Both/No");
    EXPECT_FALSE(N("Canvas/Both")->ActiveSelf());
    EXPECT_TRUE(FakeAdsInstalled()->bannerShown);
    // No has closed the dialog, so it is switched on again by hand before Yes can be tapped.
    N("Canvas/Both")->SetActive(true);
    Step();
    Tap("Canvas/Both/Yes");
    EXPECT_EQ(Prefs::Get().GetInt("RateApp"), 1);
    EXPECT_FALSE(N("Canvas/Both")->ActiveSelf());
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(DialogsTest, TheThreeAddressesAndTheRateLinksBridgeCalls) {
    Menu();
    EXPECT_EQ(SoundManager::LinkRate, "https://store.zelvorin.example/store/apps/details?id=com.zelvorin.dressup");
    EXPECT_EQ(SoundManager::LinkMore, "https://store.zelvorin.example/store/apps/developer?id=Zelvorin%20Studio");
    EXPECT_EQ(SoundManager::LinkPolicy, "https://privacy.zelvorin.example");
    Tap("Canvas/MenuShell/SettingsButton");
    Step();
    Tap(kSettings + "/Panel/More");
    Tap(kSettings + "/Panel/Policy");
    // More and Policy go through the address opener in tap order, whereas Store goes through the
    // Android bridge and is checked separately.
    EXPECT_EQ(FakeOpenedUrls(), (std::vector<std::string>{SoundManager::LinkMore, SoundManager::LinkPolicy}));
    Tap(kSettings + "/Panel/Store");
    std::string a = SoundManager::LinkRate;
    // The whole list is compared, so an extra or reordered bridge call fails. The address and
    // action must exist before the Intent is built, and the activity must be fetched before it can
    // start that Intent.
    EXPECT_EQ(FakeBridgeInstalled()->calls,
              (std::vector<std::string>{"CallStatic android.net.Uri.parse(" + a + ")",
                                        "GetStatic android.content.Intent.ACTION_VIEW",
                                        "NewObject android.content.Intent(android.intent.action.VIEW, android.net.Uri)",
                                        std::string("GetStatic ") + kPlayerClass + ".currentActivity",
                                        "Call android.app.Activity.startActivity(android.content.Intent)"}));
    EXPECT_EQ(FakeBridgeInstalled()->viewed, std::vector<std::string>{a});
}

TEST_F(DialogsTest, HostileSettingsNeverReachTheOpenerUnsafely) {
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"developer_name", "x; rm -rf ~ #"},
        {"developer_name", "a\nb"},
        {"developer_name", "a&id=evil"},
        {"store_host", "evil.example/x?y="},
        {"store_host", "-oProxyCommand=x"},
        {"policy_address", "javascript:alert(1)"},
        {"policy_address", "file:///etc/passwd"},
        {"policy_address", "-https://x.example"},
        {"policy_address", "https://x.example/a b"},
        {"policy_address", "https://x.example/\n--help"},
        {"policy_address", "https://x.example/`id`"},
    };
    auto base = Application::Settings();
    for (auto& c : cases) {
        // Starting from the untouched copy keeps one case's value out of the next.
        auto s = base;
        s[c.key] = c.value;
        Application::SetSettings(s);
        // The links are kept as built strings, so a changed setting shows up only after they are
        // rebuilt.
        SoundManager::BuildLinks();
        FakeOpenedUrls().clear();
        Application::OpenURL(SoundManager::LinkMore);
        Application::OpenURL(SoundManager::LinkPolicy);
        // An address that was refused leaves no entry, so this loop may see two, one or none.
        for (auto& opened : FakeOpenedUrls()) {
            Status checked = CheckWebAddress(opened);
            EXPECT_TRUE(checked) << c.key << "=" << c.value << ": " << checked.error().text;
            EXPECT_EQ(opened.find_first_of(" \n\r\t`\"'<>|"), std::string::npos) << opened;
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(opened.rfind("https://", 0), 0u) << opened;
        }
        if (std::string(c.key) == "policy_address") {
            // Policy is opened last, so if it got through it is the back entry, and it must not be
            // the raw setting.
            EXPECT_TRUE(FakeOpenedUrls().empty() || FakeOpenedUrls().back() != c.value) << c.value;
        }
    }
    Application::SetSettings(base);
}

}  // namespace
}  // namespace zel::game
