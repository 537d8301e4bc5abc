// Desktop platform services: the address guard and opener, the simulated ad network, the gallery and
// toasts, and the permission setting.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/UrlOpener.h"
#include "engine/backends/desktop/DesktopServices.h"
#include "engine/render/Gui.h"
#include "support/GameTest.h"

namespace zel {
namespace {

// The desktop services are run here without a window or real waiting, apart from the opener, which
// starts a real child process that has to be reaped. Adverts and toasts move on only when Update
// is called, by the Time::deltaTime set beforehand, so a test decides how many seconds pass.
// Results are read from events, from the list of items OnGui adds to a Gui, or from files in the
// fixture's temporary directories. The permission test instead changes the settings, installs the
// services anew and lets an engine frame deliver the answer.
class PlatformTest : public test::GameTest {};

// The scheme may be in capitals, but something must follow "://". Spaces, control characters,
// bytes outside ASCII and a user name before '@' are refused, as is a '%' not followed by two hex
// digits: "%20" passes and "%zz" does not. Characters that are ordinary in a query, such as ';'
// and '&', pass.
TEST_F(PlatformTest, OnlyWellFormedWebAddressesPassTheGuard) {
    struct Case {
        const char* address;
        bool ok;
    };
    const Case cases[] = {
        {"https://store.zelvorin.example/store/apps/details?id=com.zelvorin.dressup", true},
        {"http://zelvorin.example/privacy", true},
        {"HTTPS://zelvorin.example", true},
        {"https://x.example/a?b=c%20d&e=f;g", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"-https://x.example", false},
        {"--help", false},
        {"ftp://x.example", false},
        {"https://", false},
        {"https://x.example/a b", false},
        {"https://x.example/\nrm", false},
        {"https://x.example/\x7f", false},
        {"https://x.example/`id`", false},
        {"https://x.example/$(id)|sh", false},
        {"https://user@evil.example", false},
        {"https://x.example/%zz", false},
        {"https://x.example/\xc3\xa9", false},
    };
    for (auto& c : cases) {
        Status checked = CheckWebAddress(c.address);
        EXPECT_EQ(checked.ok(), c.ok) << "'" << c.address << "' " << checked.error().text;
    }
    // Encodes text that is to become part of an address, so its own separators cannot be taken for
    // the query's: '&' becomes %26, ';' %3B, '=' %3D, a space %20 and the line break %0A.
    EXPECT_EQ(PercentEncode("Zelvorin Studio & Co;x=1\n"), "Zelvorin%20Studio%20%26%20Co%3Bx%3D1%0A");
}

TEST_F(PlatformTest, OpenerGetsTheAddressAsOneArgumentAndIsReaped) {
    std::string out = tmp + "/args.txt";
    std::string script = tmp + "/opener.sh";
    // The script writes its argument count and its first argument, so "1|" and the address prove
    // that it arrived whole.
    test::WriteText(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + out + "'\n");
    // The script is started as a program, so it needs the execute bit.
    chmod(script.c_str(), 0755);
    // A shell would end the command at ';' and '&' and replace $HOME. The address passes the
    // guard, so only starting the program without a shell keeps it unchanged.
    std::string address = "https://x.example/a?b=c;d&e=$HOME";
    ASSERT_TRUE(SpawnOpener(script, address));
    // Waits at most 200 times 10 ms, about two seconds. ReapOpeners collects children that have
    // ended, which is what brings the pending count down.
    for (int i = 0; i < 200 && PendingOpeners() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ReapOpeners();
    }
    // Checked before the output is read: once the script has been reaped, it has finished writing.
    EXPECT_EQ(PendingOpeners(), 0);
    EXPECT_EQ(test::ReadText(out), "1|" + address);
    // A refused address starts nothing.
    EXPECT_FALSE(SpawnOpener(script, "file:///etc/passwd"));
    EXPECT_EQ(PendingOpeners(), 0);
}

TEST_F(PlatformTest, AMissingOpenerIsLoggedNotFatal) {
    // The address is a good one, so the refusal can come only from the program that does not
    // exist.
    EXPECT_FALSE(SpawnOpener(tmp + "/no-such-opener", "https://x.example"));
    EXPECT_TRUE(Log::CapturedContains("could not start"));
    // A failed start must not be counted as pending, or there would be an entry with no child to
    // reap.
    EXPECT_EQ(PendingOpeners(), 0);
}

class SimulatedAds : public PlatformTest {
protected:
    // Advances the adverts in steps of 0.1 s, rounded to the nearest whole step: 0.4 gives 4
    // updates and 1.05 gives 11, that is 1.1 s. Adding 0.5 keeps a product such as 3.9999 from
    // losing a step when it is cut to an int. Time::deltaTime is global and stays at 0.1
    // afterwards.
    void Run(DesktopAds& ads, double seconds) {
        Time::deltaTime = 0.1f;
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): seconds are never negative
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) ads.Update();
    }
};

TEST_F(SimulatedAds, FillsAndFailuresFollowTheSettings) {
    // Initialising takes 0.5 s, a load takes 1 s, and the first two loads fail.
    DesktopAds::Config c =
        DesktopAds::Config::FromSettings(nlohmann::json{{"init_delay", 0.5}, {"load_delay", 1.0}, {"fail_first", 2}});
    DesktopAds ads(c);
    std::vector<std::string> events;
    // The handlers are added before InitializeSdk so that no event is missed. They share one list,
    // which therefore also records the order.
    ads.OnSdkInitializedEvent.Add([&] { events.push_back("init"); });
    ads.Interstitial.OnAdLoadedEvent.Add([&](const std::string&, const AdInfo&) { events.push_back("loaded"); });
    ads.Interstitial.OnAdLoadFailedEvent.Add(
        [&](const std::string&, const AdErrorInfo&) { events.push_back("failed"); });
    ads.InitializeSdk();
    Run(ads, 0.4);
    EXPECT_TRUE(events.empty());
    // This brings the total to 0.6 s, past the 0.5 s delay; after the first 0.4 s nothing may have
    // been reported.
    Run(ads, 0.2);
    EXPECT_EQ(events, std::vector<std::string>{"init"});
    // One load at a time, each given 1.1 s against its delay of 1 s. With fail_first at 2, the
    // first two report a failure and the third fills.
    for (int i = 0; i < 3; ++i) {
        ads.LoadInterstitial("I");
        Run(ads, 1.05);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"init", "failed", "failed", "loaded"}));
    EXPECT_TRUE(ads.IsInterstitialReady("I"));

    // A second network with no banner to give. Its result arrives with the first update because
    // the load delay is zero.
    DesktopAds empty(DesktopAds::Config::FromSettings(nlohmann::json{{"banner_fill", false}, {"load_delay", 0.0}}));
    int failed = 0;
    empty.Banner.OnAdLoadFailedEvent.Add([&](const std::string&, const AdErrorInfo&) { ++failed; });
    empty.CreateBanner("B", BannerPosition::BottomCenter);
    // Shown before the load has ended. The wish to show it must not make a banner visible when
    // none was filled.
    empty.ShowBanner("B");
    Run(empty, 0.1);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(empty.BannerVisible());
}

// The cap runs from the last advert shown, not from the last ask. With 30 s, the ask at 20 is
// refused, 31 is shown, 40 comes only 9 s after that and is refused, and 62 is 31 s after it and
// is shown. If refused asks restarted the wait, the default case would refuse 91, which is 2 s
// after 89.
TEST_F(SimulatedAds, AFrequencyCapKeepsFullScreenAdvertsApartAndKeepsTheRefusedOneLoaded) {
    struct Case {
        const char* name;
        nlohmann::json settings;
        std::vector<double> asks;  // seconds after the first ask
        // Runs parallel to asks, so both lists must have the same length.
        std::vector<bool> shown;
    };
    std::vector<Case> cases = {
        {"the default cap of 90 s", {{"load_delay", 0.0}}, {0, 20, 40, 89, 91}, {true, false, false, false, true}},
        {"a cap of 30 s",
         {{"load_delay", 0.0}, {"interstitial_cap", 30}},
         {0, 20, 31, 40, 62},
         {true, false, true, false, true}},
        {"no cap", {{"load_delay", 0.0}, {"interstitial_cap", 0}}, {0, 1, 2}, {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new network for each case, so its cap starts with no advert shown yet.
        DesktopAds ads(DesktopAds::Config::FromSettings(c.settings));
        std::vector<std::string> failures;
        ads.Interstitial.OnAdDisplayFailedEvent.Add(
            [&](const std::string&, const AdErrorInfo& e, const AdInfo&) { failures.push_back(e.message); });
        double now = 0;
        for (size_t i = 0; i < c.asks.size(); ++i) {
            // Lets only the time since the previous step pass. The load below takes another 0.1 s,
            // which is added to now, so the asks keep their distances.
            Run(ads, c.asks[i] - now);
            now = c.asks[i];
            ads.LoadInterstitial("I");
            Run(ads, 0.1);
            now += 0.1;
            // The advert must be loaded before it is asked for; otherwise a refusal could come
            // from having none and not from the cap.
            ASSERT_TRUE(ads.IsInterstitialReady("I"));
            ads.ShowInterstitial("I");
            EXPECT_EQ(ads.InterstitialShowing(), c.shown[i]) << "ask at " << c.asks[i] << " s";
            if (!c.shown[i]) {
                // No update runs between the ask and this check, so the failure event has to come
                // from within ShowInterstitial.
                EXPECT_EQ(failures.back(), "frequency capped");
                // Refused, not spent: the advert is still there for the next screen.
                EXPECT_TRUE(ads.IsInterstitialReady("I"));
            }
            // Closes the advert without letting time pass, so the next ask meets only the cap and
            // not an advert still on screen.
            if (ads.InterstitialShowing()) ads.HandleBack();
        }
    }
}

TEST_F(SimulatedAds, DrawsTheBannerAndAFullScreenAdvertThatTheCloseButtonDismisses) {
    // No frequency cap: two adverts a moment apart.
    DesktopAds ads(DesktopAds::Config::FromSettings(nlohmann::json{{"load_delay", 0.0}, {"interstitial_cap", 0}}));
    std::vector<std::string> events;
    ads.Interstitial.OnAdClickedEvent.Add([&](const std::string&, const AdInfo&) { events.push_back("clicked"); });
    ads.Interstitial.OnAdHiddenEvent.Add([&](const std::string&, const AdInfo&) { events.push_back("hidden"); });
    ads.CreateBanner("B", BannerPosition::BottomCenter);
    ads.ShowBanner("B");
    ads.LoadInterstitial("I");
    // One update is enough for both loads, as their delay is zero.
    Run(ads, 0.1);
    Gui gui;
    ads.OnGui(gui);
    // The banner's picture, then its words over it, inside it (its badge, title and line).
    const size_t bannerWords = DesktopAds::BannerWords().size();
    // An assertion, because the checks below index into the list.
    ASSERT_EQ(gui.Items().size(), 1u + bannerWords);
    EXPECT_EQ(gui.Items()[0].sprite, "Sprites/ads/banner");
    // On the 1080 by 1920 canvas the banner is centred, with 60 left on either side of its 960,
    // and it touches the bottom edge: its top is at 1770.
    const IRect banner{60, 1920 - 150, 960, 150};
    EXPECT_EQ(gui.Items()[0].rect, banner);
    for (size_t i = 1; i <= bannerWords; ++i) {
        const IRect& r = gui.Items()[i].rect;
        EXPECT_EQ(gui.Items()[i].kind, Gui::Item::Kind::Text);
        EXPECT_TRUE(r.x >= banner.x && r.y >= banner.y && r.x + r.w <= banner.x + banner.w &&
                    r.y + r.h <= banner.y + banner.h)
            << gui.Items()[i].text;
    }
    // Item 0 is the picture and item 1 the badge, so item 2 is the title.
    EXPECT_EQ(gui.Items()[2].text, "Sample advert");
    // False means the tap was not used, so with only a banner up, a tap in the middle of the
    // screen goes on to the game.
    EXPECT_FALSE(ads.HandleTap(540, 960));

    ads.ShowInterstitial("I");
    // OnGui adds to the list, so the items of the first drawing have to be cleared before counting
    // again.
    gui.Clear();
    ads.OnGui(gui);
    // The full-screen advert's picture and words, and the close button over them.
    const size_t words = DesktopAds::InterstitialWords().size();
    // The banner is still drawn, first and therefore underneath: its picture and words, then the
    // advert's picture, its words and the close button.
    ASSERT_EQ(gui.Items().size(), 1u + bannerWords + 1u + words + 1u);
    EXPECT_EQ(gui.Items()[1 + bannerWords].sprite, "Sprites/ads/interstitial");
    for (size_t i = 2 + bannerWords; i < 2 + bannerWords + words; ++i)
        EXPECT_EQ(gui.Items()[i].kind, Gui::Item::Kind::Text);
    EXPECT_EQ(gui.Items().back().sprite, "Sprites/ads/close");
    // A tap on the advert away from the close button counts as a click and leaves it open; the tap
    // on the middle of the close button then hides it. Both are used up by the advert.
    EXPECT_TRUE(ads.HandleTap(540, 960));
    IRect close = DesktopAds::CloseRect();
    EXPECT_TRUE(ads.HandleTap(close.x + close.w / 2, close.y + close.h / 2));
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "hidden"}));
    EXPECT_FALSE(ads.InterstitialShowing());
    // An advert that was shown is spent and has to be loaded again, unlike one refused by the cap.
    EXPECT_FALSE(ads.IsInterstitialReady("I"));

    // Back closes a shown advert, as on a phone, and is the advert's alone while it covers the screen;
    // with no advert up, Back and taps are the game's.
    EXPECT_FALSE(ads.CoversScreen());
    EXPECT_FALSE(ads.HandleBack());
    ads.LoadInterstitial("I");
    Run(ads, 0.1);
    ads.ShowInterstitial("I");
    EXPECT_TRUE(ads.CoversScreen());
    EXPECT_TRUE(ads.HandleBack());
    // Back raises the same hidden event as the close button, so code waiting for the advert to end
    // need not know how it was closed.
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "hidden", "hidden"}));
    EXPECT_FALSE(ads.CoversScreen());
    EXPECT_FALSE(ads.HandleBack());
}

// A small picture of one even grey. The pixels are 8 * 6 * 3 = 144 bytes, three for each pixel.
RgbImage Picture() {
    RgbImage img;
    img.width = 8;
    img.height = 6;
    img.pixels.assign(8 * 6 * 3, 200);
    return img;
}

TEST_F(PlatformTest, GallerySavesIntoTheAlbumNeverOverwritingAndShowsAToastOnRefusal) {
    DesktopGallery g;
    // Tries the encoder by itself first, so a build without it skips the test and does not report
    // a gallery failure.
    if (auto probe = EncodeJpeg(Picture(), 90); !probe)
        GTEST_SKIP() << "JPEG encoder not available yet: " << probe.error().text;
    auto a = g.SaveImageToGallery(Picture(), "Zelvorin-26-12-23-17-00-00", "Zelvorin", GalleryHelper::Format::JPEG);
    // The same name a second time, as when two pictures are taken within one second. It must get
    // "-2" and leave the first file alone.
    auto b = g.SaveImageToGallery(Picture(), "Zelvorin-26-12-23-17-00-00", "Zelvorin", GalleryHelper::Format::JPEG);
    ASSERT_TRUE(a) << a.error().text;
    ASSERT_TRUE(b) << b.error().text;
    EXPECT_EQ(*a, picturesDir + "/Zelvorin/Zelvorin-26-12-23-17-00-00.jpg");
    EXPECT_EQ(*b, picturesDir + "/Zelvorin/Zelvorin-26-12-23-17-00-00-2.jpg");
    std::string first = test::ReadText(*a);
    // JPEG data begins with the bytes FF D8, so the file holds an encoded picture and not raw
    // pixels.
    EXPECT_EQ(first.substr(0, 2), "\xff\xd8");
    int files = 0;
    // Adds one for each regular file, so a leftover temporary file would make the count 3.
    for (auto& e : std::filesystem::directory_iterator(picturesDir + "/Zelvorin")) files += e.is_regular_file();
    EXPECT_EQ(files, 2) << "no temporary file is left behind";
}

TEST_F(PlatformTest, WithoutHardLinksSavesStillNeverReplaceAPicture) {
    // Runs both fallbacks, for file systems without hard links and for those that also lack an
    // exclusive rename.
    for (auto naming : {DesktopGallery::Naming::NoHardLinks, DesktopGallery::Naming::NoHardLinksNoExclusiveRename}) {
        // Each round has its own album, so the numbering and the file count begin afresh.
        const std::string album = "Album" + std::to_string(int(naming));
        const std::string dir = picturesDir + "/" + album;
        std::filesystem::create_directories(dir);
        // Takes the plain name beforehand, so the two saves must move on to Shot-2 and Shot-3.
        test::WriteText(dir + "/Shot.png", "a picture already there");
        DesktopGallery g;
        // This is a static setting, not one of g's, so it would also affect galleries made later.
        DesktopGallery::SimulateNaming(naming);
        auto a = g.SaveImageToGallery(Picture(), "Shot", album, GalleryHelper::Format::PNG);
        auto b = g.SaveImageToGallery(Picture(), "Shot", album, GalleryHelper::Format::PNG);
        // Set back before the assertions: a failed ASSERT leaves the test at once, and the
        // simulated naming would stay on for the tests that follow.
        DesktopGallery::SimulateNaming(DesktopGallery::Naming::Native);
        ASSERT_TRUE(a) << a.error().text;
        ASSERT_TRUE(b) << b.error().text;
        EXPECT_EQ(*a, dir + "/Shot-2.png");
        EXPECT_EQ(*b, dir + "/Shot-3.png");
        EXPECT_EQ(test::ReadText(dir + "/Shot.png"), "a picture already there");
        // Bytes 1 to 3 of a PNG file spell "PNG"; byte 0 is not a letter.
        EXPECT_EQ(test::ReadText(*a).substr(1, 3), "PNG");
        // The same picture gives the same bytes, so a save that was cut short or left empty would
        // differ.
        EXPECT_EQ(test::ReadText(*b), test::ReadText(*a));
        int files = 0;
        for (auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
        EXPECT_EQ(files, 3) << "no temporary file or empty claim is left behind";
    }
}

TEST_F(PlatformTest, RefusedSaveLogsWhyAndShowsAToastForAboutTwoSeconds) {
    DesktopGallery g;
    // A step to the parent directory, a slash, no name at all and a hidden file: the name must be
    // a plain file name inside the album.
    for (const char* bad : {"../escape", "a/b", "", ".hidden"}) {
        auto r = g.SaveImageToGallery(Picture(), bad, "Zelvorin", GalleryHelper::Format::PNG);
        EXPECT_FALSE(r) << bad;
    }
    EXPECT_TRUE(Log::CapturedContains("picture not saved"));
    EXPECT_FALSE(std::filesystem::exists(tmp + "/escape.png"));
    // A gallery of its own, so toasts raised by the refused saves cannot mix with the one timed
    // here.
    DesktopGallery t;
    t.ShowToast("Saved", GalleryHelper::ToastLength::Short);
    // 47 updates of 1/24 s make about 1.96 s, when the toast must still be up; two more make about
    // 2.04 s, when it must be gone. Update 48 falls on two seconds itself, where float rounding
    // could go either way, so nothing is checked there.
    Time::deltaTime = 1.0f / 24.0f;
    for (int i = 0; i < 47; ++i) t.Update();
    EXPECT_EQ(t.CurrentToast(), "Saved");
    Gui gui;
    t.OnGui(gui);
    // The background comes first and the words after it, so the words are drawn on top.
    ASSERT_EQ(gui.Items().size(), 2u);
    EXPECT_EQ(gui.Items()[0].sprite, "Sprites/ui/toast-bg");
    EXPECT_EQ(gui.Items()[1].text, "Saved");
    t.Update();
    t.Update();
    EXPECT_EQ(t.CurrentToast(), "");
}

TEST_F(PlatformTest, WriteStoragePermissionIsGrantedUnlessTheSettingsDenyIt) {
    for (const char* value : {"granted", "denied"}) {
        auto s = Application::Settings();
        s["permission_write_storage"] = value;
        Application::SetSettings(s);
        // The services are thrown away and installed again after the setting has changed, so the
        // permission service under test is not the one made during set-up.
        GetServices().Clear();
        InstallDesktopPlatform(engine->Context());
        bool want = std::string(value) == "granted";
        // The current state can be asked for at once; only the answer to a request waits for a
        // frame.
        EXPECT_EQ(GetServices().permissions->HasUserAuthorizedPermission(kWriteExternalStorage), want);
        int granted = 0, denied = 0;
        GetServices().permissions->RequestUserPermission(
            kWriteExternalStorage, [&](const std::string&) { ++granted; }, [&](const std::string&) { ++denied; },
            nullptr);
        EXPECT_EQ(granted + denied, 0) << "the answer comes on a later frame";
        Step();
        // Exactly one of the two callbacks runs, and only once, matching the setting.
        EXPECT_EQ(granted, want ? 1 : 0);
        EXPECT_EQ(denied, want ? 0 : 1);
    }
}

}  // namespace
}  // namespace zel
