#pragma once
// A second camera button of the cover editor: its click makes the interface vanish for two frames (the
// banner advert, its hiders' images and the two children of the node tagged "Banner"), then a flash plays.
// It saves no picture and plays no sound.
#include <vector>

#include "engine/scene/Registry.h"

namespace zel::game {

class CaptureScreen : public Component {
    ZEL_COMPONENT(CaptureScreen)
public:
    static constexpr const char* MediaStoreImagesMediaClass = "android.provider.MediaStore$Images$Media";

    Node* CameraFlash = nullptr;
    std::vector<Node*> hiders = std::vector<Node*>(5, nullptr);
    bool Metod1 = false;

    // The second half: two frames later everything returns with the flash.
    Task CaptureScreenn();

    void Start() override;
    static void Describe(TypeBuilder<CaptureScreen>& t);

    int Effects() const { return effects_; }

private:
    void TakeScreenshot();
    static void SetBannerChildren(bool active);
    int effects_ = 0;  // effects run to their end
};

}  // namespace zel::game
