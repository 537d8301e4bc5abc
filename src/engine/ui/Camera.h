#pragma once

#include "engine/scene/Registry.h"

namespace zel {

// The scene's camera; its aspect ratio is the window's width divided by its height.
class Camera : public Component {
    ZEL_COMPONENT(Camera)
public:
    float Aspect() const;
    static void Describe(TypeBuilder<Camera>& t);
};

}  // namespace zel
