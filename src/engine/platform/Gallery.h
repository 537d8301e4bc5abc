#pragma once
// The gallery and toast helper: saves a picture into the pictures folder's album, shows a short toast.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"

namespace zel {

class GalleryHelper : public PlatformLayer {
public:
    enum class Format { PNG, JPEG };
    enum class ToastLength { Short, Long };
    // Saves `image` as `<album folder>/<title>.<ext>`; never overwrites an existing picture. Gives the file
    // where the picture went, or why it did not.
    virtual Result<std::string> SaveImageToGallery(const RgbImage& image, const std::string& title,
                                                   const std::string& album, Format format) = 0;
    // The same, with a text the picture carries inside it (a JPEG comment; a PNG ignores it).
    virtual Result<std::string> SaveImageWithComment(const RgbImage& image, const std::string& title,
                                                     const std::string& album, Format format,
                                                     const std::string& comment) {
        (void)comment;
        return SaveImageToGallery(image, title, album, format);
    }
    // The folder holding the pictures to bring back from `album`, handed to `ready` once they are there.
    // Here the album is a folder of the pictures folder, so it is handed over at once. A platform where the
    // player picks the pictures (a browser's file chooser) copies the chosen ones into a folder and calls
    // `ready` later, on the game's thread during a frame, or never when nothing was chosen.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): by value, as a platform that answers later keeps it
    virtual void PickPicturesToImport(const std::string& album, std::function<void(const std::string& folder)> ready) {
        ready(storage::Join(storage::PicturesDir(), album));
    }
    virtual void ShowToast(const std::string& text, ToastLength length) = 0;
    // The toast on screen now ("" when none): what the player is being told.
    virtual std::string CurrentToast() const { return ""; }
    // How long a toast stays on screen, in seconds of game time.
    static double ToastSeconds(ToastLength length) { return length == ToastLength::Short ? 2.0 : 3.5; }

protected:
    // Toasts shown one after another, each for its time, as a phone queues them.
    class ToastQueue {
    public:
        void Push(const std::string& text, ToastLength length) { items_.push_back({text, ToastSeconds(length)}); }
        // Game time passes for the toast on screen; it goes when its time is up.
        void Advance(double seconds) {
            if (items_.empty()) return;
            items_.front().left -= seconds;
            if (items_.front().left <= 1e-9) items_.erase(items_.begin());
        }
        // The text on screen now ("" when none).
        std::string Current() const { return items_.empty() ? std::string() : items_.front().text; }
        bool Empty() const { return items_.empty(); }
        // Seconds of game time until the toast on screen goes (Time::kStill when none).
        double Left() const { return items_.empty() ? Time::kStill : items_.front().left; }

    private:
        struct Item {
            std::string text;
            double left;
        };
        std::vector<Item> items_;
    };
};

}  // namespace zel
