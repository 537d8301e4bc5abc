// The scrollbar: a value in 0..1 that moves its content node across a range.
#include <algorithm>

#include "engine/ui/Scrollbar.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HitTest.h"

namespace zel {

// Turns a value in 0..1 into a shift of the content node and a place for the handle. The content's
// rest position is recorded once, here or in SetValue if that runs first, and each shift is
// measured from it, so repeated moves never add up. Emit only reads the value.
void Scrollbar::Start() {
    if (content && !captured_) {
        contentStart_ = content->LocalPosition();
        captured_ = true;
    }
}

void Scrollbar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (content) {
        if (!captured_) {
            contentStart_ = content->LocalPosition();
            captured_ = true;
        }
        Vec3 p = contentStart_;
        // With a contentRange of 300, a value of 0.5 puts vertical content 150 above its rest
        // position, or horizontal content 150 to the left of it.
        if (vertical) p.y += v * contentRange;
        else
            p.x -= v * contentRange;
        content->SetLocalPosition(p);
    }
    // Checked after the content is placed, so setting the same value again still puts the content
    // right but runs no handlers.
    if (v == value_) return;
    value_ = v;
    Appearance::Changed();
    // Looping over a copy lets a handler change onValueChanged without breaking the loop.
    auto bindings = onValueChanged;
    for (auto& b : bindings) b.Invoke();
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& t) {
    t.Field("content", &Scrollbar::content)
        .Field("contentRange", &Scrollbar::contentRange)
        .LoadOnly("vertical", &Scrollbar::vertical)
        .LoadOnly("handleSprite", &Scrollbar::handleSprite)
        .Custom(
            "value",
            [](Scrollbar& s, const json& j, LoadContext& c) {
                float v = 0;
                Codec<float>::Load(j, v, c, "Scrollbar.value");
                // Stores the value directly: loading neither moves the content nor runs the
                // handlers.
                s.value_ = std::clamp(v, 0.0f, 1.0f);
            },
            [](const Scrollbar& s) { return json(s.value_); })
        .Field("onValueChanged", &Scrollbar::onValueChanged);
}

int Scrollbar::DrawOrder() const { return DrawStage::kControl + 10; }

void Scrollbar::Emit(DrawSink& sink) {
    // Drawn without its picture, the handle takes this colour.
    constexpr Color kHandleColor{0.62f, 0.55f, 0.72f, 0.85f};
    const Node* node = GetNode();
    IRect r = CanvasRect(node, &sink.Res());
    if (r.Empty()) return;
    const float alpha = sink.Alpha();
    float t = std::clamp(value_, 0.0f, 1.0f);
    const auto& handle = sink.Picture(&handleSprite, handleSprite);
    int w, h;
    if (handle && handle->Drawable()) {
        Vec3 s = node->WorldScale();
        // The absolute scale keeps a mirrored node's handle at a positive size, and at least one
        // pixel remains.
        w = std::max(1, RoundPixel(float(handle->width) * std::fabs(s.x)));
        h = std::max(1, RoundPixel(float(handle->height) * std::fabs(s.y)));
    } else if (vertical) {
        w = r.w;
        // A sixth of the bar, but never shorter than it is wide: a 20 by 300 bar gets a handle 50
        // high, which leaves 250 pixels of travel.
        h = std::max(r.w, r.h / 6);
    } else {
        h = r.h;
        w = std::max(r.h, r.w / 6);
    }
    // As the pointer sets it: a vertical bar's value runs from 0 at the bottom to 1 at the top.
    IRect box = vertical ? IRect{r.x + (r.w - w) / 2, r.y + RoundPixel(float(r.h - h) * (1.0f - t)), w, h}
                         : IRect{r.x + RoundPixel(float(r.w - w) * t), r.y + (r.h - h) / 2, w, h};
    if (handle && handle->Drawable())
        sink.DrawSprite(
            {.path = handleSprite, .picture = handle, .full = box, .tint = {1, 1, 1, alpha}, .owner = &handleSprite});
    else
        sink.DrawRect(box, {kHandleColor.r, kHandleColor.g, kHandleColor.b, kHandleColor.a * alpha});
}

}  // namespace zel
