#pragma once
// Where the window's surface path draws when SDL's own window surface is not the best way to the screen:
// a platform can hand the window renderer pixels of its own and a way to show rectangles of them (a
// browser copies only the changed rectangles into the page's canvas, where SDL would copy the whole
// surface for any change). Without a maker installed, the window's SDL surface is used.
#include <cstdint>
#include <memory>

struct SDL_Window;

namespace zel::canvas {

class PixelWindow {
public:
    virtual ~PixelWindow() = default;
    // The window's pixels for its size now in w x h (window pixels), 0xAABBGGRR words (red in the low
    // byte), `pitch` bytes a row; null when there are none. A new size gives new pixels, drawn whole.
    virtual uint32_t* Pixels(int& w, int& h, int& pitch) = 0;
    // Shows the rectangles {x, y, w, h} (four ints each) of the pixels on the screen.
    virtual void Show(const int* rects, int count) = 0;
};

using PixelWindowMaker = std::unique_ptr<PixelWindow> (*)(SDL_Window* window);

// Installed by a platform before its window opens (the browser's main); null puts SDL's surface back.
void SetPixelWindowMaker(PixelWindowMaker maker);
PixelWindowMaker GetPixelWindowMaker();

}  // namespace zel::canvas
