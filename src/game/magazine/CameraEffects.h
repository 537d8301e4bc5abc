#pragma once
// Steps shared by the camera components of the cover editor and the shelf (ScreenShot, CaptureScreen).
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace zel::game::camera {

// Switches the image element of every node in the list on or off, in order (empty entries are skipped).
void SetHidersShown(const std::vector<Node*>& hiders, bool shown);
// Activates the flash overlay and plays its "Flash" state.
void Flash(Node* cameraFlash);
// Whether the app may write to external storage; a platform without runtime permissions may.
bool StorageGranted();
// Asks for the permission; the answers need no handling (the flows check again themselves).
void RequestStorage();

}  // namespace zel::game::camera
