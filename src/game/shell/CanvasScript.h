#pragma once
// Classifies the screen's shape when a screen is created and draws the backdrop strip behind the banner
// advert while a banner is shown. On each screen's "Main Camera" node.
#include <string>

#include "engine/scene/Registry.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Camera.h"

namespace zel::game {

enum class AspectRatios { Normal = 0, High = 1, Wide = 2 };

class CanvasScript : public Component {
    ZEL_COMPONENT(CanvasScript)
public:
    static inline AspectRatios AspectRatio = AspectRatios::Normal;
    std::string bannerBG;  // picture drawn in the banner strip
    static inline float BannerHeight = 0;
    static inline float BannerWidth = 0;
    static inline bool showGui = false;

    static AspectRatios Classify(float aspect);

    void Awake() override;
    void Update() override;
    // It only answers changes made elsewhere.
    double StillFor() const override { return Time::kStill; }
    void OnGui(Gui& gui) override;
    static void Describe(TypeBuilder<CanvasScript>& t);
    static void ResetStatics() {
        AspectRatio = AspectRatios::Normal;
        BannerHeight = 0;
        BannerWidth = 0;
        showGui = false;
    }

private:
    Camera* currentCamera = nullptr;
    float currentAspectRatio = 0;
};

// Shows "V:" and the version on its text element in debug builds; hides its node in release builds.
// On the menu's version label.
class VersionUpdate : public Component {
    ZEL_COMPONENT(VersionUpdate)
public:
    void Start() override;
    static void Describe(TypeBuilder<VersionUpdate>&) {}
};

// Does nothing: kept for scenes that carry it.
class TestCompression : public Component {
    ZEL_COMPONENT(TestCompression)
public:
    static void Describe(TypeBuilder<TestCompression>&) {}
};

}  // namespace zel::game
