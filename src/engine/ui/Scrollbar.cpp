// The scrollbar: a value in 0..1 that moves its content node across a range.
#include <algorithm>

#include "engine/ui/Scrollbar.h"

#include "engine/scene/TypeBuilder.h"

namespace zel {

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
        if (vertical) p.y += v * contentRange;
        else
            p.x -= v * contentRange;
        content->SetLocalPosition(p);
    }
    if (v == value_) return;
    value_ = v;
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
                s.value_ = std::clamp(v, 0.0f, 1.0f);
            },
            [](const Scrollbar& s) { return json(s.value_); })
        .Field("onValueChanged", &Scrollbar::onValueChanged);
}

}  // namespace zel
