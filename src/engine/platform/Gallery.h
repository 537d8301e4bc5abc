#pragma once
// The gallery and toast helper: saves a picture into the pictures folder's album, shows a short toast.
#include <string>

#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"

namespace zel {

class GalleryHelper : public PlatformLayer {
public:
    enum class Format { PNG, JPEG };
    enum class ToastLength { Short, Long };
    struct SaveResult {
        bool ok = false;
        std::string file;   // where the picture went
        std::string error;  // why it did not
    };
    // Saves `image` as `<album folder>/<title>.<ext>`; never overwrites an existing picture.
    virtual SaveResult SaveImageToGallery(const RgbImage& image, const std::string& title, const std::string& album,
                                          Format format) = 0;
    // The same, with a text the picture carries inside it (a JPEG comment; a PNG ignores it).
    virtual SaveResult SaveImageWithComment(const RgbImage& image, const std::string& title, const std::string& album,
                                            Format format, const std::string& comment) {
        (void)comment;
        return SaveImageToGallery(image, title, album, format);
    }
    virtual void ShowToast(const std::string& text, ToastLength length) = 0;
    // The toast on screen now ("" when none): what the player is being told.
    virtual std::string CurrentToast() const { return ""; }
    // How long a toast stays on screen, in seconds of game time.
    static double ToastSeconds(ToastLength length) { return length == ToastLength::Short ? 2.0 : 3.5; }
};

}  // namespace zel
