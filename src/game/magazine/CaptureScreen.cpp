/*
 * Plays a camera effect on a click. TakeScreenshot hides the banner, its children and the hiders'
 * images, then starts CaptureScreenn, which waits and brings them back in the reverse order, with
 * the flash in between.
 */
#include "game/magazine/CaptureScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/magazine/CameraEffects.h"
#include "game/services/Adcontrol.h"

namespace zel::game {

void CaptureScreen::Start() {
    if (auto* b = GetComponent<Button>()) b->AddListener([this] { TakeScreenshot(); });
}

void CaptureScreen::SetBannerChildren(bool active) {
    // Looked up afresh for each child, as the banner node may change between the two.
    for (int i = 0; i < 2; ++i) {
        World* w = World::Current();
        Node* banner = w ? w->FindWithTag("Banner") : nullptr;
        Node* child = banner ? banner->Child(i) : nullptr;
        if (!child) {
            Log::Error(std::string("CaptureScreen: ") +
                       (banner ? "the node tagged \"Banner\" has no child " + std::to_string(i)
                               : "no node is tagged \"Banner\""));
            // A failure on the first child leaves the second untouched.
            return;
        }
        child->SetActive(active);
    }
}

void CaptureScreen::TakeScreenshot() {
    SetBannerChildren(false);
    Adcontrol::HideBannerIfAny();
    if (!camera::StorageGranted()) camera::RequestStorage();
    // The request's callbacks do nothing, so only this second check lets the same click go on; an
    // answer that comes later does not resume it.
    if (!camera::StorageGranted()) return;
    camera::SetHidersShown(hiders, false);
    StartCoroutine(CaptureScreenn());
}

Task CaptureScreen::CaptureScreenn() {
    // The images stay hidden across both waits; showing them any earlier would shorten the blank
    // moment.
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    camera::SetHidersShown(hiders, true);
    camera::Flash(CameraFlash);
    Adcontrol::ShowBannerIfAny();
    SetBannerChildren(true);
    // Counted last, so a run still waiting is not included.
    ++effects_;
}

// The CaptureScreenn operation starts the second half alone: nothing is hidden first and storage
// permission is not checked, yet the run still counts in "effects".
void CaptureScreen::Describe(TypeBuilder<CaptureScreen>& t) {
    t.Field("CameraFlash", &CaptureScreen::CameraFlash)
        .Field("hiders", &CaptureScreen::hiders)
        .Field("Metod1", &CaptureScreen::Metod1)
        .State("effects", [](const CaptureScreen& c) { return json(c.effects_); })
        .OpCustom("CaptureScreenn", ArgType::None,
                  [](CaptureScreen& c, const Arg&) { c.StartCoroutine(c.CaptureScreenn()); })
        .StaticState("MediaStoreImagesMediaClass", [] { return json(MediaStoreImagesMediaClass); });
}

}  // namespace zel::game
