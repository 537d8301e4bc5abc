/*
 * Helpers without state of their own for hiding images, starting the flash and asking for storage
 * access; the permissions service is fetched anew on each call.
 */
#include "game/magazine/CameraEffects.h"

#include "engine/platform/Permissions.h"
#include "engine/platform/Services.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

namespace zel::game::camera {

void SetHidersShown(const std::vector<Node*>& hiders, bool shown) {
    for (Node* n : hiders) {
        if (!n) continue;
        // Only the Image is switched; the node itself stays active.
        if (auto* img = n->GetComponent<Image>()) img->SetEnabled(shown);
    }
}

void Flash(Node* cameraFlash) {
    if (!cameraFlash) return;
    cameraFlash->SetActive(true);
    if (auto* anim = cameraFlash->GetComponent<Animator>()) anim->Play("Flash");
}

bool StorageGranted() {
    auto* p = GetServices().permissions;
    // No service counts as granted, so RequestStorage then has nothing to ask.
    return !p || p->HasUserAuthorizedPermission(kWriteExternalStorage);
}

void RequestStorage() {
    auto* p = GetServices().permissions;
    if (!p) return;
    auto ignore = [](const std::string&) {};
    p->RequestUserPermission(kWriteExternalStorage, ignore, ignore, nullptr);
}

}  // namespace zel::game::camera
