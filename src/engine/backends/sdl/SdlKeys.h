#pragma once
// Keyboard and game-pad events of SDL turned into the game's keys: Escape and the Android Back key are
// Back, Tab / Shift+Tab, Enter, Space and the arrows move and press the focus ring, Ctrl+Z is Undo and
// Ctrl+Shift+Z or Ctrl+Y Redo; a game controller (SDL's game-controller layer with its bundled mappings)
// moves with the D-pad or the left stick, presses with A and goes back with B. Controllers are opened as
// they are plugged in.
#include <SDL.h>

namespace zel {

// Queues the key an event stands for; false when the event is none of these.
bool QueueKeyFromSdl(const SDL_Event& ev);

}  // namespace zel
