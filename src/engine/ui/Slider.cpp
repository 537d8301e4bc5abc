// The slider: a value clamped to its range, set directly or from a position along the node.
#include <algorithm>
#include <cmath>

#include "engine/ui/Slider.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HitTest.h"

namespace zel {

// Keeps a value between two ends, which may be given in either order, and draws it as a filled
// part with a handle. SetNormalized maps a fraction to a value and passes it to SetValue, which
// rounds and then clamps, so rounding cannot leave the range. Only a real change is stored,
// redrawn and reported, and it is stored before the handlers run, so they read the new value.
// Normalized maps back for Emit.
void Slider::SetValue(float v) {
    if (wholeNumbers) v = std::round(v);
    v = std::clamp(v, std::min(minValue.get(), maxValue.get()), std::max(minValue.get(), maxValue.get()));
    if (v == value_) return;
    value_ = v;
    Appearance::Changed();
    // Looping over a copy lets a handler change onValueChanged without breaking the loop.
    auto bindings = onValueChanged;
    for (auto& b : bindings) b.Invoke();
}

// For ends 10 and 20, a t of 0.25 gives 12.5, or 13 with wholeNumbers.
void Slider::SetNormalized(float t) { SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue)); }

// Equal ends give 0, since the division would be by zero.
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
                // Clamps to the ends held when this runs, so they must be loaded first. There is
                // no rounding, and no handler runs.
                s.value_ = std::clamp(v, std::min(s.minValue.get(), s.maxValue.get()),
                                      std::max(s.minValue.get(), s.maxValue.get()));
            },
            [](const Slider& s) { return json(s.value_); })
        .Field("onValueChanged", &Slider::onValueChanged);
}

int Slider::DrawOrder() const { return DrawStage::kControl; }

void Slider::Emit(DrawSink& sink) {
    // Drawn without their pictures, the fill and the handle take these colours.
    constexpr Color kFillColor{0.93f, 0.52f, 0.69f, 1};
    constexpr Color kHandleColor{1, 1, 1, 1};
    const Node* node = GetNode();
    IRect r = CanvasRect(node, &sink.Res());
    if (r.Empty()) return;
    const float alpha = sink.Alpha();
    // Clamped again because the ends are public and can change without the value being adjusted.
    float t = std::clamp(Normalized(), 0.0f, 1.0f);
    int fillW = RoundPixel(float(r.w) * t);
    IRect fillPart{r.x, r.y, fillW, r.h};
    // The filled part shows the left of the full-size fill picture, so moving the value needs no rescale.
    const auto& fill = sink.Picture(&fillSprite, fillSprite);
    if (fill && fill->Drawable()) {
        if (fillW > 0)
            sink.DrawSprite({.path = fillSprite,
                             .picture = fill,
                             .full = r,
                             .tint = {1, 1, 1, alpha},
                             .crop = fillPart,
                             .owner = &fillSprite});
    } else if (fillW > 0) {
        sink.DrawRect(fillPart, {kFillColor.r, kFillColor.g, kFillColor.b, kFillColor.a * alpha});
    }
    // The handle is centred on the right edge of the fill, so at either end half of it reaches
    // past the node.
    int hx = r.x + fillW, hy = r.y + r.h / 2;
    const auto& handle = sink.Picture(&handleSprite, handleSprite);
    if (handle && handle->Drawable()) {
        Vec3 s = node->WorldScale();
        int w = std::max(1, RoundPixel(float(handle->width) * std::fabs(s.x)));
        int h = std::max(1, RoundPixel(float(handle->height) * std::fabs(s.y)));
        sink.DrawSprite({.path = handleSprite,
                         .picture = handle,
                         .full = {hx - w / 2, hy - h / 2, w, h},
                         .tint = {1, 1, 1, alpha},
                         .owner = &handleSprite});
    } else if (handleSprite->empty() && fill && fill->Drawable()) {
        // A fill picture with no handle is a progress bar: nothing to grab.
    } else {
        // Reached when the handle has no drawable picture and either one was named or the fill has
        // none too. The square is half as high again as the node: 20 gives 30.
        int side = r.h + r.h / 2;
        sink.DrawRect({hx - side / 2, hy - side / 2, side, side},
                      {kHandleColor.r, kHandleColor.g, kHandleColor.b, kHandleColor.a * alpha});
    }
}

}  // namespace zel
