/*
 * Steps a scrollbar's value between 0 and 1 and keeps a pair of buttons in line with it. Increment
 * and Decrement both go through Move, while Update rechecks the own button when the value was
 * changed elsewhere, which needs a known Direction.
 */
#include "game/dressup/ScrollButtons.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "game/history/UndoState.h"

namespace zel::game {

void ScrollButtons::Move(float delta, float end) {
    if (!Target || !TheOtherButton) {
        Log::Error("Setup ScrollbarIncrementer first!");
        return;
    }
    // At 0.95 a step of 0.1 gives 1.05, which is clamped to exactly 1.0; the exact comparison with
    // the end below relies on that.
    Target->SetValue(std::clamp(Target->Value() + delta, 0.0f, 1.0f));
    if (auto* own = GetComponent<Button>()) own->interactable = Target->Value() != end;
    TheOtherButton->interactable = true;
}

void ScrollButtons::Update() {
    if (Direction == 0 || !Target) return;
    if (auto* own = GetComponent<Button>()) own->interactable = Target->Value() != (Direction > 0 ? 1.0f : 0.0f);
}

void ScrollButtons::Increment() { Move(Step, 1.0f); }

void ScrollButtons::Decrement() { Move(-Step, 0.0f); }

UndoState ScrollButtons::SaveUndoState() const {
    return {Target ? nlohmann::json{{"value", Target->Value()}} : nlohmann::json(nullptr)};
}

void ScrollButtons::RestoreUndoState(const UndoState& saved) {
    const nlohmann::json& state = saved.data;
    if (!Target || !state.is_object() || !state.contains("value")) return;
    Target->SetValue(state["value"].get<float>());
    // Refreshes the own button at once; the partner's component does the same for its button.
    Update();
}

void ScrollButtons::Describe(TypeBuilder<ScrollButtons>& t) {
    t.Field("Target", &ScrollButtons::Target)
        .Field("TheOtherButton", &ScrollButtons::TheOtherButton)
        .Field("Step", &ScrollButtons::Step)
        .Field("Direction", &ScrollButtons::Direction)
        .Op("Increment", &ScrollButtons::Increment)
        .Op("Decrement", &ScrollButtons::Decrement);
}

}  // namespace zel::game
