// The slider: a value clamped to its range, set directly or from a position along the node.
#include <algorithm>
#include <cmath>

#include "engine/ui/Slider.h"

#include "engine/scene/TypeBuilder.h"

namespace zel {

void Slider::SetValue(float v) {
    if (wholeNumbers) v = std::round(v);
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (v == value_) return;
    value_ = v;
    auto bindings = onValueChanged;
    for (auto& b : bindings) b.Invoke();
}

void Slider::SetNormalized(float t) { SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue)); }

float Slider::Normalized() const { return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue); }

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .LoadOnly("wholeNumbers", &Slider::wholeNumbers)
        .LoadOnly("fillSprite", &Slider::fillSprite)
        .LoadOnly("handleSprite", &Slider::handleSprite)
        .Custom(
            "value",
            [](Slider& s, const json& j, LoadContext& c) {
                float v = 0;
                Codec<float>::Load(j, v, c, "Slider.value");
                s.value_ = std::clamp(v, std::min(s.minValue, s.maxValue), std::max(s.minValue, s.maxValue));
            },
            [](const Slider& s) { return json(s.value_); })
        .Field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace zel
