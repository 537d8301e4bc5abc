#pragma once
// What the engine lends the layers below it: its resources and audio, the button a finger holds, and
// whether it runs in a real window. The engine owns one and hands it down: to its world (an element reaches
// it through its node's world, ContextOf in World.h), to the renderer (through the world it draws) and to
// the platform pieces it installs. A world, element, renderer or platform piece made without an engine has
// none and acts as with no engine running: no sound plays, a named sprite counts as there, nothing is drawn
// held down, addresses are only logged.
#include <functional>

namespace zel {

class Audio;
class Button;
class Resources;

struct EngineContext {
    Resources* resources = nullptr;
    Audio* audio = nullptr;
    // A real window on a display (addresses open in the browser); false headless.
    bool window = false;
    // The button a finger is holding down right now (drawn pressed), null when none: the engine's pointer
    // router resolves it by handle, so it is never one that has gone.
    std::function<const Button*()> heldButton;

    const Button* HeldButton() const { return heldButton ? heldButton() : nullptr; }
};

}  // namespace zel
