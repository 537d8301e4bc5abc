// The scene camera: its aspect ratio follows the window.
#include <algorithm>

#include "engine/core/Input.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Camera.h"

namespace zel {

float Camera::Aspect() const {
    return static_cast<float>(Screen::windowWidth) / static_cast<float>(std::max(1, Screen::windowHeight));
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.State("aspect", [](const Camera& c) { return json(c.Aspect()); });
}

}  // namespace zel
