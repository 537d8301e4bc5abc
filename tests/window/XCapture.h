#pragma once
// What an X server shows in a window, read back from the server itself (kept apart from the tests: the
// X headers define names such as None and Status).
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace zel::test {

// The window's pixels as the display shows them; false with a reason when they cannot be read.
bool CaptureXWindow(SDL_Window* window, RgbImage& out, std::string& why);
// Paints over the window's top-left quarter behind the game's back and tells it to draw the window again,
// as the display does when another window stops covering it.
bool ScribbleAndExpose(SDL_Window* window, std::string& why);

}  // namespace zel::test
