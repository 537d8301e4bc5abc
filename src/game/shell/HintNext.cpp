/*
 * Keeps a hint's text and arrow in step with whether one watched node is active. Start looks the
 * node up once; Show, which also runs on each Update, rewrites them only when that state differs
 * from the last one written.
 */
#include "game/shell/HintNext.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"

namespace zel::game {

void HintNext::Start() {
    next_ = ButtonNext.empty() ? nullptr : World::Current()->FindAny(ButtonNext);
    Show();
}

void HintNext::Show() {
    const int revealed = next_ && next_->ActiveSelf() ? 1 : 0;
    // shown_ starts at -1, so the first call writes even when no button was found.
    if (revealed == shown_) return;
    shown_ = revealed;
    if (Label) Label->SetText(revealed ? After : Before);
    if (Arrow) Arrow->SetActive(revealed == 1);
}

void HintNext::Describe(TypeBuilder<HintNext>& t) {
    t.Field("ButtonNext", &HintNext::ButtonNext)
        .Field("Label", &HintNext::Label)
        .Field("Arrow", &HintNext::Arrow)
        .Field("Before", &HintNext::Before)
        .Field("After", &HintNext::After)
        .State("pointsToNext", [](const HintNext& h) { return json(h.shown_ == 1); });
}

}  // namespace zel::game
