// The music and the full-screen advert through the real screens, as a player meets them: music switched
// off stays off through the photo shoot and the music slider; an advert between screens holds the music,
// closes on Back without the quit dialog, and lets no tap reach the game beneath it.
#include "engine/backends/fake/FakeServices.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/services/Adcontrol.h"
#include "game/shell/SoundManager.h"
#include "game/wardrobe/CharacterInit.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

const std::string kQuitDialog = "Canvas/Background/MenuClose/Dialog";

class MusicAdvertTest : public test::GameTest {
protected:
    AudioSource* Music() { return SoundManager::musicSource; }
    // Start screen, then the menu.
    void ToMenu() {
        Load("Start");
        Wait(2.2);
        ASSERT_EQ(world().SceneName(), "Menu");
        ASSERT_NE(Music(), nullptr);
        FakeAdsInstalled()->FinishInit();
    }
    // From the menu to the photo shoot as a player goes: Play, three categories, Next.
    void MenuToPhotoShoot() {
        Tap("Canvas/Play");
        Wait(1.5);
        ASSERT_EQ(world().SceneName(), "Dressup");
        for (const char* tab : {"Tab2", "Tab3", "Tab4"}) Tap(std::string("Canvas/TabView/Tabs/") + tab);
        Tap("Canvas/Next");
        Wait(1.5);
        ASSERT_EQ(world().SceneName(), "Photo");
    }
    // Three photos, then Next with an advert ready: it shows between the photo shoot and the cover.
    void PhotoShootToAdvert() {
        for (int i = 0; i < 3; ++i) {
            Tap("Canvas/TakePhoto");
            Wait(1);
        }
        FakeAds* ads = FakeAdsInstalled();
        ads->interstitialReady = true;
        Tap("Canvas/Next");
        ASSERT_TRUE(ads->showing);
        Wait(1.5);
        ASSERT_EQ(world().SceneName(), "Cover");
    }
    void TapSlider(const std::string& path, float t) {
        IRect r = CanvasRect(N(path), &engine->GetResources());
        TapAt(r.x + static_cast<int>(t * static_cast<float>(r.w)), r.y + r.h / 2);
    }
};

TEST_F(MusicAdvertTest, MusicSwitchedOffStaysSilentThroughThePhotoShootAndTheSlider) {
    Prefs::Get().SetFloat("MusicVolume", 0.8f);
    ToMenu();
    Tap("Canvas/MenuShell/Music");
    ASSERT_FALSE(SoundManager::SoundOn);
    EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.0f);
    audio().ClearEvents();

    // The slider still sets and stores the volume, but the source stays silent.
    Tap("Canvas/MenuShell/SettingsButton");
    Step();
    TapSlider("Canvas/MenuShell/Settings/Panel/MusicSlider", 0.5f);
    EXPECT_NEAR(SoundManager::MusicVolume, 0.5f, 0.01f);
    EXPECT_NEAR(Prefs::Get().GetFloat("MusicVolume"), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.0f);
    Tap("Canvas/MenuShell/Settings/Panel/Close");

    // The photo shoot changes the melody, unheard.
    MenuToPhotoShoot();
    EXPECT_TRUE(SoundManager::PodiumMusic());
    if (Music()->HasClip()) {
        EXPECT_EQ(Music()->Clip(), "Sounds/melodie-podium");
    }
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.0f);
    for (const auto& e : audio().Events())
        if (e.what == "music-play" || e.what == "music-volume") {
            EXPECT_FLOAT_EQ(e.volume, 0.0f) << e.what << " " << e.file;
        }

    // Back on the menu, switching on brings the melody last asked for, at the switch's 0.5.
    Tap("Canvas/Back");
    Wait(1.5);
    ASSERT_EQ(world().SceneName(), "Dressup");
    Tap("Canvas/Back");
    Wait(1.5);
    ASSERT_EQ(world().SceneName(), "Menu");
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.0f);
    Tap("Canvas/MenuShell/Music");
    EXPECT_TRUE(SoundManager::SoundOn);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.5f);
    EXPECT_TRUE(Music()->IsPlaying() || !Music()->HasClip());
    // With the music on, the slider is heard at once again.
    Tap("Canvas/MenuShell/SettingsButton");
    Step();
    TapSlider("Canvas/MenuShell/Settings/Panel/MusicSlider", 0.25f);
    EXPECT_NEAR(Music()->Volume(), 0.25f, 0.01f);
}

TEST_F(MusicAdvertTest, AnAdvertHoldsTheMusicClosesOnBackWithoutTheQuitDialogAndTakesEveryTap) {
    ToMenu();
    MenuToPhotoShoot();
    ASSERT_FALSE(Music()->IsPaused());
    PhotoShootToAdvert();
    FakeAds* ads = FakeAdsInstalled();

    // Under the advert the cover screen's melody change starts held: nothing is heard.
    EXPECT_TRUE(Music()->IsPaused());
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_TRUE(audio().MusicPaused());

    // A tap on a photo tile beneath goes to the advert, not to the cover.
    TCharacter& girl = CharacterInit::Current();
    Tap("Canvas/Photo1");
    EXPECT_EQ(girl.IDR[0], 0) << "no photo was placed";
    EXPECT_FALSE(N("Canvas/Revista/Photo")->ActiveSelf());
    int advertTaps = 0;
    for (const auto& c : ads->calls) advertTaps += c.rfind("TapAdvert ", 0) == 0;
    EXPECT_EQ(advertTaps, 1);

    // Back closes the advert and nothing else: no quit dialog, and the banner is not hidden for one.
    const int hides = ads->Count("HideBanner " + Adcontrol::instace->bannerAdUnitId);
    Back();
    EXPECT_FALSE(ads->showing);
    EXPECT_EQ(ads->Count("BackAdvert"), 1);
    EXPECT_FALSE(N(kQuitDialog)->ActiveSelf());
    EXPECT_EQ(ads->Count("HideBanner " + Adcontrol::instace->bannerAdUnitId), hides);
    // The closed advert asks for the next one at once.
    EXPECT_GE(ads->Count("LoadInterstitial " + Adcontrol::instace->interstitialAdUnitId), 2);
    Step();
    EXPECT_FALSE(Music()->IsPaused());
    EXPECT_FALSE(audio().MusicPaused());
    EXPECT_TRUE(Music()->IsPlaying() || !Music()->HasClip());

    // The game is the player's again: the same tap places the photo, and Back opens the quit dialog.
    Tap("Canvas/Photo1");
    EXPECT_TRUE(N("Canvas/Revista/Photo")->ActiveSelf());
    Back();
    EXPECT_TRUE(N(kQuitDialog)->ActiveSelf());
}

TEST_F(MusicAdvertTest, AFingerThatWentDownBeforeTheAdvertPressesNothingWhenItLifts) {
    ToMenu();
    MenuToPhotoShoot();
    for (int i = 0; i < 3; ++i) {
        Tap("Canvas/TakePhoto");
        Wait(1);
    }
    // The finger goes down on Mirror; an advert covers the screen before it lifts (and while it moves).
    IRect r = CanvasRect(N("Canvas/Mirror"), &engine->GetResources());
    const int x = r.x + r.w / 2, y = r.y + r.h / 2;
    int& pose = CharacterInit::Current().IDP[0][0];
    const int before = pose;
    Input::QueuePointer(Input::Event::Kind::Down, x, y);
    Step();
    FakeAds* ads = FakeAdsInstalled();
    ads->interstitialReady = true;
    Adcontrol::instace->showAd();
    ASSERT_TRUE(ads->showing);
    Input::QueuePointer(Input::Event::Kind::Move, x + 1, y);
    Input::QueuePointer(Input::Event::Kind::Up, x, y);
    Step();
    EXPECT_EQ(pose, before) << "the mirror button was pressed under the advert";
    // Closed, the same button works with a new tap.
    ads->FireInterstitialHidden(ads->interstitialShown);
    Tap("Canvas/Mirror");
    EXPECT_NE(pose, before);
}

}  // namespace
}  // namespace zel::game
