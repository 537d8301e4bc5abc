#pragma once
// Makes a group of buttons (the item buttons of the dress-up screen) ignore presses for a short time
// after any one of them has been pressed.
#include <algorithm>
#include <vector>

#include "engine/scene/Registry.h"

namespace zel::game {

class ButtonsCooldown : public Component {
    ZEL_COMPONENT(ButtonsCooldown)
public:
    std::vector<Node*> Butoane;
    float TimeDisabled = 0.5f;

    void Start() override;
    void Update() override;
    // Until the cooldown ends.
    double StillFor() const override { return enabledO ? Time::kStill : std::max(0.0, double(TimeCD)); }
    static void Describe(TypeBuilder<ButtonsCooldown>& t);

private:
    float TimeCD = 0.0f;
    bool enabledO = true;
    void CoolDown();
    void Restore();
    void SwitchAll(bool on);
};

}  // namespace zel::game
