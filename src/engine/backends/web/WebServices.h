#pragma once
// The browser's gallery and toast helper and the pack gate's progress line (engine/backends/web/Web.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/backends/desktop/DesktopServices.h"

namespace zel {

// Pictures go to the page (share sheet or download) instead of an album folder; "Add from gallery" reads
// the pictures the player chose in the page's file chooser. A toast shown while the browser storage is
// still being written waits until it has been, so what it says is stored is stored.
class WebGallery : public DesktopGallery {
public:
    Result<std::string> SaveImageWithComment(const RgbImage& image, const std::string& title, const std::string& album,
                                             Format format, const std::string& comment) override;
    void PickPicturesToImport(const std::string& album, std::function<void(const std::string& folder)> ready) override;
    void ShowToast(const std::string& text, ToastLength length) override;
    void Update() override;
    // Looked at every frame while a toast waits for the browser storage or the chosen pictures are awaited.
    double StillFor() const override { return !held_.empty() || ready_ ? 0 : DesktopGallery::StillFor(); }

    // The chosen pictures of pick `serial` are in its folder (called from the page).
    void PicturesArrived(int serial);

private:
    struct Held {
        std::string text;
        ToastLength length;
    };
    std::vector<Held> held_;
    std::function<void(const std::string&)> ready_;
    std::string folder_;
    int serial_ = 0;
    int arrived_ = -1;
};

// Draws "Loading… N %" while a scene load waits for the rest of the pack.
class PackGateLayer : public PlatformLayer {
public:
    explicit PackGateLayer(const World& world) : world_(world) {}
    void OnGui(Gui& gui) override;
    // A held scene load keeps the frames coming (World::StillFor); it has nothing of its own due.
    double StillFor() const override { return Time::kStill; }

private:
    const World& world_;
};

}  // namespace zel
