#pragma once
// A button: click handlers (the scene file's first, then those added in code, in order), interactable,
// and switched on/off (a switched-off button ignores presses; its picture stays).
#include <functional>
#include <vector>

#include "engine/scene/Look.h"
#include "engine/scene/Registry.h"

namespace zel {

class Button;

// Told about every press that reaches a button's handlers, just before they run and just after (an undo
// history sees there what one press changed). Programmatic clicks are not presses.
class PressObserver {
public:
    virtual ~PressObserver() = default;
    virtual void BeforePress(Button& pressed) = 0;
    virtual void AfterPress(Button& pressed) = 0;
};

class Button : public Component {
    ZEL_COMPONENT(Button)
public:
    Look<bool> interactable = true;
    // The focus ring: where an opened dialog puts it first (its safe answer), and a control that leaves the
    // screen (Back, Home, Next, Play), which never takes the ring from a control that went away.
    bool focusDefault = false;
    bool leavesScreen = false;
    std::vector<Binding> onClick;

    void AddListener(std::function<void()> handler) { listeners_.push_back(std::move(handler)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    // Would a press reach the handlers now?
    bool AcceptsPress() const;
    // A press as the input system delivers it: ignored unless the button accepts presses.
    bool Press();
    // Runs every handler in order, whatever the button's state (programmatic click).
    void Click();

    // Its drawing (engine/render/DrawList.h).
    int DrawOrder() const override;
    void Emit(DrawSink& sink) override;
    static void Describe(TypeBuilder<Button>& t);

    // Observers of presses; an observer removes itself before it goes away.
    static void AddPressObserver(PressObserver* o);
    static void RemovePressObserver(PressObserver* o);

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace zel
