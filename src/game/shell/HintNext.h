#pragma once
// The last dress-up hint: until the screen's Next button is revealed it tells the player what to do
// (look through a few categories); once Next shows, it points to it. On the dress-up screen
// (prefabs/DressupShell.json, the third hint box).
#include <string>

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace zel::game {

class HintNext : public Component {
    ZEL_COMPONENT(HintNext)
public:
    // The Next button it watches, by path from the scene root ("Canvas/Next"; found when the screen
    // starts, so the hints can be placed on a screen with no Next button), the label it writes, and an
    // optional pointer shown with the After text.
    std::string ButtonNext;
    Text* Label = nullptr;
    Node* Arrow = nullptr;
    std::string Before;
    std::string After;

    void Start() override;
    void Update() override { Show(); }
    // It only answers changes made elsewhere.
    double StillFor() const override { return Time::kStill; }
    static void Describe(TypeBuilder<HintNext>& t);

private:
    // Writes the text for the button's state; only a change touches the label.
    void Show();
    Node* next_ = nullptr;
    int shown_ = -1;  // -1 nothing written yet, 0 Before, 1 After
};

}  // namespace zel::game
