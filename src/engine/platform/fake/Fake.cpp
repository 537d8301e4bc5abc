/*
 * Stands in for the permission and gallery services in tests, counting or recording calls. A
 * permission request is only queued; the answer comes from the next Update, as on a device where
 * the player replies later. InstallFakePlatform must run before the accessors give anything but
 * null.
 */
#include "engine/platform/Fake.h"

#include <memory>

#include "engine/platform/fake/FakeServices.h"

namespace zel {

namespace {
FakePermissions* gPerm = nullptr;
FakeGallery* gGallery = nullptr;
}  // namespace

bool FakePermissions::HasUserAuthorizedPermission(const std::string&) {
    ++checks;
    return granted;
}

void FakePermissions::RequestUserPermission(const std::string& permission, Callback g, Callback d, Callback) {
    ++requests;
    pending_.push_back({permission, std::move(g), std::move(d)});
}

void FakePermissions::Update() {
    // The queue is emptied before any callback runs, so a request made inside a callback waits for
    // the next Update and does not disturb this loop.
    auto list = std::move(pending_);
    pending_.clear();
    for (auto& p : list) {
        // The grant lasts: later checks also see it, until a test resets `granted`.
        if (grantOnRequest) granted = true;
        if (granted) {
            if (p.granted) p.granted(p.permission);
        } else if (p.denied) {
            p.denied(p.permission);
        }
    }
}

GalleryHelper::SaveResult FakeGallery::SaveImageToGallery(const RgbImage& image, const std::string& title,
                                                          const std::string& album, Format format) {
    if (failSaves) return {false, "", "refused by the test"};
    saved.push_back({title, album, format, image.width, image.height});
    return {true, album + "/" + title, ""};
}

void FakeGallery::ShowToast(const std::string& text, ToastLength) { toasts.push_back(text); }

FakePermissions* FakePermissionsInstalled() { return gPerm; }
FakeGallery* FakeGalleryInstalled() { return gGallery; }

void InstallFakePlatform() {
    auto& s = GetServices();
    auto perm = std::make_shared<FakePermissions>();
    auto gallery = std::make_shared<FakeGallery>();
    gPerm = perm.get();
    gGallery = gallery.get();
    s.permissions = perm.get();
    s.gallery = gallery.get();
    // The layers hold the owning pointers; the service fields and the two globals only borrow.
    s.layers.push_back(perm);
    s.layers.push_back(gallery);
}

}  // namespace zel
