#pragma once
// The renderer is retained: it draws a frame only where something visible changed since the last one.
// Backends: a window (SDL), a headless software canvas (same drawing, no window) and a null one for tests.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Types.h"

struct SDL_Window;

namespace zel {

class Node;
class World;
class Gui;
class Resources;

// How a window shows the canvas. Surface: only the changed rectangles are scaled on the CPU into the
// window's own pixels and sent to the screen (no GL). Gl: the canvas goes up to a texture that a GL renderer
// stretches and presents whole. Auto: Surface, falling back to Gl where the window has no usable surface.
enum class WindowPath { Auto, Surface, Gl };

// A 24-bit RGB picture, rows top to bottom.
struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 3
};

struct RenderStats {
    int64_t framesDrawn = 0;  // frames in which anything was redrawn
    int64_t fullRedraws = 0;
    int64_t pixelsDrawn = 0;      // area redrawn by the last Draw (0 when nothing visible changed)
    int64_t framesUnchanged = 0;  // frames in which nothing drawn had changed: nothing was listed again
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the world and the interface items of this frame (skipping what did not change).
    virtual void Draw(World& world, const Gui& gui) = 0;
    // Shows the frame (window backends).
    virtual void Present() {}
    // Reads a rectangle (top-left origin, canvas pixels) of the frame just drawn, as the game drew it:
    // platform overlays (toasts) are not in it. The error says why nothing could be read.
    virtual Status Capture(IRect rect, RgbImage& out) = 0;
    // A canvas-sized picture of `node` and what lies below it alone (no other node, interface item or
    // overlay) over `backdrop` stretched across the canvas: the node, taken as `size` big, is scaled as one
    // to fit `into` (canvas pixels, top-left origin) and centred there. The node is left as it was.
    virtual Status CaptureNode(Node& node, Vec2 size, IRect into, const std::string& backdrop, RgbImage& out) = 0;
    // Writes the whole canvas as the player sees it (toasts included) as a PNG file; on failure the reason,
    // also logged.
    virtual Status SaveScreenshot(const std::string& file) = 0;
    // Forgets what was drawn, so the next frame is drawn whole.
    virtual void Invalidate() {}
    // True from Invalidate until the next frame has been drawn (whole).
    virtual bool Invalidated() const { return false; }
    virtual RenderStats Stats() const { return {}; }
    // True while pictures wait to be made ready ahead (DrawSink::Prepare): the frames that draw nothing
    // make them, one a frame, so the window loop keeps making frames until they are done.
    virtual bool PreparingAhead() const { return false; }
    // Window events that belong to the renderer (resize, full screen); the window size in pixels.
    virtual void ToggleFullscreen() {}
    virtual void WindowSize(int& w, int& h) const {
        w = kCanvasWidth;
        h = kCanvasHeight;
    }
    // Maps window pixels to canvas pixels (letterboxing); false outside the canvas.
    virtual bool WindowToCanvas(int wx, int wy, int& cx, int& cy) const {
        cx = wx;
        cy = wy;
        return true;
    }
    // The SDL window, if any (tests read back what it shows); the path a window took.
    virtual SDL_Window* Window() const { return nullptr; }
    virtual WindowPath Path() const { return WindowPath::Auto; }
    // A window opened ahead (MakeWindowRenderer's `ahead`) is waited for here: false when it could not be
    // opened (the reason logged). Always true for the others and once a window is there.
    virtual bool FinishOpening() { return true; }
};

std::unique_ptr<Renderer> MakeNullRenderer();
std::unique_ptr<Renderer> MakeSoftwareRenderer(Resources& res);
// How the window is sized. Desktop: resizable by the player, its size in the display's points (a
// high-density display gives it more pixels). Pixels: the size is in the screen's own pixels and only the
// platform changes it (a page's canvas, which the page lays out; the browser shows it at its CSS size).
enum class WindowSizing { Desktop, Pixels };

// Opens a window of the given size; null (with the reason logged) when no display is available. With
// `ahead` the display connection and the window are made on a thread of their own while the caller goes on
// (loads the scene, decodes and draws the first frame); the first use of the window waits for them
// (FinishOpening), and a failure shows there instead of as null.
std::unique_ptr<Renderer> MakeWindowRenderer(Resources& res, int width, int height, WindowPath path = WindowPath::Auto,
                                             WindowSizing sizing = WindowSizing::Desktop, bool ahead = false);

// Encoders shared by screenshots, captures and the gallery.
// A JPEG may carry a text in a comment segment (at most 65533 bytes), placed after the JFIF header where
// every reader expects it.
// Each gives the file's bytes, or the reason they cannot be made.
Result<std::vector<uint8_t>> EncodeJpeg(const RgbImage& img, int quality, std::string_view comment = {});
Result<std::vector<uint8_t>> EncodePng(const RgbImage& img);
// Decodes a JPEG or PNG file into RGB (tests and the gallery check); the error's context is the file.
// A picture whose header claims more than png::kMaxSide on a side or png::kMaxPixels is refused before
// its pixels are allocated.
Result<RgbImage> DecodeImageFile(const std::string& file);
// The same for bytes in memory (a PNG by its signature, anything else as a JPEG); the error has no context.
Result<RgbImage> DecodeImage(std::span<const uint8_t> bytes);

}  // namespace zel
