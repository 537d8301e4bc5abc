#pragma once
// Fakes of the platform services: they record every call and let tests script the answers.
#include <string>
#include <vector>

#include "engine/platform/Ads.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Push.h"

namespace zel {

class FakePermissions : public PermissionHelper {
public:
    bool granted = true;          // the current answer of HasUserAuthorizedPermission
    bool grantOnRequest = false;  // what a request answers (delivered on the next frame)
    int requests = 0;
    int checks = 0;
    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission, Callback granted, Callback denied,
                               Callback deniedAndDontAskAgain) override;
    void Update() override;
    double StillFor() const override { return pending_.empty() ? Time::kStill : 0; }

private:
    struct Pending {
        std::string permission;
        Callback granted, denied;
    };
    std::vector<Pending> pending_;
};

class FakeGallery : public GalleryHelper {
public:
    struct Saved {
        std::string title, album;
        Format format;
        int width, height;
        std::string comment;  // the text the picture carries
    };
    std::vector<Saved> saved;
    RgbImage lastImage;               // the pixels of the last picture saved
    std::vector<std::string> toasts;  // every toast shown, in order
    bool failSaves = false;
    Result<std::string> SaveImageToGallery(const RgbImage& image, const std::string& title, const std::string& album,
                                           Format format) override;
    Result<std::string> SaveImageWithComment(const RgbImage& image, const std::string& title, const std::string& album,
                                             Format format, const std::string& comment) override;
    void ShowToast(const std::string& text, ToastLength length) override;
    // Toasts stay on screen for as long as the desktop ones, one after another.
    std::string CurrentToast() const override { return shown_.Current(); }
    void Update() override;
    double StillFor() const override { return shown_.Left(); }

private:
    ToastQueue shown_;
};

// The ad service as tests script it: every call is recorded as a line ("ShowBanner UNIT"); readiness is
// set by the test; events are fired by the test through the public event lists (or the helpers below).
class FakeAds : public AdService {
public:
    std::vector<std::string> calls;
    bool initialized = false;
    bool interstitialReady = false;
    bool bannerCreated = false, bannerShown = false;
    int bannerHeight = 150;
    bool showing = false;
    std::string interstitialShown;  // the unit of the advert shown last

    std::vector<std::string> consents;  // each answer the service was told, in order
    void InitializeSdk() override { calls.push_back("InitializeSdk"); }
    void SetUserConsent(bool personalised) override {
        AdService::SetUserConsent(personalised);
        consents.push_back(UserConsent());
    }
    bool IsInitialized() const override { return initialized; }
    void CreateBanner(const std::string& id, BannerPosition p) override;
    void ShowBanner(const std::string& id) override;
    void HideBanner(const std::string& id) override;
    bool BannerVisible() const override { return bannerCreated && bannerShown; }
    int BannerHeight() const override { return bannerHeight; }
    void LoadInterstitial(const std::string& id) override { calls.push_back("LoadInterstitial " + id); }
    bool IsInterstitialReady(const std::string&) override { return interstitialReady; }
    void ShowInterstitial(const std::string& id) override;
    bool InterstitialShowing() const override { return showing; }
    // A shown advert takes every tap ("TapAdvert X Y") and closes on Back ("BackAdvert", then hidden).
    bool HandleTap(int x, int y) override;
    bool HandleBack() override;
    bool CoversScreen() const override { return showing; }
    // Its events come from the test, never from the passing of time.
    double StillFor() const override { return Time::kStill; }

    // Scripted events.
    void FinishInit();
    void FireInterstitialLoaded(const std::string& id);
    void FireInterstitialLoadFailed(const std::string& id);
    void FireInterstitialHidden(const std::string& id);
    void FireInterstitialDisplayFailed(const std::string& id);
    void FireBannerLoaded(const std::string& id);
    int Count(const std::string& call) const;  // how many recorded calls equal `call`
};

class FakePush : public PushService {
public:
    std::vector<std::string> inits;  // app ids, in order
    void Initialize(const std::string& appId) override { inits.push_back(appId); }
    bool Initialized() const override { return !inits.empty(); }
    double StillFor() const override { return Time::kStill; }
};

// The bridge with every call recorded ("CallStatic android.net.Uri.parse(ADDRESS)"); a started view
// request's address is recorded in `viewed` instead of being opened.
class FakeBridge : public SimpleAndroidBridge {
public:
    std::vector<std::string> calls;
    std::vector<std::string> viewed;
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<JavaValue>& args) override;
    JavaValue GetStatic(const std::string& className, const std::string& field) override;
    JavaRef NewObject(const std::string& className, const std::vector<JavaValue>& args) override;
    JavaValue Call(const JavaRef& object, const std::string& method, const std::vector<JavaValue>& args) override;

protected:
    void OpenView(const std::string& address) override { viewed.push_back(address); }
};

// The fakes installed by InstallFakePlatform (null before).
FakePermissions* FakePermissionsInstalled();
FakeGallery* FakeGalleryInstalled();
FakeAds* FakeAdsInstalled();
FakePush* FakePushInstalled();
FakeBridge* FakeBridgeInstalled();
// Addresses that reached the application's opener (after its checks), in order.
std::vector<std::string>& FakeOpenedUrls();

}  // namespace zel
