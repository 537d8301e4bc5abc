/*
 * Locks a group of buttons together for TimeDisabled seconds once any of them is pressed. Start
 * puts the same listener on every button; a press sets the countdown and switches the whole group
 * off, and Update counts down and switches it on again. enabledO is false exactly while a
 * countdown runs.
 */
#include "game/dressup/ButtonsCooldown.h"

#include "engine/core/Time.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace zel::game {

void ButtonsCooldown::Start() {
    for (Node* n : Butoane)
        if (auto* b = n ? n->GetComponent<Button>() : nullptr) b->AddListener([this] { CoolDown(); });
}

void ButtonsCooldown::SwitchAll(bool on) {
    for (Node* n : Butoane)
        if (auto* b = n ? n->GetComponent<Button>() : nullptr) b->SetEnabled(on);
}

void ButtonsCooldown::CoolDown() {
    TimeCD = TimeDisabled;
    SwitchAll(false);
    enabledO = false;
}

void ButtonsCooldown::Restore() {
    SwitchAll(true);
    enabledO = true;
}

void ButtonsCooldown::Update() {
    if (!enabledO && TimeCD > 0) TimeCD -= Time::deltaTime;
    // Tested after the subtraction, so the group unlocks in the step that uses up the time: 0.5 s
    // with steps of 0.2 s ends on the third, at about -0.1.
    if (TimeCD <= 0 && !enabledO) Restore();
}

void ButtonsCooldown::Describe(TypeBuilder<ButtonsCooldown>& t) {
    t.Field("Butoane", &ButtonsCooldown::Butoane)
        .Field("TimeDisabled", &ButtonsCooldown::TimeDisabled)
        .State("TimeCD", [](const ButtonsCooldown& c) { return json(c.TimeCD); })
        .State("enabledO", [](const ButtonsCooldown& c) { return json(c.enabledO); });
}

}  // namespace zel::game
