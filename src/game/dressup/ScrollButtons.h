#pragma once
// Makes a button step a scrollbar by a fixed amount, in a pair with the button for the other
// direction (the tab row of the dress-up screen).
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace zel::game {

class ScrollButtons : public Component {
    ZEL_COMPONENT(ScrollButtons)
public:
    Scrollbar* Target = nullptr;
    Button* TheOtherButton = nullptr;
    float Step = 0.1f;

    void Increment();
    void Decrement();

    static void Describe(TypeBuilder<ScrollButtons>& t);

private:
    void Move(float delta, float end);
};

}  // namespace zel::game
