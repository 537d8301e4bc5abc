#pragma once
// Camera button of the cover editor (and the shelf's save button on the menu screen): its own click gives
// the camera feedback (interface hidden for three frames, flash, shutter sound, after the storage
// permission); MakeScreenshotToGallery puts a JPEG of the whole screen, with the cover `Revista` at
// 600 x 600 in the middle and the interface hidden, into the gallery's "Zelvorin" album.
#include <string>
#include <vector>

#include "engine/scene/Registry.h"

namespace zel::game {

class ScreenShot : public Component {
    ZEL_COMPONENT(ScreenShot)
public:
    static constexpr const char* MediaStoreImagesMediaClass = "android.provider.MediaStore$Images$Media";

    Node* CameraFlash = nullptr;
    std::vector<Node*> hiders = std::vector<Node*>(5, nullptr);
    bool Metod1 = false;
    Node* canvas = nullptr;
    Node* MainCamera = nullptr;
    Node* Revista = nullptr;

    // The flash half of the feedback flow: three frames later the interface returns with flash and sound.
    Task CaptureScreen();
    // The gallery flow: hide, pose the cover, capture this frame, save, and put everything back 1.5 s later.
    void MakeScreenshotToGallery();
    // A capture of the screen as it is, nothing hidden or moved.
    void OnSaveScreenshotToGallery();

    void Start() override;
    static void Describe(TypeBuilder<ScreenShot>& t);

    // What the player got: pictures saved by this button, and the last title and file.
    int Saved() const { return saved_; }
    const std::string& LastTitle() const { return lastTitle_; }
    const std::string& LastFile() const { return lastFile_; }

private:
    void TakeScreenshot();
    Task STG();
    Task GalleryFlow();
    Task TakeScreenshot(int width, int height);

    // Whether a gallery flow has posed the cover; its size and place before that.
    bool posed_ = false;
    Vec2 revistaSize_{};
    Vec3 revistaPosition_{};
    int saved_ = 0;
    std::string lastTitle_, lastFile_;
};

}  // namespace zel::game
