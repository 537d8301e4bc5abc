/*
 * Stands in for the platform services so that a test can watch what the game asks for and decide
 * the answers. Calls are written down in public lists or counters, and replies come from flags the
 * test sets or events it fires by hand. Permission answers wait for Update, while ad events are
 * fired straight from the call that causes them. InstallFakePlatform has to run first: it
 * publishes the fakes to the services and fills the pointers that the Installed functions return.
 */
#include "engine/platform/Fake.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/backends/fake/FakeServices.h"

namespace zel {

namespace {
FakePermissions* gPerm = nullptr;
FakeGallery* gGallery = nullptr;
FakeAds* gAds = nullptr;
FakePush* gPush = nullptr;
FakeBridge* gBridge = nullptr;

// Joins arguments for the call log. A reference shows its class name; a null reference or a value
// of another type shows as null, so the string a and a null reference give "a, null".
std::string ArgsText(const std::vector<JavaValue>& args) {
    std::string out;
    for (auto& a : args) {
        if (!out.empty()) out += ", ";
        if (auto* s = std::get_if<std::string>(&a)) out += *s;
        else if (auto* o = std::get_if<JavaRef>(&a))
            out += *o ? (*o)->className : "null";
        else
            out += "null";
    }
    return out;
}
}  // namespace

void FakeAds::CreateBanner(const std::string& id, BannerPosition p) {
    calls.push_back("CreateBanner " + id + (p == BannerPosition::BottomCenter ? " BottomCenter" : " TopCenter"));
    bannerCreated = true;
}
void FakeAds::ShowBanner(const std::string& id) {
    calls.push_back("ShowBanner " + id);
    bannerShown = true;
}
void FakeAds::HideBanner(const std::string& id) {
    calls.push_back("HideBanner " + id);
    // bannerCreated stays set, so another ShowBanner is enough to make BannerVisible true again.
    bannerShown = false;
}
void FakeAds::ShowInterstitial(const std::string& id) {
    calls.push_back("ShowInterstitial " + id);
    // The state changes before the event fires, so a handler that asks already finds the advert
    // showing and the loaded one used up.
    interstitialReady = false;
    showing = true;
    interstitialShown = id;
    Interstitial.OnAdDisplayedEvent.Fire(id, AdInfo{id, "Fake", 0});
}
bool FakeAds::HandleTap(int x, int y) {
    if (!showing) return false;
    calls.push_back("TapAdvert " + std::to_string(x) + " " + std::to_string(y));
    return true;
}
bool FakeAds::HandleBack() {
    if (!showing) return false;
    calls.push_back("BackAdvert");
    // Firing the hidden event clears showing, so a second Back returns false unless a handler has
    // put up another advert.
    FireInterstitialHidden(interstitialShown);
    return true;
}
void FakeAds::FinishInit() {
    // Set before the event so that handlers see IsInitialized as true; InitializeSdk itself only
    // records the call.
    initialized = true;
    OnSdkInitializedEvent.Fire();
}
void FakeAds::FireInterstitialLoaded(const std::string& id) {
    interstitialReady = true;
    Interstitial.OnAdLoadedEvent.Fire(id, AdInfo{id, "Fake", 0});
}
void FakeAds::FireInterstitialLoadFailed(const std::string& id) {
    interstitialReady = false;
    Interstitial.OnAdLoadFailedEvent.Fire(id, AdErrorInfo{204, "No fill"});
}
void FakeAds::FireInterstitialHidden(const std::string& id) {
    showing = false;
    Interstitial.OnAdHiddenEvent.Fire(id, AdInfo{id, "Fake", 0});
}
void FakeAds::FireInterstitialDisplayFailed(const std::string& id) {
    showing = false;
    Interstitial.OnAdDisplayFailedEvent.Fire(id, AdErrorInfo{-1, "display failed"}, AdInfo{id, "Fake", 0});
}
void FakeAds::FireBannerLoaded(const std::string& id) { Banner.OnAdLoadedEvent.Fire(id, AdInfo{id, "Fake", 0}); }
// Compares whole lines: after one ShowBanner for unit a, "ShowBanner a" counts 1 and "ShowBanner"
// alone counts 0.
int FakeAds::Count(const std::string& call) const {
    int n = 0;
    for (auto& c : calls) n += c == call;
    return n;
}

JavaValue FakeBridge::CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<JavaValue>& args) {
    // Logged before the base class acts, so the line is there whatever the call then does.
    calls.push_back("CallStatic " + className + "." + method + "(" + ArgsText(args) + ")");
    return SimpleAndroidBridge::CallStatic(className, method, args);
}
JavaValue FakeBridge::GetStatic(const std::string& className, const std::string& field) {
    calls.push_back("GetStatic " + className + "." + field);
    return SimpleAndroidBridge::GetStatic(className, field);
}
JavaRef FakeBridge::NewObject(const std::string& className, const std::vector<JavaValue>& args) {
    calls.push_back("NewObject " + className + "(" + ArgsText(args) + ")");
    return SimpleAndroidBridge::NewObject(className, args);
}
JavaValue FakeBridge::Call(const JavaRef& object, const std::string& method, const std::vector<JavaValue>& args) {
    calls.push_back("Call " + (object ? object->className : std::string("null")) + "." + method + "(" + ArgsText(args) +
                    ")");
    return SimpleAndroidBridge::Call(object, method, args);
}

std::vector<std::string>& FakeOpenedUrls() {
    static std::vector<std::string> v;
    return v;
}

bool FakePermissions::HasUserAuthorizedPermission(const std::string&) {
    ++checks;
    return granted;
}

// Only queues the request; Update answers it. The last callback is dropped, so a refusal can
// arrive only through the plain denied one.
void FakePermissions::RequestUserPermission(const std::string& permission, Callback g, Callback d, Callback) {
    ++requests;
    pending_.push_back({permission, std::move(g), std::move(d)});
}

void FakePermissions::Update() {
    // Taking the queue first lets a callback make a new request: it lands in the emptied pending_
    // and waits for the next Update instead of growing the list being walked.
    auto list = std::move(pending_);
    pending_.clear();
    for (auto& p : list) {
        // The grant sticks: later checks and requests see it too, until the test resets granted.
        if (grantOnRequest) granted = true;
        if (granted) {
            if (p.granted) p.granted(p.permission);
        } else if (p.denied) {
            p.denied(p.permission);
        }
    }
}

Result<std::string> FakeGallery::SaveImageToGallery(const RgbImage& image, const std::string& title,
                                                    const std::string& album, Format format) {
    return SaveImageWithComment(image, title, album, format, "");
}

Result<std::string> FakeGallery::SaveImageWithComment(const RgbImage& image, const std::string& title,
                                                      const std::string& album, Format format,
                                                      const std::string& comment) {
    // A refused save leaves saved and lastImage as they were.
    if (failSaves) return Error{"refused by the test", ""};
    saved.push_back({title, album, format, image.width, image.height, comment});
    lastImage = image;
    return album + "/" + title;
}

void FakeGallery::ShowToast(const std::string& text, ToastLength length) {
    toasts.push_back(text);
    shown_.Push(text, length);
}

void FakeGallery::Update() { shown_.Advance(Time::deltaTime); }

FakePermissions* FakePermissionsInstalled() { return gPerm; }
FakeGallery* FakeGalleryInstalled() { return gGallery; }
FakeAds* FakeAdsInstalled() { return gAds; }
FakePush* FakePushInstalled() { return gPush; }
FakeBridge* FakeBridgeInstalled() { return gBridge; }

void InstallFakePlatform() {
    auto& s = GetServices();
    auto perm = std::make_shared<FakePermissions>();
    auto gallery = std::make_shared<FakeGallery>();
    gPerm = perm.get();
    gGallery = gallery.get();
    s.permissions = perm.get();
    s.gallery = gallery.get();
    auto ads = std::make_shared<FakeAds>();
    auto push = std::make_shared<FakePush>();
    auto bridge = std::make_shared<FakeBridge>();
    gAds = ads.get();
    gPush = push.get();
    gBridge = bridge.get();
    s.ads = ads.get();
    s.push = push.get();
    s.bridge = bridge.get();
    // These shared pointers keep the fakes alive after this function returns; the services and the
    // globals hold only raw pointers.
    s.layers.push_back(perm);
    s.layers.push_back(gallery);
    s.layers.push_back(ads);
    s.layers.push_back(push);
    s.layers.push_back(bridge);
    // The list outlives an install, so addresses from an earlier one are dropped here.
    FakeOpenedUrls().clear();
    Application::SetUrlOpener([](const std::string& address) { FakeOpenedUrls().push_back(address); });
}

}  // namespace zel
