#pragma once
// Makes an image pulse by changing its transparency every frame (the hints of the dress-up screen).
#include "engine/scene/Registry.h"

namespace zel::game {

class AnimationBlink : public Component {
    ZEL_COMPONENT(AnimationBlink)
public:
    // Phase in radians, and the transparency last applied.
    float Ung = 0.0f;
    float Gr = 0.0f;

    void Update() override;
    // The pulse moves every frame; with reduced motion it holds still.
    double StillFor() const override;
    static void Describe(TypeBuilder<AnimationBlink>& t);
};

}  // namespace zel::game
