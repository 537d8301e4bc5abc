#pragma once
// A slider: a value clamped to a range; dragging or tapping along the node sets it.
#include <vector>

#include "engine/scene/Look.h"
#include "engine/scene/Registry.h"

namespace zel {

class Slider : public Component {
    ZEL_COMPONENT(Slider)
public:
    Look<float> minValue = 0.0f;
    Look<float> maxValue = 1.0f;
    bool wholeNumbers = false;
    // Pictures for the filled part and the handle (the node's own image is the track).
    Look<std::string> fillSprite;
    Look<std::string> handleSprite;
    std::vector<Binding> onValueChanged;

    float Value() const { return value_; }
    // Clamps to the range; the change handlers run when the value changes.
    void SetValue(float v);
    // Sets the value from a horizontal position across the node (0 = left edge, 1 = right edge).
    void SetNormalized(float t);
    float Normalized() const;

    // Its drawing (engine/render/DrawList.h).
    int DrawOrder() const override;
    void Emit(DrawSink& sink) override;
    static void Describe(TypeBuilder<Slider>& t);

private:
    float value_ = 0.0f;
};

}  // namespace zel
