#pragma once
// The ad controller: the game's single contact with the ad-mediation service, reached through `instace`.
#include <string>

#include "engine/scene/Registry.h"

namespace zel::game {

class Adcontrol : public Component {
    ZEL_COMPONENT(Adcontrol)
public:
    static inline Adcontrol* instace = nullptr;
    std::string bannerAdUnitId = "banner_ad_unit";
    std::string interstitialAdUnitId = "interstitial_ad_unit";

    void showAd();
    void showBanner();
    void hideBanner();

    // Helpers for callers that must cope with no controller.
    static void HideBannerIfAny() {
        if (instace) instace->hideBanner();
    }
    static void ShowBannerIfAny() {
        if (instace) instace->showBanner();
    }

    void Awake() override;
    void OnDestroy() override;
    static void Describe(TypeBuilder<Adcontrol>& t);
    static void ResetStatics() { instace = nullptr; }
};

}  // namespace zel::game
