#include "engine/backends/sdl/SdlKeys.h"

#include <map>
#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace zel {

namespace {
// The left stick counts as a press when pushed past most of its way, and again only after it has come
// back near the middle, so that one push moves the ring once.
constexpr int kStickPress = 20000, kStickRelease = 8000;
int gStickX = 0, gStickY = 0;  // -1, 0, 1: the direction held

std::optional<Input::Key> KeyboardKey(const SDL_KeyboardEvent& k) {
    // The desktop's editing shortcuts: Ctrl+Z takes back, Ctrl+Shift+Z and Ctrl+Y put back.
    if (k.keysym.mod & KMOD_CTRL) {
        if (k.keysym.sym == SDLK_z) return (k.keysym.mod & KMOD_SHIFT) ? Input::Key::Redo : Input::Key::Undo;
        if (k.keysym.sym == SDLK_y) return Input::Key::Redo;
    }
    switch (k.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Input::Key::Back;
        case SDLK_TAB: return (k.keysym.mod & KMOD_SHIFT) ? Input::Key::BackTab : Input::Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::Key::Enter;
        case SDLK_SPACE: return Input::Key::Space;
        case SDLK_LEFT: return Input::Key::Left;
        case SDLK_RIGHT: return Input::Key::Right;
        case SDLK_UP: return Input::Key::Up;
        case SDLK_DOWN: return Input::Key::Down;
        default: return std::nullopt;
    }
}

std::optional<Input::Key> PadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Input::Key::Enter;
        case SDL_CONTROLLER_BUTTON_B: return Input::Key::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Input::Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Input::Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Input::Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Input::Key::Down;
        default: return std::nullopt;
    }
}

// Returns the key when the axis crosses into a direction it did not hold.
std::optional<Input::Key> StickMove(int value, int& held, Input::Key negative, Input::Key positive) {
    int now = held;
    if (value <= -kStickPress) now = -1;
    else if (value >= kStickPress)
        now = 1;
    else if (value > -kStickRelease && value < kStickRelease)
        now = 0;
    bool pressed = now != 0 && now != held;
    held = now;
    if (!pressed) return std::nullopt;
    return now < 0 ? negative : positive;
}
}  // namespace

bool QueueKeyFromSdl(const SDL_Event& ev) {
    std::optional<Input::Key> key;
    switch (ev.type) {
        case SDL_KEYDOWN:
            key = KeyboardKey(ev.key);
            // A held key moves the ring on, but does not press, go back, undo or redo over and over.
            if (ev.key.repeat && (key == Input::Key::Back || key == Input::Key::Enter || key == Input::Key::Space ||
                                  key == Input::Key::Undo || key == Input::Key::Redo))
                key.reset();
            break;
        case SDL_CONTROLLERBUTTONDOWN: key = PadButton(ev.cbutton.button); break;
        case SDL_CONTROLLERAXISMOTION:
            if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                key = StickMove(ev.caxis.value, gStickX, Input::Key::Left, Input::Key::Right);
            else if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                key = StickMove(ev.caxis.value, gStickY, Input::Key::Up, Input::Key::Down);
            else
                return false;
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_IsGameController(ev.cdevice.which)) {
                if (SDL_GameControllerOpen(ev.cdevice.which)) Log::Info("game pad connected");
                else
                    Log::Warn(std::string("game pad not usable: ") + SDL_GetError());
            }
            return true;
        default: return false;
    }
    if (key) Input::QueueKey(*key);
    return true;
}

}  // namespace zel
