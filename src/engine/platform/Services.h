#pragma once
// The platform services the game reaches (adverts, push, permissions, gallery and toast, the Android
// bridge). Each is an interface with a desktop implementation and a fake for tests; the engine only runs
// them once a frame (their events reach the game on the main thread) and lets them draw overlays.
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Types.h"

namespace zel {

class Gui;
class AdService;
class PushService;
class PermissionHelper;
class GalleryHelper;
class AndroidBridge;

class PlatformLayer {
public:
    virtual ~PlatformLayer() = default;
    virtual void Update() {}
    virtual void OnGui(Gui&) {}
    // How many seconds of game time the service's Update could be left out (as Component::StillFor):
    // 0 asks for every frame.
    virtual double StillFor() const { return 0; }
    // A tap the service takes for itself (a full-screen advert's close button); true when consumed.
    virtual bool HandleTap(int /*x*/, int /*y*/) { return false; }
    // The Back key taken by the service for itself (it closes a full-screen advert); true when consumed.
    virtual bool HandleBack() { return false; }
    // True while the service covers the whole screen: no finger or key reaches the game beneath.
    virtual bool CoversScreen() const { return false; }
    // While the service covers the game (a full-screen advert), the one control that keys and the game pad
    // reach (its close button), in canvas pixels; pressing it is a tap at its centre.
    virtual bool KeyTarget(IRect& /*rect*/) const { return false; }
};

struct Services {
    AdService* ads = nullptr;
    PushService* push = nullptr;
    PermissionHelper* permissions = nullptr;
    GalleryHelper* gallery = nullptr;
    AndroidBridge* bridge = nullptr;
    // Owners, in the order they run and draw.
    std::vector<std::shared_ptr<PlatformLayer>> layers;
    void Clear() { *this = Services{}; }
};

Services& GetServices();

}  // namespace zel
