#pragma once

#include "engine/scene/Registry.h"

namespace zel {

// Clips what its node's descendants draw, and where they can be tapped, to the node's own rectangle: a
// row of tabs or an item strip scrolls behind it without spilling over its neighbours. Masks nest.
class RectMask : public Component {
    ZEL_COMPONENT(RectMask)
public:
    // Its drawing (engine/render/DrawList.h).
    int DrawOrder() const override;
    void Emit(DrawSink& sink) override;
    static void Describe(TypeBuilder<RectMask>& t);
};

}  // namespace zel
