// The clipping mask has no fields of its own: it cuts the drawing below it to its node's rectangle, which the tap
// test reads too.
#include "engine/ui/RectMask.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/ui/HitTest.h"

namespace zel {

void RectMask::Describe(TypeBuilder<RectMask>&) {}

int RectMask::DrawOrder() const { return DrawStage::kState; }

// Cuts its own node's drawing and everything below it to the node's rectangle.
void RectMask::Emit(DrawSink& sink) { sink.ClipTo(CanvasRect(GetNode(), &sink.Res())); }

}  // namespace zel
