#include "engine/platform/Desktop.h"
#include "engine/scene/Dump.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/UrlOpener.h"
#include "engine/backends/desktop/DesktopServices.h"
#include "engine/scene/EngineContext.h"

namespace zel {

namespace {
// What the player reads when a link finds no browser to open it (before, this went only to the log).
constexpr const char* kLinkFailed = "This link could not be opened: no web browser was found";

// Reaps finished address openers once a frame; one that could not open its address says so in a toast.
class OpenerReaper : public PlatformLayer {
public:
    void Update() override {
        if (ReapOpeners() > 0 && GetServices().gallery)
            GetServices().gallery->ShowToast(Tr(kLinkFailed), GalleryHelper::ToastLength::Long);
    }
    // Looked at every frame while an opener runs.
    double StillFor() const override { return PendingOpeners() > 0 ? 0 : Time::kStill; }
    ~OpenerReaper() override { ReapOpeners(); }
};
}  // namespace

void InstallDesktopPlatform(const EngineContext& context) {
    // The system's language as POSIX orders it: the first of LC_ALL, LC_MESSAGES and LANG that is set.
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v && locale.empty()) locale = v;
    Language::SetSystem(locale);
    auto& s = GetServices();
    auto ads = std::make_shared<DesktopAds>(
        DesktopAds::Config::FromSettings(Application::Settings().value("ads", nlohmann::json::object())));
    auto push = std::make_shared<DesktopPush>();
    bool granted = Application::Setting("permission_write_storage", "granted") != "denied";
    auto perm = std::make_shared<DesktopPermissions>(granted);
    auto gallery = std::make_shared<DesktopGallery>();
    auto bridge = std::make_shared<DesktopBridge>();
    s.ads = ads.get();
    s.push = push.get();
    s.permissions = perm.get();
    s.gallery = gallery.get();
    s.bridge = bridge.get();
    // Drawn in this order: the banner, the toast, then a full-screen advert over everything.
    s.layers.push_back(perm);
    s.layers.push_back(push);
    s.layers.push_back(bridge);
    s.layers.push_back(gallery);
    s.layers.push_back(ads);
    s.layers.push_back(std::make_shared<OpenerReaper>());
    // What the player sees of the adverts, for driver scripts (`expect @ads interstitialShowing true`).
    AdService* adService = ads.get();
    AddDumpSection("ads", [adService] {
        nlohmann::json j;
        bool live = GetServices().ads == adService;
        j["interstitialShowing"] = live && adService->InterstitialShowing();
        j["bannerVisible"] = live && adService->BannerVisible();
        std::string consent = live ? adService->UserConsent() : "";
        j["consent"] = consent.empty() ? nlohmann::json(nullptr) : nlohmann::json(consent);
        j["initialised"] = live && adService->IsInitialized();
        return j;
    });
    // A window run opens addresses in the browser; a headless run (scripts, CI) only logs them.
    bool window = context.window;
    // The program that opens addresses ("url_opener", xdg-open unless the settings name another).
    std::string opener = Application::Setting("url_opener", "xdg-open");
    Application::SetUrlOpener([window, opener](const std::string& address) {
        if (Status checked = CheckWebAddress(address); !checked) {
            Log::Error("not opening the address: " + checked.error().text);
            return;
        }
        if (!window) {
            Log::Info("headless: would open " + address);
            return;
        }
        if (!SpawnOpener(opener, address) && GetServices().gallery)
            GetServices().gallery->ShowToast(Tr(kLinkFailed), GalleryHelper::ToastLength::Long);
    });
}

}  // namespace zel
