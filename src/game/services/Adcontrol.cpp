/*
 * Carries adverts from consent through loading to reloading. Start looks for a consent answer;
 * StartService, run then or later from GiveConsent, passes it to the service, and OnSdkInitialized
 * creates the banner and requests the first interstitial. After that the service's events drive
 * the work: a loaded banner is shown, a closed interstitial is replaced and a failed load is tried
 * again later. Subscriptions are noted in tokens_ so that OnDestroy can undo them, and live_ holds
 * the controllers in order of creation, which decides who is current.
 */
#include "game/services/Adcontrol.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/App.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/storage/Prefs.h"

namespace zel::game {

namespace {
// The handler lists a controller subscribes to, numbered for removal.
enum Ev {
    // An event added here also needs its case in Unsubscribe; without it, a handler that captures
    // this would stay attached to the service after the controller is destroyed.
    kInit,
    kILoaded,
    kILoadFailed,
    kIDisplayed,
    kIDisplayFailed,
    kIClicked,
    kIHidden,
    kBLoaded,
    kBLoadFailed,
    kBClicked,
    kBRevenue,
    kBExpanded,
    kBCollapsed
};

using Id = const std::string&;
using Info = const AdInfo&;
using Err = const AdErrorInfo&;
}  // namespace

// The exponent stops growing at 6: one failure gives 2 seconds, three give 8, and six or sixty
// both give 64.
double Adcontrol::RetryDelay(int failures) { return std::pow(2.0, static_cast<double>(std::min(6, failures))); }

// Does nothing while no interstitial is ready or before Start has found the service; the caller is
// not told whether an advert appeared.
void Adcontrol::showAd() {
    if (service_ && service_->IsInterstitialReady(interstitialAdUnitId))
        service_->ShowInterstitial(interstitialAdUnitId);
}

// bannerReady_ means that the banner has been created, not that its advert has loaded, so a call
// between the two still reaches the service.
void Adcontrol::showBanner() {
    if (service_ && bannerReady_) service_->ShowBanner(bannerAdUnitId);
}

// Guarded like showBanner, so the service is not asked to hide a banner that has not been created.
void Adcontrol::hideBanner() {
    if (service_ && bannerReady_) service_->HideBanner(bannerAdUnitId);
}

void Adcontrol::Awake() {
    // The unit ids are settings; scene data may still name others.
    if (bannerAdUnitId == "banner_ad_unit") bannerAdUnitId = Application::Setting("banner_ad_unit", bannerAdUnitId);
    // An id is looked up in the settings only while it still equals its default; any other id is
    // kept as it is.
    if (interstitialAdUnitId == "interstitial_ad_unit")
        interstitialAdUnitId = Application::Setting("interstitial_ad_unit", interstitialAdUnitId);
    // The newest controller becomes current, while older ones stay listed so that OnDestroy can
    // fall back to them.
    live_.push_back(this);
    instace = this;
}

void Adcontrol::Start() {
    service_ = GetServices().ads;
    if (!service_) {
        Log::Warn("no ad service: adverts are off");
        return;
    }
    // Subscribed before InitializeSdk can run, so the ready event is not missed. StartService adds
    // no subscription, so a controller that waits for consent depends on this one too.
    tokens_.emplace_back(kInit, service_->OnSdkInitializedEvent.Add([this] { OnSdkInitialized(); }));
    auto answer = ConsentAnswer();
    if (!answer) {
        // No advert is requested before the player has answered (the menu asks).
        waitingForConsent_ = true;
        Log::Info("ads: waiting for the answer on personalised adverts");
        return;
    }
    StartService(*answer);
}

// Needs a non-null service_. Start calls it when an answer is already known, GiveConsent when the
// controller was waiting for one.
void Adcontrol::StartService(bool personalised) {
    waitingForConsent_ = false;
    std::string told = personalised ? "personalised" : "non-personalised";
    // The service reports its consent as one of the same words, so an answer it already has,
    // perhaps from an earlier controller, is not sent twice.
    if (service_->UserConsent() != told) service_->SetUserConsent(personalised);
    // A controller created after the service is ready (a later copy) goes straight on.
    if (service_->IsInitialized()) OnSdkInitialized();
    else
        service_->InitializeSdk();
}

namespace {
constexpr const char* kConsentKey = "AdsConsent";
// Only the two exact words count as an answer; an empty string, "ask" or a misspelling gives
// nullopt.
std::optional<bool> ParseConsent(const std::string& s) {
    if (s == "personalised") return true;
    if (s == "non-personalised") return false;
    return std::nullopt;
}
}  // namespace

// A stored answer wins over the setting: with "personalised" stored and "non-personalised" in the
// settings, the result is true.
std::optional<bool> Adcontrol::ConsentAnswer() {
    if (auto stored = ParseConsent(Prefs::Get().GetString(kConsentKey))) return stored;
    std::string given = Application::Setting("ads_consent", "ask");
    auto answer = ParseConsent(given);
    if (!answer && given != "ask") {
        // This function is called from several places, so the static flag limits the warning about
        // a misspelt setting to one per run.
        static bool warned = false;
        if (!warned)
            Log::Warn("settings: ads_consent '" + given + "' is not ask, personalised or non-personalised: asking");
        warned = true;
    }
    return answer;
}

void Adcontrol::GiveConsent(bool personalised) {
    Prefs::Get().SetString(kConsentKey, personalised ? "personalised" : "non-personalised");
    // Loops over a copy, so the iteration stays valid if a call into the service leads to
    // controllers being added or removed.
    for (Adcontrol* a : std::vector<Adcontrol*>(live_)) {
        // Skips a controller that has not started, or whose service is no longer the registered
        // one and may no longer exist.
        if (!a->service_ || GetServices().ads != a->service_) continue;
        // A waiting controller has yet to initialise the service, so it takes the full path; the
        // others only pass on the new answer.
        if (a->waitingForConsent_) a->StartService(personalised);
        else
            a->service_->SetUserConsent(personalised);
    }
}

// Can be reached directly from StartService and again through the service's event; the two ready
// flags make a repeat do nothing, so there is no second banner or set of handlers.
void Adcontrol::OnSdkInitialized() {
    if (bannerReady_ && interstitialsReady_) return;
    InitializeBannerAds();
    InitializeInterstitialAds();
}

void Adcontrol::InitializeBannerAds() {
    if (!service_ || bannerReady_) return;
    service_->CreateBanner(bannerAdUnitId, BannerPosition::BottomCenter);
    // Set before the loaded handler is attached, because that handler calls showBanner, which does
    // nothing while the flag is false.
    bannerReady_ = true;
    auto& b = service_->Banner;
    tokens_.emplace_back(kBLoaded, b.OnAdLoadedEvent.Add([this](Id, Info) { OnBannerAdLoadedEvent(); }));
    tokens_.emplace_back(kBLoadFailed, b.OnAdLoadFailedEvent.Add([](Id, Err) {}));
    tokens_.emplace_back(kBClicked, b.OnAdClickedEvent.Add([](Id, Info) {}));
    tokens_.emplace_back(kBRevenue, b.OnAdRevenuePaidEvent.Add([](Id, Info) {}));
    tokens_.emplace_back(kBExpanded, b.OnAdExpandedEvent.Add([](Id, Info) {}));
    tokens_.emplace_back(kBCollapsed, b.OnAdCollapsedEvent.Add([](Id, Info) {}));
}

void Adcontrol::InitializeInterstitialAds() {
    if (!service_ || interstitialsReady_) return;
    interstitialsReady_ = true;
    auto& i = service_->Interstitial;
    tokens_.emplace_back(kILoaded, i.OnAdLoadedEvent.Add([this](Id, Info) { OnInterstitialLoadedEvent(); }));
    tokens_.emplace_back(kILoadFailed, i.OnAdLoadFailedEvent.Add([this](Id, Err) { OnInterstitialLoadFailedEvent(); }));
    tokens_.emplace_back(kIDisplayed, i.OnAdDisplayedEvent.Add([](Id, Info) {}));
    tokens_.emplace_back(kIDisplayFailed, i.OnAdDisplayFailedEvent.Add(
                                              [this](Id, Err, Info) { OnInterstitialAdFailedToDisplayEvent(); }));
    tokens_.emplace_back(kIClicked, i.OnAdClickedEvent.Add([](Id, Info) {}));
    tokens_.emplace_back(kIHidden, i.OnAdHiddenEvent.Add([this](Id, Info) { OnInterstitialHiddenEvent(); }));
    // Requested last, so that the handlers above are in place before the first result can arrive.
    LoadInterstitial();
}

// Also started by name through Invoke after a failed load, so a rename has to reach that string as
// well.
void Adcontrol::LoadInterstitial() {
    if (service_) service_->LoadInterstitial(interstitialAdUnitId);
}

// A success ends the row of failures, so the next failed load waits 2 seconds again.
void Adcontrol::OnInterstitialLoadedEvent() { retryAttempt = 0; }

void Adcontrol::OnInterstitialLoadFailedEvent() {
    // Counted before the delay is worked out, so the first failure waits 2^1 = 2 seconds and not
    // 2^0 = 1.
    ++retryAttempt;
    Invoke("LoadInterstitial", RetryDelay(retryAttempt));
}

// Asks for a replacement at once; the growing delay applies to failed loads only.
void Adcontrol::OnInterstitialAdFailedToDisplayEvent() { LoadInterstitial(); }

// The advert just closed is used up, so the next one is requested now to be ready for a later
// showAd.
void Adcontrol::OnInterstitialHiddenEvent() { LoadInterstitial(); }

void Adcontrol::OnBannerAdLoadedEvent() { showBanner(); }

// A token has meaning only for the event that issued it, so the number stored beside it selects
// the event to remove it from.
void Adcontrol::Unsubscribe() {
    if (!service_) return;
    auto& i = service_->Interstitial;
    auto& b = service_->Banner;
    for (auto [ev, token] : tokens_) {
        switch (ev) {
            case kInit: service_->OnSdkInitializedEvent.Remove(token); break;
            case kILoaded: i.OnAdLoadedEvent.Remove(token); break;
            case kILoadFailed: i.OnAdLoadFailedEvent.Remove(token); break;
            case kIDisplayed: i.OnAdDisplayedEvent.Remove(token); break;
            case kIDisplayFailed: i.OnAdDisplayFailedEvent.Remove(token); break;
            case kIClicked: i.OnAdClickedEvent.Remove(token); break;
            case kIHidden: i.OnAdHiddenEvent.Remove(token); break;
            case kBLoaded: b.OnAdLoadedEvent.Remove(token); break;
            case kBLoadFailed: b.OnAdLoadFailedEvent.Remove(token); break;
            case kBClicked: b.OnAdClickedEvent.Remove(token); break;
            case kBRevenue: b.OnAdRevenuePaidEvent.Remove(token); break;
            case kBExpanded: b.OnAdExpandedEvent.Remove(token); break;
            case kBCollapsed: b.OnAdCollapsedEvent.Remove(token); break;
        }
    }
    tokens_.clear();
}

void Adcontrol::OnDestroy() {
    // The service may already be gone when the whole engine shuts down.
    if (GetServices().ads == service_) Unsubscribe();
    // Must come before the choice below, or live_.back() could be this very controller.
    std::erase(live_, this);
    // With A, B and C created in that order, destroying C makes B current, while destroying A
    // leaves C in place.
    if (instace == this) instace = live_.empty() ? nullptr : live_.back();
}

void Adcontrol::Describe(TypeBuilder<Adcontrol>& t) {
    t.Field("bannerAdUnitId", &Adcontrol::bannerAdUnitId)
        .Field("interstitialAdUnitId", &Adcontrol::interstitialAdUnitId)
        .State("retryAttempt", [](const Adcontrol& a) { return json(a.retryAttempt); })
        .State("current", [](const Adcontrol& a) { return json(instace == &a); })
        .State("waitingForConsent", [](const Adcontrol& a) { return json(a.waitingForConsent_); })
        .Op("showAd", &Adcontrol::showAd)
        .Op("showBanner", &Adcontrol::showBanner)
        .Op("hideBanner", &Adcontrol::hideBanner)
        .Op("LoadInterstitial", &Adcontrol::LoadInterstitial)
        .StaticState("instace",
                     [] { return instace && instace->GetNode() ? json(instace->GetNode()->Path()) : json(nullptr); })
        .ResetStatics(&Adcontrol::ResetStatics);
}

// Only forgets the controllers; it neither destroys them nor removes their handlers from the
// service.
void Adcontrol::ResetStatics() {
    instace = nullptr;
    live_.clear();
}

}  // namespace zel::game
