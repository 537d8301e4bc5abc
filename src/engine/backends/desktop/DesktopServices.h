#pragma once
// Desktop implementations of the platform services: a simulated ad network, a push client that logs,
// the permission helper (granted unless the settings deny it), the gallery and toast helper (pictures
// into <pictures folder>/<album>/) and the Android bridge (a view request opens the browser).
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Ads.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Push.h"

namespace zel {

// The simulated ad network. Its settings (the "ads" object of the settings file): init_delay, load_delay
// (seconds of game time), banner_fill and interstitial_fill (whether requests fill), fail_first (the
// first N interstitial loads fail), banner_refresh (seconds between banner reloads while shown),
// interstitial_cap (the frequency cap real networks have: no full-screen advert within this many seconds
// of the last one shown; a show asked for sooner fails as "frequency capped" and the advert stays loaded
// for later; 0 lifts the cap).
class DesktopAds : public AdService {
public:
    struct Config {
        double initDelay = 0.5;
        double loadDelay = 1.0;
        bool bannerFill = true;
        bool interstitialFill = true;
        int failFirst = 0;
        double bannerRefresh = 30.0;
        double interstitialCap = 90.0;
        static Config FromSettings(const nlohmann::json& ads);
    };
    explicit DesktopAds(Config c) : config_(c) {}

    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void SetUserConsent(bool personalised) override;
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    bool BannerVisible() const override;
    int BannerHeight() const override { return kBannerHeight; }
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId) override;
    bool InterstitialShowing() const override { return !showing_.empty(); }

    void Update() override;
    double StillFor() const override;
    void OnGui(Gui& gui) override;
    bool HandleTap(int x, int y) override;
    // Back closes a full-screen advert, as on a phone; the game never sees that press.
    bool HandleBack() override;
    bool CoversScreen() const override { return InterstitialShowing(); }
    bool KeyTarget(IRect& rect) const override {
        if (showing_.empty()) return false;
        rect = CloseRect();
        return true;
    }

    // Where things are drawn (canvas pixels, top-left origin).
    static constexpr int kBannerWidth = 960, kBannerHeight = 150;
    static IRect BannerRect(BannerPosition p);
    static IRect CloseRect() { return {kCanvasWidth - 130, 30, 100, 100}; }
    // The adverts' words, written over their empty pictures in the player's language: `where` names the
    // place (the catalogue's reference), `box` is in the banner's pixels or the full-screen advert's.
    struct Words {
        const char* where;
        const char* text;
        IRect box;
        int fontSize;
        bool bold;
        Color color;
    };
    static const std::vector<Words>& BannerWords();
    static const std::vector<Words>& InterstitialWords();

private:
    struct BannerSlot {
        BannerPosition position = BannerPosition::BottomCenter;
        bool loaded = false, shown = false, loading = false;
        double nextRefresh = 0;
    };
    enum class State { None, Loading, Ready };
    void After(double seconds, std::function<void()> fn);
    void LoadBanner(const std::string& id);
    void CloseInterstitial();
    Config config_;
    double clock_ = 0;
    bool initialized_ = false, initializing_ = false;
    int interstitialLoads_ = 0;
    double lastShown_ = -1;  // when the last full-screen advert was shown (network clock), -1 before any
    std::map<std::string, BannerSlot> banners_;
    std::map<std::string, State> interstitials_;
    std::string showing_;
    struct Later {
        double due;
        std::function<void()> fn;
    };
    std::vector<Later> later_;
};

class DesktopPush : public PushService {
public:
    void Initialize(const std::string& appId) override;
    bool Initialized() const override { return initialized_; }
    double StillFor() const override { return Time::kStill; }

private:
    bool initialized_ = false;
};

// Granted by default; the setting "permission_write_storage": "denied" denies (a request answers on the
// next frame).
class DesktopPermissions : public PermissionHelper {
public:
    explicit DesktopPermissions(bool granted) : granted_(granted) {}
    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission, Callback granted, Callback denied,
                               Callback deniedAndDontAskAgain) override;
    void Update() override;
    double StillFor() const override { return pending_.empty() ? Time::kStill : 0; }

private:
    bool granted_;
    struct Pending {
        std::string permission;
        Callback granted, denied;
    };
    std::vector<Pending> pending_;
};

// Pictures go to <pictures folder>/<album>/<title>.jpg (or .png), written whole or not at all and never
// over an existing picture; a refused save logs why and shows a toast. Toasts show for about two seconds
// (Short) or three and a half (Long), one after another.
class DesktopGallery : public GalleryHelper {
public:
    Result<std::string> SaveImageToGallery(const RgbImage& image, const std::string& title, const std::string& album,
                                           Format format) override;
    Result<std::string> SaveImageWithComment(const RgbImage& image, const std::string& title, const std::string& album,
                                             Format format, const std::string& comment) override;
    void ShowToast(const std::string& text, ToastLength length) override;
    void Update() override;
    double StillFor() const override { return toasts_.Left(); }
    void OnGui(Gui& gui) override;
    // The toast on screen now ("" when none).
    std::string CurrentToast() const override { return toasts_.Current(); }
    static constexpr const char* kSaveFailedToast = "The picture could not be saved";
    // Above the menu's Play button and the banner, with room for three lines.
    static IRect ToastRect() { return {90, kCanvasHeight - 620, 900, 170}; }
    // Test hook: saves behave as on a file system without hard links (link() refused with EPERM), and
    // without an exclusive rename either.
    enum class Naming { Native, NoHardLinks, NoHardLinksNoExclusiveRename };
    static void SimulateNaming(Naming n);
    // Whether a title or album can name a file: not empty, at most 120 bytes, no separator or control
    // character, not hidden.
    static bool SafeName(const std::string& s);
    // The checks every save makes of its title, album and picture, then the picture's encoded bytes (the
    // comment in a JPEG's comment segment); the error is why the save is refused.
    static Result<std::vector<uint8_t>> CheckAndEncode(const RgbImage& image, const std::string& title,
                                                       const std::string& album, Format format,
                                                       const std::string& comment);

protected:
    // A save refused: logged with why, the player told by a toast.
    Result<std::string> RefuseSave(const std::string& why);

private:
    ToastQueue toasts_;
};

// A view request opens the address through the application's opener.
class DesktopBridge : public SimpleAndroidBridge {};

}  // namespace zel
