#pragma once
// The current girl's speech bubble with a short animation; it also shows the screen's reset button only
// while the look being edited is not empty. On the menu and dress-up screens.
#include <string>

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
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

// Three hint boxes shown one after another as the player does what they say: the first ("tap a category")
// closes with its animation once a button under Advance1 (a category tab) is pressed, the second ("tap an
// item") once one under Advance2 (an item button) is; each stays at least Timer seconds; the third stays.
// A girl who is already dressed (the SkipWhenShown node, the screen's Next, shows as they start) sees the
// third at once. On the dress-up screen (prefabs/DressupShell.json).
class TextBoxes : public Component, public PressObserver {
    ZEL_COMPONENT(TextBoxes)
public:
    Node* Text1 = nullptr;
    Node* Text2 = nullptr;
    Node* Text3 = nullptr;
    float Timer = 3.0f;
    // Paths from the scene root, found when the hints start (the hints can sit on a screen without them).
    std::string Advance1;
    std::string Advance2;
    std::string SkipWhenShown;

    ~TextBoxes() override;
    void Start() override;
    void OnDestroy() override;
    void BeforePress(Button&) override {}
    void AfterPress(Button& pressed) override;
    static void Describe(TypeBuilder<TextBoxes>& t);

private:
    Task RunText();
    void StopObserving();
    int shown_ = 0;  // the hint on screen, 1-3 (0 before the first frame)
    bool did1_ = false, did2_ = false;
    bool observing_ = false;
    Node* advance1_ = nullptr;
    Node* advance2_ = nullptr;
};

}  // namespace zel::game
