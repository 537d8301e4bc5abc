#pragma once
// Pages a strip of buttons (the item strip of the dress-up screen) one page at a time with a Next and
// a Previous button, horizontally or vertically, keeping the two buttons usable only where a page waits.
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "game/history/Undoable.h"

namespace zel::game {

class MenuControls : public Component, public Undoable {
    ZEL_COMPONENT(MenuControls)
public:
    int MaxPosition = 1;
    Button* NextBut = nullptr;
    Button* PrevBut = nullptr;
    Node* Rect = nullptr;
    // The scale of the page step, and the direction the pages run.
    float procRect = 100.0f;
    bool Vertical = false;

    // Back to the first page and the strip's start position.
    void ResetPosition();

    void Awake() override;
    void Start() override;
    static void Describe(TypeBuilder<MenuControls>& t);

    // The distance of one page step in canvas pixels.
    float PageStep() const;

    // The page shown when a step was made (the strip's place and the two buttons come back with it).
    UndoState SaveUndoState() const override;
    void RestoreUndoState(const UndoState& state) override;

protected:
    int CurrentPozition = 1;
    float InitialPozitionX = 0.0f;
    float InitialPozitionY = 0.0f;

    void NextMenu();
    void PrevMenu();

private:
    void MoveBy(float pages);
};

}  // namespace zel::game
