#include "game/dressup/AnimationBlink.h"

#include <cmath>

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Accessibility.h"
#include "engine/ui/Image.h"

namespace zel::game {

double AnimationBlink::StillFor() const { return Accessibility::ReduceMotion() ? Time::kStill : 0; }

void AnimationBlink::Update() {
    if (Accessibility::ReduceMotion()) {
        // Reduced motion: the hint stays shown, steady.
        Gr = 1.0f;
        if (auto* img = GetComponent<Image>()) {
            Color c = img->GetColor();
            c.a = Gr;
            img->SetColor(c);
        }
        return;
    }
    // The phase climbs by a fixed amount per frame, so the pulse follows the frame rate, and wraps at 360.
    if (Ung < 360.0f) Ung += 0.1f;
    else
        Ung = 0.0f;
    Gr = (std::sin(Ung) + 1.0f) * 0.5f;
    if (auto* img = GetComponent<Image>()) {
        Color c = img->GetColor();
        c.a = Gr;
        img->SetColor(c);
    }
}

void AnimationBlink::Describe(TypeBuilder<AnimationBlink>& t) {
    t.State("Ung", [](const AnimationBlink& a) { return json(a.Ung); }).State("Gr", [](const AnimationBlink& a) {
        return json(a.Gr);
    });
}

}  // namespace zel::game
