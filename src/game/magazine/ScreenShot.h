#pragma once
// Camera button of the cover editor (and the shelf's save button on the menu screen): its own click gives
// the camera feedback (interface hidden for three frames, flash, shutter sound, after the storage
// permission); MakeScreenshotToGallery puts a JPEG of the cover `Revista` alone, whole and centred on a
// backdrop, with the cover's recipe inside it, into the gallery's "Zelvorin" album, while the screen hides
// the interface for a moment.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "game/magazine/CoverRecipe.h"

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
    // What the gallery picture shows behind the cover.
    std::string PictureBackdrop = "Sprites/ui/bg-gallery";

    // Where the cover sits in a gallery picture of the canvas's size (top-left origin); it is fitted
    // inside, keeping its proportions, and centred.
    static constexpr IRect kPictureCoverBox{60, 160, 960, 1600};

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
    Task TakeScreenshot(int width, int height, bool coverOnly = false);
    // The record of the cover shown: the editor's girl's, or the shelf's cover on show; none elsewhere.
    std::optional<std::array<int, 21>> ShownRecord() const;
    // The colours of that cover (all 0, own colours, when there is none).
    RecipeColours ShownColours() const;

    // Whether a gallery flow has posed the cover; its size and place before that.
    bool posed_ = false;
    Vec2 revistaSize_{};
    Vec3 revistaPosition_{};
    int saved_ = 0;
    std::string lastTitle_, lastFile_;
};

}  // namespace zel::game
