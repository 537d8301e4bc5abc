#pragma once
// Where a finger (or the mouse) goes: a press on the topmost control under it, a drag of the slider or
// scrollbar it went down on, the button it holds (drawn pressed) and the press when it lifts over that same
// button; a platform layer over the game (a full-screen advert) takes every finger first. What it holds
// across frames it holds by handle, so a control destroyed under the finger is simply let go.
#include <cstdint>

#include "engine/core/Input.h"
#include "engine/scene/Handle.h"

namespace zel {

class Button;
class Resources;
class Scrollbar;
class Slider;
class World;

// True while a platform layer covers the whole screen (a full-screen advert): it takes every finger and
// every key.
bool PlatformCoversScreen();

class PointerRouter {
public:
    // One pointer event of this frame's input, in canvas pixels (top-left origin); `next` is the event
    // queued after it (null for the last), so a drag moves once per frame, to where the finger is now.
    void Route(const Input::Event& event, const Input::Event* next, World& world, Resources& resources);
    // The button the finger holds down now, on the screen it went down on; null when none or gone.
    const Button* HeldButton(const World& world) const;
    // True while a finger is down on something (a drag or a held button goes on).
    bool Holding() const { return !slider_.IsNull() || !scrollbar_.IsNull() || !button_.IsNull(); }

private:
    void Down(int x, int y, World& world, Resources& resources);
    void Up(int x, int y, World& world, Resources& resources);
    void LetGo() { *this = PointerRouter{}; }

    Handle<Slider> slider_;
    Handle<Scrollbar> scrollbar_;
    Handle<Button> button_;
    // The scene the finger went down on: what it holds there is let go when the screen changes, also a
    // control on a node that survives the change.
    int64_t sceneSerial_ = 0;
};

}  // namespace zel
