#pragma once
// Where a node sits on the canvas, shared by the renderer and hit-testing.
#include "engine/core/Types.h"

namespace zel {
class Node;
class Resources;

// World (y up, bottom-left origin) to canvas pixels (top-left origin).
inline float CanvasY(float worldY) { return static_cast<float>(kCanvasHeight) - worldY; }
}  // namespace zel
