#pragma once
// Makes a button step a scrollbar by a fixed amount, in a pair with the button for the other
// direction (the tab row of the dress-up screen).
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Scrollbar.h"
#include "game/history/Undoable.h"

namespace zel::game {

class ScrollButtons : public Component, public Undoable {
    ZEL_COMPONENT(ScrollButtons)
public:
    Scrollbar* Target = nullptr;
    Button* TheOtherButton = nullptr;
    float Step = 0.1f;
    // Which way the own button steps (+1 increment, -1 decrement, 0 unknown). When it is known, the
    // button also follows a scrollbar dragged by finger: it is not interactable at its own end.
    int Direction = 0;

    void Update() override;
    // It only answers changes made elsewhere.
    double StillFor() const override { return Time::kStill; }
    void Increment();
    void Decrement();

    // The row scrolled as it was at the step an undo takes back, so the tab of the change is in sight.
    UndoState SaveUndoState() const override;
    void RestoreUndoState(const UndoState& state) override;

    static void Describe(TypeBuilder<ScrollButtons>& t);

private:
    void Move(float delta, float end);
};

}  // namespace zel::game
