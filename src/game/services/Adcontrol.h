#pragma once
// The ad controller: the game's single contact with the ad-mediation service, reached through `instace`.
// It initialises the service, keeps a bottom-centre banner and one interstitial loaded (retrying failed
// loads after 2, 4, ... 64 seconds). Lives on the start screen's surviving "SoundManager" node.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"

namespace zel {
class AdService;
}

namespace zel::game {

class Adcontrol : public Component {
    ZEL_COMPONENT(Adcontrol)
public:
    // The most recently created live controller; when it goes, the one before it (never a dead one).
    static inline Adcontrol* instace = nullptr;
    std::string bannerAdUnitId = "banner_ad_unit";
    std::string interstitialAdUnitId = "interstitial_ad_unit";

    void showAd();
    void showBanner();
    void hideBanner();
    void InitializeInterstitialAds();
    void InitializeBannerAds();

    // Helpers for callers that must cope with no controller.
    static void HideBannerIfAny() {
        if (instace) instace->hideBanner();
    }
    static void ShowBannerIfAny() {
        if (instace) instace->showBanner();
    }
    // Seconds before the next load after `failures` failed loads in a row: 2^min(6, failures).
    static double RetryDelay(int failures);

    // The player's answer on personalised adverts: the stored answer, else one the settings give in
    // advance ("ads_consent": "personalised" / "non-personalised"); none while the game must still ask
    // ("ask"). The service is initialised only once there is an answer, and is told it first.
    static std::optional<bool> ConsentAnswer();
    // Stores the answer and tells the live controllers (a waiting one starts the service now).
    static void GiveConsent(bool personalised);
    bool WaitingForConsent() const { return waitingForConsent_; }
    int RetryAttempt() const { return retryAttempt; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(TypeBuilder<Adcontrol>& t);
    static void ResetStatics();

private:
    void LoadInterstitial();
    void OnSdkInitialized();
    void OnInterstitialLoadedEvent();
    void OnInterstitialLoadFailedEvent();
    void OnInterstitialAdFailedToDisplayEvent();
    void OnInterstitialHiddenEvent();
    void OnBannerAdLoadedEvent();
    void Unsubscribe();
    void StartService(bool personalised);

    int retryAttempt = 0;
    AdService* service_ = nullptr;
    bool bannerReady_ = false, interstitialsReady_ = false;
    bool waitingForConsent_ = false;
    // Tokens of the handlers this controller added, so that it removes them when it goes.
    std::vector<std::pair<int, int>> tokens_;  // (event number, token)
    static inline std::vector<Adcontrol*> live_;
};

}  // namespace zel::game
