/*
 * Keeps screen facts in statics: the shape class, set in Awake from the main camera, and the
 * banner strip's size, refreshed from the ad service by Update. OnGui paints the strip from those
 * values. A separate component here handles the version label.
 */
#include "game/shell/CanvasScript.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/App.h"
#include "engine/render/Gui.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace zel::game {

// 9 / 16 = 0.5625 is exact as a float, so 1080 / 1920 compares equal. 1080 / 2400 = 0.45 is High
// and 3 / 4 = 0.75 is Wide.
AspectRatios CanvasScript::Classify(float aspect) {
    if (aspect == 0.5625f) return AspectRatios::Normal;
    return aspect < 0.5625f ? AspectRatios::High : AspectRatios::Wide;
}

void CanvasScript::Awake() {
    Node* cam = World::Current()->FindByName("Main Camera");
    currentCamera = cam ? cam->GetComponent<Camera>() : nullptr;
    // Without a camera, the static AspectRatio keeps its previous value.
    if (!currentCamera) return;
    AspectRatio = Classify(currentCamera->Aspect());
}

void CanvasScript::Update() {
    // The strip follows the banner: on with its height while a banner is on screen, off otherwise.
    AdService* ads = GetServices().ads;
    // A banner covered by an interstitial counts as not shown.
    bool shown = ads && ads->BannerVisible() && !ads->InterstitialShowing();
    showGui = shown;
    BannerHeight = shown ? static_cast<float>(ads->BannerHeight()) : 0.0f;
    BannerWidth = shown ? static_cast<float>(Screen::width()) : 0.0f;
}

void CanvasScript::OnGui(Gui& gui) {
    if (!showGui) return;
    if (bannerBG.empty()) {
        Log::Error("Assign a Texture in the inspector.");
        return;
    }
    // Rounded to whole pixels, then taken off the screen height, so the strip ends at the bottom
    // edge: height 100 on a 1920 screen starts at 1820.
    int h = static_cast<int>(std::lround(BannerHeight));
    gui.DrawTexture({0, Screen::height() - h, Screen::width(), h}, bannerBG);
}

void CanvasScript::Describe(TypeBuilder<CanvasScript>& t) {
    t.Field("bannerBG", &CanvasScript::bannerBG)
        .State("camera",
               [](const CanvasScript& c) {
                   return c.currentCamera && c.currentCamera->GetNode() ? json(c.currentCamera->GetNode()->Path())
                                                                        : json(nullptr);
               })
        .Static("AspectRatio", &AspectRatio)
        .Static("BannerHeight", &BannerHeight)
        .Static("BannerWidth", &BannerWidth)
        .Static("showGui", &showGui)
        .ResetStatics(&CanvasScript::ResetStatics);
}

void VersionUpdate::Start() {
    if (!Application::IsDebugBuild()) {
        GetNode()->SetActive(false);
        return;
    }
    if (auto* t = GetComponent<Text>()) t->SetText("V:" + Application::Version());
}

}  // namespace zel::game
