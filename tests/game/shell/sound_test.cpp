// The sound manager through the real screens: one survivor, self-destroying copies, the frame rate, the
// stored volumes, the melody rules, the switches and the Back key.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/backends/fake/FakeServices.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/platform/App.h"
#include "engine/ui/Image.h"
#include "game/services/Adcontrol.h"
#include "game/shell/SoundControl.h"
#include "game/shell/SoundManager.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

class SoundTest : public test::GameTest {
protected:
    // Plays of the music source; with the sound pack present, also the melody it holds now.
    int MusicPlays() { return SoundManager::musicSource ? SoundManager::musicSource->PlayCount() : -1; }
    void ExpectMelody(const std::string& clip) {
        if (SoundManager::musicSource->HasClip()) {
            EXPECT_EQ(SoundManager::musicSource->Clip(), clip);
        }
    }
    // The Start screen, then the menu.
    void StartRun() {
        Load("Start");
        Wait(2.2);
        ASSERT_EQ(world().SceneName(), "Menu");
    }
};

TEST_F(SoundTest, OneManagerSurvivesEveryScreenAndItsMusicIsNeverRestartedByCopies) {
    StartRun();
    SoundManager* first = SoundManager::instance;
    ASSERT_NE(first, nullptr);
    for (const char* s : {"Dressup", "Menu", "Dressup", "Menu"}) {
        Load(s);
        Step(2);
        EXPECT_EQ(SoundManager::instance, first) << s;
        EXPECT_EQ(SoundManager::musicSource, first->GetComponent<AudioSource>()) << s;
        int managers = 0;
        world().ForEachNode([&](Node* n) { managers += n->GetComponent<SoundManager>() != nullptr; });
        EXPECT_EQ(managers, 1) << s;
    }
    EXPECT_EQ(Time::targetFrameRate, 24);
    // The normal melody plays from the start and no copy restarted or stopped it.
    EXPECT_EQ(MusicPlays(), 1);
    ExpectMelody("Sounds/melodie-principala");
    EXPECT_NE(Adcontrol::instace, nullptr);
}

TEST_F(SoundTest, StoredVolumesAreReadAndADamagedPreferencesFileIsLoggedAndDefaulted) {
    Prefs::Get().SetFloat("MusicVolume", 0.25f);
    Prefs::Get().SetFloat("SoundVolume", 0.75f);
    Load("Start");
    Step();
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume, 0.25f);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume, 0.75f);
    EXPECT_FLOAT_EQ(SoundManager::musicSource->Volume(), 0.25f);

    SoundManager::ResetStatics();
    std::string file = Prefs::Get().File();
    test::WriteText(file, "{\"MusicVolume\": 0.3, trunc");
    Prefs::Open(file);
    EXPECT_TRUE(Log::CapturedContains("cannot be read"));
    Load("Start");
    Step();
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume, 1.0f);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume, 1.0f);

    // Hand-edited volumes outside 0..1 are brought back into it.
    SoundManager::ResetStatics();
    test::WriteText(file, R"({"MusicVolume": 7.5, "SoundVolume": -2})");
    Prefs::Open(file);
    Load("Start");
    Step();
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume, 1.0f);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume, 0.0f);
}

TEST_F(SoundTest, PodiumAlwaysRestartsAndNormalOnlyFollowsPodium) {
    StartRun();
    int plays = MusicPlays();
    SoundManager::PlayNormalSong();
    EXPECT_EQ(MusicPlays(), plays);
    SoundManager::PlayPodiumSong();
    SoundManager::PlayPodiumSong();
    EXPECT_EQ(MusicPlays(), plays + 2);
    ExpectMelody("Sounds/melodie-podium");
    EXPECT_TRUE(SoundManager::PodiumMusic());
    SoundManager::PlayNormalSong();
    SoundManager::PlayNormalSong();
    EXPECT_EQ(MusicPlays(), plays + 3);
    ExpectMelody("Sounds/melodie-principala");
    // The melody switch plays at MusicVolume while the music is on; switched off, the new melody plays
    // unheard until the switch comes on again.
    SoundManager::MusicVolume = 0.4f;
    SoundManager::PlayPodiumSong();
    EXPECT_FLOAT_EQ(SoundManager::musicSource->Volume(), 0.4f);
    SoundManager::SoundOn = false;
    SoundManager::PlayNormalSong();
    EXPECT_FLOAT_EQ(SoundManager::musicSource->Volume(), 0.0f);
    ExpectMelody("Sounds/melodie-principala");
    SoundManager::PlayPodiumSong();
    EXPECT_FLOAT_EQ(SoundManager::musicSource->Volume(), 0.0f);
    EXPECT_EQ(MusicPlays(), plays + 6);
}

TEST_F(SoundTest, MusicSwitchSetsHalfOrSilenceAndEffectsSwitchSilencesClicks) {
    StartRun();
    SoundManager::MusicVolume = 0.8f;
    Tap("Canvas/MenuShell/Music");
    EXPECT_FALSE(SoundManager::SoundOn);
    EXPECT_FLOAT_EQ(SoundManager::musicSource->Volume(), 0.0f);
    EXPECT_EQ(C<Image>("Canvas/MenuShell/Music")->Sprite(), "Sprites/ui/btn-music-off");
    Tap("Canvas/MenuShell/Music");
    EXPECT_FLOAT_EQ(SoundManager::musicSource->Volume(), 0.5f);
    EXPECT_EQ(C<Image>("Canvas/MenuShell/Music")->Sprite(), "Sprites/ui/btn-music-on");

    AudioSource* click = C<AudioSource>("Canvas/MenuShell/Effects");
    int clicks = SoundManager::NrClickuri;
    Tap("Canvas/MenuShell/Effects");  // switches effects off; its own click is silenced
    EXPECT_FALSE(SoundManager::efxSoundOn);
    EXPECT_EQ(C<Image>("Canvas/MenuShell/Effects")->Sprite(), "Sprites/ui/btn-sound-off");
    int plays = click->PlayCount();
    Tap("Canvas/MenuShell/Effects");  // back on: this click plays
    EXPECT_TRUE(SoundManager::efxSoundOn);
    EXPECT_EQ(click->PlayCount(), plays + 1);
    EXPECT_EQ(SoundManager::NrClickuri, clicks + 2);
}

TEST_F(SoundTest, ClicksPlayAtTheCurrentEffectsVolume) {
    StartRun();
    SoundManager::SoundVolume = 0.3f;
    Tap("Canvas/MenuShell/SettingsButton");
    EXPECT_FLOAT_EQ(C<AudioSource>("Canvas/MenuShell/SettingsButton")->Volume(), 0.3f);
}

TEST_F(SoundTest, BackOpensTheQuitDialogAndHidesTheBannerAndNothingWithoutTheNode) {
    StartRun();
    FakeAds* ads = FakeAdsInstalled();
    ads->FinishInit();
    ads->FireBannerLoaded(Adcontrol::instace->bannerAdUnitId);
    ASSERT_TRUE(ads->bannerShown);
    Back();
    EXPECT_TRUE(N("Canvas/Background/MenuClose/Dialog")->ActiveSelf());
    EXPECT_FALSE(ads->bannerShown);
    Back();  // already open: stays open, the banner is hidden again
    EXPECT_TRUE(N("Canvas/Background/MenuClose/Dialog")->ActiveSelf());
    EXPECT_EQ(ads->Count("HideBanner " + Adcontrol::instace->bannerAdUnitId), 2);
    Tap("Canvas/Background/MenuClose/Dialog/Panel/No");
    EXPECT_FALSE(N("Canvas/Background/MenuClose/Dialog")->ActiveSelf());
    EXPECT_TRUE(ads->bannerShown);

    LoadText(R"({"nodes": [{"name": "Canvas", "children": [{"name": "Other"}]}]})");
    Step();
    int hides = ads->Count("HideBanner " + Adcontrol::instace->bannerAdUnitId);
    Back();
    EXPECT_EQ(ads->Count("HideBanner " + Adcontrol::instace->bannerAdUnitId), hides);
}

TEST_F(SoundTest, YesOnTheQuitDialogQuits) {
    StartRun();
    Back();
    Step();
    Tap("Canvas/Background/MenuClose/Dialog/Panel/Yes");
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace zel::game
