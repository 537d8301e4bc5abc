#include "game/services/Adcontrol.h"

namespace zel::game {

void Adcontrol::showAd() {}
void Adcontrol::showBanner() {}
void Adcontrol::hideBanner() {}

void Adcontrol::Awake() { instace = this; }

void Adcontrol::OnDestroy() {
    if (instace == this) instace = nullptr;
}

void Adcontrol::Describe(TypeBuilder<Adcontrol>& t) {
    t.Field("bannerAdUnitId", &Adcontrol::bannerAdUnitId)
        .Field("interstitialAdUnitId", &Adcontrol::interstitialAdUnitId)
        .Op("showAd", &Adcontrol::showAd)
        .Op("showBanner", &Adcontrol::showBanner)
        .Op("hideBanner", &Adcontrol::hideBanner)
        .ResetStatics(&Adcontrol::ResetStatics);
}

}  // namespace zel::game
