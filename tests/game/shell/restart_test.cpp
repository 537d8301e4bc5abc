// The volumes survive a restart: two runs of the real game with the same data folder.
#include <cstdlib>

#include "game/shell/SoundManager.h"
#include "game/shell/Tranzition.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

class RestartTest : public test::GameTest {};

TEST_F(RestartTest, VolumesSetInTheSettingsDialogAreThereOnTheNextRun) {
    ASSERT_EQ(RunGame("wait 2.2\n"
                      "tap Canvas/MenuShell/SettingsButton\n"
                      "frames 1\n"
                      "tap-at 365 890\n"
                      "tap-at 715 730\n"
                      "expect @statics SoundManager.MusicVolume 0.25\n"),
              0)
        << test::ReadText(tmp + "/out.txt");
    ASSERT_EQ(RunGame("frames 1\n"
                      "expect @statics SoundManager.MusicVolume 0.25\n"
                      "expect @statics SoundManager.SoundVolume 0.75\n"
                      "expect SoundManager AudioSource.volume 0.25\n"
                      "wait 2.2\n"
                      "tap Canvas/MenuShell/SettingsButton\n"
                      "frames 1\n"
                      "expect Canvas/MenuShell/Settings/Panel/MusicSlider Slider.value 0.25\n"
                      "expect Canvas/MenuShell/Settings/Panel/EffectsSlider Slider.value 0.75\n"),
              0)
        << test::ReadText(tmp + "/out.txt");
}

TEST_F(RestartTest, MenuTransitionShowsItsOverlayBeforeTheDressUpScreen) {
    Load("Start");
    Wait(2.2);
    ASSERT_EQ(world().SceneName(), "Menu");
    C<Tranzition>("Canvas/Transition")->LoadNextScene(2);
    EXPECT_TRUE(N("Canvas/Transition")->ActiveInHierarchy());
    Step(5);
    EXPECT_EQ(world().SceneName(), "Menu");
    EXPECT_GT(C<Slider>("Canvas/Transition/Progress")->Value(), 0.2f);
    Wait(0.6);
    EXPECT_EQ(world().SceneName(), "Dressup");
    EXPECT_FALSE(N("Canvas/Transition")->ActiveSelf());
}

}  // namespace
}  // namespace zel::game
