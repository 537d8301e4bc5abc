// The camera buttons: the feedback flow and the gallery picture of ScreenShot, the shutter effect of
// CaptureScreen, their permission flows and what is hidden and restored on which frame.
#include "engine/core/Log.h"
#include "engine/backends/fake/FakeServices.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "game/magazine/CaptureScreen.h"
#include "game/magazine/GalleryTitle.h"
#include "game/magazine/ScreenShot.h"
#include "game/services/Adcontrol.h"
#include "game/shell/SoundManager.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

// All three buttons share this scene. Gallery reaches the ScreenShot on Canvas/Camera through its
// onClick, while Camera and Capture list no onClick and are answered by the component on their own
// node. ScreenShot's hider list has null entries, which the flows must tolerate. Other tests
// depend on details here: the Cover's position (0, 400) and size 700 x 910 are the values expected
// after every restore, Flash must start inactive, and the Banner entry's text is searched for
// literally by the test without a banner.
const char* kCameraScene = R"({"nodes": [
  {"name": "Main Camera", "components": [{"type": "Camera"}]},
  {"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
    {"name": "Cover", "position": [0, 400], "size": [700, 910], "components": [{"type": "Image", "sprite": "Sprites/ui/cover-empty"}]},
    {"name": "Hider1", "position": [-400, -800], "size": [160, 160], "components": [{"type": "Image", "sprite": "Sprites/ui/btn-home"}]},
    {"name": "Hider2", "position": [-200, -800], "size": [160, 160], "components": [{"type": "Image", "sprite": "Sprites/ui/btn-back"}]},
    {"name": "Camera", "position": [0, -800], "size": [160, 160], "components": [
      {"type": "Image", "sprite": "Sprites/ui/btn-camera"}, {"type": "Button"},
      {"type": "AudioSource", "clip": "Sounds/shutter"},
      {"type": "ScreenShot", "CameraFlash": "Canvas/Flash", "hiders": ["Canvas/Hider1", "Canvas/Hider2", null, null, null],
       "canvas": "Canvas", "MainCamera": "Main Camera", "Revista": "Canvas/Cover"}]},
    {"name": "Gallery", "position": [200, -800], "size": [160, 160], "components": [
      {"type": "Image", "sprite": "Sprites/ui/btn-gallery"},
      {"type": "Button", "onClick": [{"target": "Canvas/Camera", "call": "ScreenShot.MakeScreenshotToGallery"}]}]},
    {"name": "Capture", "position": [400, -800], "size": [160, 160], "components": [
      {"type": "Image", "sprite": "Sprites/ui/btn-camera"}, {"type": "Button"},
      {"type": "CaptureScreen", "CameraFlash": "Canvas/Flash", "hiders": ["Canvas/Hider1", "Canvas/Hider2"]}]},
    {"name": "Banner", "tag": "Banner", "position": [0, 700], "children": [{"name": "Left"}, {"name": "Right"}]},
    {"name": "Ads", "components": [{"type": "Adcontrol"}]},
    {"name": "Flash", "active": false, "size": [1080, 1920], "components": [
      {"type": "Image", "sprite": "Sprites/efecte/flash", "raycastTarget": false},
      {"type": "Animator", "states": {"Flash": {"duration": 0.3, "tracks": {"alpha": [[0, 1], [0.3, 0]]}}}}]}
  ]}
]})";

class CameraTest : public test::GameTest {
protected:
    // The scene has to be loaded and stepped before StartAds, which works through the Adcontrol
    // instance that the scene's Ads node provides.
    void SetUp() override {
        GameTest::SetUp();
        LoadText(kCameraScene);
        Step();
        perm = FakePermissionsInstalled();
        gallery = FakeGalleryInstalled();
        ads = FakeAdsInstalled();
        StartAds();
    }
    // The ad controller ready with its banner on screen.
    void StartAds() {
        // Initialisation is finished before the banner is asked for. The ASSERT below leaves only
        // this helper: called from SetUp, a failure skips the test body, but called from inside a
        // test the rest of that test still runs.
        ads->FinishInit();
        Adcontrol::instace->showBanner();
        ASSERT_TRUE(ads->bannerShown);
    }
    // The advert as the fake ad service sees it. This is separate from the scene's Canvas/Banner
    // node, whose children have their own checks below.
    bool Banner() { return ads->bannerShown; }
    // Hider images switched on, as the player sees them.
    bool HidersShown() { return C<Image>("Canvas/Hider1")->IsEnabled() && C<Image>("Canvas/Hider2")->IsEnabled(); }
    // Not the opposite of HidersShown: with one image on and the other off both return false, so a
    // half-finished hide or restore satisfies neither.
    bool HidersHidden() { return !C<Image>("Canvas/Hider1")->IsEnabled() && !C<Image>("Canvas/Hider2")->IsEnabled(); }
    // Both conditions are needed: the node must have been switched on and its animator must be in
    // the Flash state. The node starts inactive, so this is false in a freshly loaded scene.
    bool Flashed() { return N("Canvas/Flash")->ActiveSelf() && C<Animator>("Canvas/Flash")->Current() == "Flash"; }
    // Counts plays of the Camera button's own source only; a sound from elsewhere would not show
    // up here.
    int Shutters() { return C<AudioSource>("Canvas/Camera")->PlayCount(); }
    bool BannerChildrenShown() {
        return N("Canvas/Banner/Left")->ActiveSelf() && N("Canvas/Banner/Right")->ActiveSelf();
    }
    bool BannerChildrenHidden() {
        return !N("Canvas/Banner/Left")->ActiveSelf() && !N("Canvas/Banner/Right")->ActiveSelf();
    }
    // Takes calendar values and converts them to std::tm's offsets: 2024 becomes 124 and March
    // becomes 2. The lambda holds its own copy of t, so the clock keeps returning this moment
    // after the method has ended. Weekday and day of the year stay zero.
    void FixClock(int year, int month, int day, int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        LocalClock::source = [t] { return t; };
    }
    // Borrowed pointers to the installed fakes, filled in by SetUp; the fixture does not delete
    // them.
    FakePermissions* perm = nullptr;
    FakeGallery* gallery = nullptr;
    FakeAds* ads = nullptr;
};

// Tap already runs the first frame, so two further Steps reach the end of the third. The fixture
// leaves the permission as installed, and the flow goes ahead without a request.
TEST_F(CameraTest, FeedbackHidesTheInterfaceForThreeFramesThenFlashesWithTheShutter) {
    Tap("Canvas/Camera");  // frame 1: hidden at once
    EXPECT_TRUE(HidersHidden());
    EXPECT_FALSE(Banner());
    EXPECT_FALSE(Flashed());
    Step();  // frame 2
    EXPECT_TRUE(HidersHidden());
    EXPECT_FALSE(Banner());
    Step();  // frame 3: back at the end of the third drawn frame
    EXPECT_TRUE(HidersShown());
    EXPECT_TRUE(Banner());
    EXPECT_TRUE(Flashed());
    EXPECT_EQ(Shutters(), 1);
    EXPECT_EQ(perm->requests, 0);
    EXPECT_TRUE(gallery->saved.empty());
}

TEST_F(CameraTest, FeedbackAsksForThePermissionFirst) {
    struct Case {
        const char* name;
        bool grantOnRequest;
        bool runs;  // the first tap's flow goes on once the answer came within 0.1 s
    };
    for (Case c : {Case{"refused", false, false}, Case{"granted by the player", true, true}}) {
        SCOPED_TRACE(c.name);
        // Reloading gives each case an inactive flash and a play count of zero. The permission
        // fake is not part of the scene, so its fields are reset by hand, and the new scene's ad
        // controller needs StartAds again.
        LoadText(kCameraScene);
        Step();
        perm->granted = false;
        perm->grantOnRequest = c.grantOnRequest;
        perm->requests = 0;
        StartAds();
        Tap("Canvas/Camera");
        EXPECT_EQ(perm->requests, 1);
        EXPECT_TRUE(HidersShown()) << "nothing is hidden while the question is open";
        EXPECT_TRUE(Banner());
        // Long enough for the answer to arrive and the flow to hide the interface, yet short
        // enough to catch it still hidden; the 0.5 s that follow let the three frames run out.
        Wait(0.1);
        EXPECT_EQ(HidersHidden(), c.runs);
        Wait(0.5);
        EXPECT_TRUE(HidersShown());
        EXPECT_EQ(Flashed(), c.runs);
        EXPECT_EQ(Shutters(), c.runs ? 1 : 0);
        EXPECT_TRUE(Banner());
    }
    // A later tap once the permission is there runs the whole flow without asking again.
    perm->granted = true;
    perm->requests = 0;
    Tap("Canvas/Camera");
    EXPECT_TRUE(HidersHidden());
    Step(2);
    EXPECT_TRUE(HidersShown());
    EXPECT_TRUE(Flashed());
    EXPECT_EQ(perm->requests, 0);
}

// The switch silences only the sound: the flash still runs, and the source is never played at all.
TEST_F(CameraTest, ShutterFollowsTheEffectsSwitch) {
    SoundManager::efxSoundOn = false;
    Tap("Canvas/Camera");
    Step(3);
    EXPECT_TRUE(Flashed());
    EXPECT_EQ(Shutters(), 0);
}

// The title has a two-digit year and no morning or afternoon mark: 14:07:09 gives 02-07-09,
// midnight and noon both give hour 12, and 23 gives 11. Two moments twelve hours apart on the same
// date therefore share a title.
TEST_F(CameraTest, GalleryTitleIsTheLocalTimeOnATwelveHourClock) {
    struct Case {
        int y, mo, d, h, mi, s;
        const char* title;
    };
    for (Case c : {Case{2024, 3, 5, 14, 7, 9, "Zelvorin-24-03-05-02-07-09"},
                   Case{2024, 3, 5, 0, 0, 0, "Zelvorin-24-03-05-12-00-00"},
                   Case{2009, 12, 31, 12, 30, 59, "Zelvorin-09-12-31-12-30-59"},
                   Case{2000, 1, 1, 23, 59, 58, "Zelvorin-00-01-01-11-59-58"},
                   Case{2031, 7, 4, 9, 5, 1, "Zelvorin-31-07-04-09-05-01"}}) {
        FixClock(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(GalleryTitle(LocalClock::Now()), c.title);
    }
}

TEST_F(CameraTest, GalleryPictureIsTakenWithTheCoverPosedAndTheInterfaceHidden) {
    // Fixed before the tap because the title, and the toast built from it, come from the clock.
    FixClock(2024, 3, 5, 14, 7, 9);
    Node* cover = N("Canvas/Cover");
    Tap("Canvas/Gallery");  // the frame that is captured
    EXPECT_TRUE(HidersHidden());
    EXPECT_FALSE(Banner());
    EXPECT_EQ(cover->Size(), (Vec2{600, 600}));
    EXPECT_EQ(cover->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(gallery->saved.empty());
    EXPECT_EQ(perm->requests, 0) << "the picture flows do not ask";

    Step();  // saved one frame later
    ASSERT_EQ(gallery->saved.size(), 1u);
    EXPECT_EQ(gallery->saved[0].title, "Zelvorin-24-03-05-02-07-09");
    EXPECT_EQ(gallery->saved[0].album, "Zelvorin");
    EXPECT_EQ(gallery->saved[0].format, GalleryHelper::Format::JPEG);
    EXPECT_EQ(gallery->saved[0].width, 1080);
    EXPECT_EQ(gallery->saved[0].height, 1920);
    EXPECT_EQ(gallery->toasts, std::vector<std::string>{"Zelvorin-24-03-05-02-07-09 saved to gallery"});
    EXPECT_EQ(C<ScreenShot>("Canvas/Camera")->LastTitle(), "Zelvorin-24-03-05-02-07-09");

    // About 1.3 s plus the frames already run is still short of the 1.5 s hold; the next 0.25 s
    // carries it past.
    Wait(1.3);
    EXPECT_TRUE(HidersHidden());
    EXPECT_FALSE(Banner());
    EXPECT_EQ(cover->Size(), (Vec2{600, 600}));
    Wait(0.25);  // 1.5 s after the tap everything is back
    EXPECT_TRUE(HidersShown());
    EXPECT_TRUE(Banner());
    EXPECT_EQ(cover->Size(), (Vec2{700, 910}));
    EXPECT_EQ(cover->LocalPosition(), (Vec3{0, 400, 0}));
    EXPECT_FALSE(Flashed()) << "the gallery flow has no flash";
    EXPECT_EQ(Shutters(), 0);
}

// At the second tap the cover is still posed at 600 x 600 in the centre. If that flow took the
// current placement as the one to restore, the cover would stay posed. Three seconds outlast both
// holds.
TEST_F(CameraTest, ASecondSaveDuringTheFirstPutsTheCoverBackWhereItWas) {
    Node* cover = N("Canvas/Cover");
    Tap("Canvas/Gallery");
    Step(5);
    Tap("Canvas/Gallery");
    Wait(3);
    EXPECT_EQ(gallery->saved.size(), 2u);
    EXPECT_EQ(cover->Size(), (Vec2{700, 910}));
    EXPECT_EQ(cover->LocalPosition(), (Vec3{0, 400, 0}));
    EXPECT_TRUE(HidersShown());
}

// A failed save must not cut the flow short: nothing is counted or announced, but the interface
// and cover still return after the usual hold.
TEST_F(CameraTest, ARefusedSaveIsNotAnnouncedAsSaved) {
    FixClock(2024, 3, 5, 14, 7, 9);
    gallery->failSaves = true;
    Tap("Canvas/Gallery");
    Step();
    // The helper tells the player about its refusal; no "saved" toast follows it.
    EXPECT_TRUE(gallery->toasts.empty());
    EXPECT_TRUE(Log::CapturedContains("not saved to the gallery"));
    EXPECT_EQ(C<ScreenShot>("Canvas/Camera")->Saved(), 0);
    Wait(1.6);
    EXPECT_TRUE(HidersShown());
    EXPECT_EQ(N("Canvas/Cover")->Size(), (Vec2{700, 910}));
}

// Called directly, as no button in this scene leads to it. The picture is saved without hiding the
// images or posing the cover.
TEST_F(CameraTest, SavingTheScreenAsItIsMovesNothing) {
    C<ScreenShot>("Canvas/Camera")->OnSaveScreenshotToGallery();
    EXPECT_TRUE(HidersShown());
    Step(2);
    ASSERT_EQ(gallery->saved.size(), 1u);
    EXPECT_EQ(N("Canvas/Cover")->Size(), (Vec2{700, 910}));
}

// One frame shorter than the feedback flow. The tagged Banner node itself stays active; only its
// two children are switched off and on.
TEST_F(CameraTest, ShutterEffectHidesForTwoFramesWithTheBannerChildren) {
    Tap("Canvas/Capture");  // frame 1
    EXPECT_TRUE(HidersHidden());
    EXPECT_FALSE(Banner());
    EXPECT_TRUE(BannerChildrenHidden());
    EXPECT_TRUE(N("Canvas/Banner")->ActiveSelf());
    EXPECT_FALSE(Flashed());
    Step();  // frame 2: back at its end
    EXPECT_TRUE(HidersShown());
    EXPECT_TRUE(Banner());
    EXPECT_TRUE(BannerChildrenShown());
    EXPECT_TRUE(Flashed());
    EXPECT_EQ(Shutters(), 0);
    // Shutters reads only the Camera button's source, so the whole audio log is checked as well.
    EXPECT_TRUE(audio().Events().empty()) << "the shutter effect plays no sound";
    EXPECT_TRUE(gallery->saved.empty());
    EXPECT_EQ(C<CaptureScreen>("Canvas/Capture")->Effects(), 1);
}

// The advert and the banner children are hidden before the permission is checked, the hiders only
// after it. A tap that stops at the question therefore leaves the first two hidden, and the next
// complete run brings them back.
TEST_F(CameraTest, ShutterEffectWithoutThePermissionLeavesTheBannerChildrenHiddenUntilALaterTap) {
    perm->granted = false;
    perm->grantOnRequest = true;  // answered on a later frame: too late for this tap
    Tap("Canvas/Capture");
    EXPECT_EQ(perm->requests, 1);
    EXPECT_TRUE(BannerChildrenHidden());
    EXPECT_TRUE(HidersShown());
    Step(5);
    EXPECT_TRUE(BannerChildrenHidden());
    EXPECT_FALSE(Banner()) << "nothing in this flow shows the advert again";
    EXPECT_FALSE(Flashed());

    // The grant arrived during the five frames above, so this tap runs through and the request
    // count stays at 1.
    ASSERT_TRUE(perm->granted);
    Tap("Canvas/Capture");
    EXPECT_EQ(perm->requests, 1);
    EXPECT_TRUE(HidersHidden());
    Step();
    EXPECT_TRUE(BannerChildrenShown());
    EXPECT_TRUE(Banner());
    EXPECT_TRUE(HidersShown());
    EXPECT_TRUE(Flashed());
}

TEST_F(CameraTest, ShutterEffectRunsInASceneWithoutABannerAndLogsTwice) {
    struct Case {
        const char* name;
        const char* banner;  // replaces the Banner node
        int errors;
    };
    std::string scene = kCameraScene;
    // Must match the Banner entry in kCameraScene character for character. Otherwise find returns
    // npos and replace throws std::out_of_range, so change both together.
    const std::string banner =
        R"({"name": "Banner", "tag": "Banner", "position": [0, 700], "children": [{"name": "Left"}, {"name": "Right"}]})";
    for (Case c : {Case{"no tagged node", R"({"name": "Banner", "position": [0, 700]})", 2},
                   Case{"one child", R"({"name": "Banner", "tag": "Banner", "children": [{"name": "Left"}]})", 2}}) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so the original Banner text is there to be replaced every
        // time.
        std::string s = scene;
        s.replace(s.find(banner), banner.size(), c.banner);
        LoadText(s);
        Step();
        StartAds();
        // Cleared just before the tap so that lines from loading or from the previous case are not
        // counted.
        Log::ClearCaptured();
        Tap("Canvas/Capture");
        EXPECT_TRUE(HidersHidden());
        Step();
        EXPECT_TRUE(HidersShown());
        EXPECT_TRUE(Flashed());
        int errors = 0;
        for (auto& line : Log::Captured())
            if (line.find("CaptureScreen") != std::string::npos) ++errors;
        EXPECT_EQ(errors, c.errors);
        // Left exists only in the one-child case, where it must end up active; without it the
        // lookup gives null and the check is skipped.
        if (Node* left = world().FindAny("Canvas/Banner/Left")) {
            EXPECT_TRUE(left->ActiveSelf());
        }
    }
}

}  // namespace
}  // namespace zel::game
