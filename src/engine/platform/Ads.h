#pragma once
// The ad-mediation service: initialisation with its end event, one banner per ad unit at a screen
// position (create, show, hide) and interstitials (load, ready, show), each with its events. Events reach
// their handlers on the main thread, from the service's per-frame step or from inside a call.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Services.h"

namespace zel {

// A list of handlers; Add returns a token for Remove (a component removes its handlers when it goes away).
template <class... A>
class ServiceEvent {
public:
    using Handler = std::function<void(A...)>;
    int Add(Handler h) {
        handlers_.emplace_back(++next_, std::move(h));
        return next_;
    }
    void Remove(int token) {
        std::erase_if(handlers_, [token](const auto& e) { return e.first == token; });
    }
    // Handlers run in the order they were added; one removed while others run is skipped.
    void Fire(A... args) {
        std::vector<int> tokens;
        for (auto& e : handlers_) tokens.push_back(e.first);
        for (int t : tokens) {
            for (auto& e : handlers_) {
                if (e.first != t) continue;
                Handler h = e.second;
                h(args...);
                break;
            }
        }
    }
    size_t Count() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 0;
};

struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    double revenue = 0;
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

enum class BannerPosition { TopCenter, BottomCenter };

class AdService : public PlatformLayer {
public:
    // Initialisation: OnSdkInitializedEvent fires once the service is ready.
    ServiceEvent<> OnSdkInitializedEvent;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    // The player's answer on personalised adverts: told before InitializeSdk, and again whenever it changes.
    virtual void SetUserConsent(bool personalised) { consent_ = personalised ? 1 : 0; }
    // "personalised", "non-personalised", or "" while the service has not been told.
    std::string UserConsent() const { return consent_ < 0 ? "" : (consent_ ? "personalised" : "non-personalised"); }

    // Banners.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // True while a banner is on screen (created, loaded and shown); its height in canvas pixels.
    virtual bool BannerVisible() const = 0;
    virtual int BannerHeight() const = 0;

    // Interstitials.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    // True while a full-screen advert covers the game.
    virtual bool InterstitialShowing() const = 0;

    struct InterstitialEvents {
        ServiceEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
        ServiceEvent<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
        ServiceEvent<const std::string&, const AdInfo&> OnAdDisplayedEvent;
        ServiceEvent<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
        ServiceEvent<const std::string&, const AdInfo&> OnAdClickedEvent;
        ServiceEvent<const std::string&, const AdInfo&> OnAdHiddenEvent;
    } Interstitial;

    struct BannerEvents {
        ServiceEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
        ServiceEvent<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
        ServiceEvent<const std::string&, const AdInfo&> OnAdClickedEvent;
        ServiceEvent<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
        ServiceEvent<const std::string&, const AdInfo&> OnAdExpandedEvent;
        ServiceEvent<const std::string&, const AdInfo&> OnAdCollapsedEvent;
    } Banner;

private:
    int consent_ = -1;
};

}  // namespace zel
