#pragma once
// The browser's way for the window's surface path to the screen (engine/backends/sdl/PixelWindow.h): only
// the changed rectangles of the window's pixels are copied into the page's canvas.

namespace zel {

// Called before the window opens (the web main).
void UseWebPixelWindow();

}  // namespace zel
