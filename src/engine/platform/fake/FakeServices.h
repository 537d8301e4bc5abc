#pragma once
// Fakes of the platform services: they record every call and let tests script the answers.
#include <string>
#include <vector>

#include "engine/platform/Gallery.h"
#include "engine/platform/Permissions.h"

namespace zel {

class FakePermissions : public PermissionHelper {
public:
    bool granted = true;          // the current answer of HasUserAuthorizedPermission
    bool grantOnRequest = false;  // what a request answers (delivered on the next frame)
    int requests = 0;
    int checks = 0;
    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission, Callback granted, Callback denied,
                               Callback deniedAndDontAskAgain) override;
    void Update() override;

private:
    struct Pending {
        std::string permission;
        Callback granted, denied;
    };
    std::vector<Pending> pending_;
};

class FakeGallery : public GalleryHelper {
public:
    struct Saved {
        std::string title, album;
        Format format;
        int width, height;
    };
    std::vector<Saved> saved;
    std::vector<std::string> toasts;
    bool failSaves = false;
    SaveResult SaveImageToGallery(const RgbImage& image, const std::string& title, const std::string& album,
                                  Format format) override;
    void ShowToast(const std::string& text, ToastLength length) override;
};

// The fakes installed by InstallFakePlatform (null before).
FakePermissions* FakePermissionsInstalled();
FakeGallery* FakeGalleryInstalled();

}  // namespace zel
