#pragma once
// The current girl's speech bubble with a short animation; it also shows the screen's reset button only
// while the look being edited is not empty. On the menu and dress-up screens.
#include <string>

#include "engine/scene/Registry.h"
#include "game/history/Undoable.h"

namespace zel::game {

class Message : public Component, public Undoable {
    ZEL_COMPONENT(Message)
public:
    float timer = 3.0f;
    // The screen's reset button, by path from the scene root ("Canvas/Reset"); found when used, so the
    // bubble can be placed on a screen before its reset button is.
    std::string buttonReset;
    Node* ResetButton() const;

    void ShowMessage();
    void CheckReset();

    // After an undo: the reset button follows the look again; the bubble comes back (animated, as on a
    // change of girl) only when the undo brought another girl back.
    void RestoreUndoState(const UndoState& state) override;

    void Start() override;
    static void Describe(TypeBuilder<Message>& t);
};

// Three hint boxes shown one after another, each for Timer seconds then closed with its animation; the
// third stays. On the dress-up screen (prefabs/DressupShell.json).
class TextBoxes : public Component {
    ZEL_COMPONENT(TextBoxes)
public:
    Node* Text1 = nullptr;
    Node* Text2 = nullptr;
    Node* Text3 = nullptr;
    float Timer = 3.0f;

    void Start() override;
    static void Describe(TypeBuilder<TextBoxes>& t);

private:
    Task RunText();
};

}  // namespace zel::game
