// The clipping mask has no fields of its own: the renderer and the tap test read its node's rectangle.
#include "engine/ui/RectMask.h"

#include "engine/scene/TypeBuilder.h"

namespace zel {

void RectMask::Describe(TypeBuilder<RectMask>&) {}

}  // namespace zel
