// The button: whether it takes a press, press observers around a click, its handlers.
#include <algorithm>
#include <vector>

#include "engine/ui/Button.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/render/DrawList.h"

namespace zel {

bool Button::AcceptsPress() const {
    const Node* n = GetNode();
    return IsEnabled() && interactable && n && n->ActiveInHierarchy() && !n->PendingDestroyInHierarchy();
}

namespace {
std::vector<PressObserver*>& PressObservers() {
    static std::vector<PressObserver*> list;
    return list;
}
}  // namespace

void Button::AddPressObserver(PressObserver* o) { PressObservers().push_back(o); }

void Button::RemovePressObserver(PressObserver* o) {
    auto& list = PressObservers();
    list.erase(std::remove(list.begin(), list.end(), o), list.end());
}

bool Button::Press() {
    if (!AcceptsPress()) return false;
    const std::vector<PressObserver*> before = PressObservers();
    for (PressObserver* o : before) o->BeforePress(*this);
    Click();
    // Only observers that are still there hear the end of the press.
    const std::vector<PressObserver*> after = PressObservers();
    for (PressObserver* o : after)
        if (std::find(before.begin(), before.end(), o) != before.end()) o->AfterPress(*this);
    return true;
}

void Button::Click() {
    // Handlers may add handlers or change the scene: run over a copy, scene-file handlers first.
    auto bindings = onClick;
    auto listeners = listeners_;
    for (auto& b : bindings) b.Invoke();
    for (auto& l : listeners) l();
}

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("focusDefault", &Button::focusDefault)
        .Field("leavesScreen", &Button::leavesScreen)
        .State("enabled", [](const Button& b) { return json(b.IsEnabled()); });
}

int Button::DrawOrder() const { return DrawStage::kState; }

void Button::Emit(DrawSink& sink) {
    // A button held down under the finger is shown this much darker, with every picture drawn on it.
    constexpr float kPressedShade = 0.8f;
    if (sink.Held() == this && AcceptsPress()) sink.SetShade(kPressedShade);
}

}  // namespace zel
