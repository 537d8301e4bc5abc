// The renderer for tests that need no pixels: draws nothing, captures black.
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace zel {

namespace {
class NullRenderer : public Renderer {
public:
    void Draw(World&, const Gui&) override {}
    Status Capture(IRect rect, RgbImage& out) override {
        if (rect.Empty()) return Error{"the rectangle to read is empty", ""};
        out.width = rect.w;
        out.height = rect.h;
        // Widening each side first keeps the product out of int arithmetic. The assign also
        // replaces whatever out held: a 2 x 2 rectangle gives 12 zeros, three per pixel.
        out.pixels.assign(size_t(rect.w) * size_t(rect.h) * 3, 0);
        return {};
    }
    // size and into are only checked for being empty; the result is the whole canvas in black,
    // whatever they ask for.
    Status CaptureNode(Node&, Vec2 size, IRect into, const std::string&, RgbImage& out) override {
        if (size.x <= 0 || size.y <= 0 || into.Empty()) return Error{"the picture has no size", ""};
        return Capture(IRect{0, 0, kCanvasWidth, kCanvasHeight}, out);
    }
    Status SaveScreenshot(const std::string& file) override {
        const std::string why = "the null renderer draws no pixels";
        // The failure goes to the log as well as to the caller, and no file is written.
        Log::Warn("cannot save screenshot " + file + ": " + why);
        return Error{why, file};
    }
};
}  // namespace

std::unique_ptr<Renderer> MakeNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace zel
