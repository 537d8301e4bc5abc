#pragma once
// Where the interface elements sit on the canvas, and what a finger at a point would touch.
#include "engine/core/Types.h"

namespace zel {

class Node;
class Resources;
class World;

// Hit-testing as a finger would: the topmost active, switched-on image or button under the point
// (canvas pixels, top-left origin), or null.
Node* HitTest(World& world, Resources& res, int x, int y);
// A node's rectangle on the canvas (top-left origin); empty when it has no size and no sprite.
IRect CanvasRect(const Node* node, Resources* res);

}  // namespace zel
