/*
 * A renderer with no canvas behind it: drawing leaves no trace, and a capture is a black picture
 * of the requested size.
 */
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace zel {
namespace {
class NullRenderer : public Renderer {
public:
    void Draw(World&, const Gui&) override {}
    bool Capture(IRect r, RgbImage& out) override {
        out.width = r.w;
        out.height = r.h;
        // Widening the first factor makes the whole product size_t, so large rectangles do not
        // overflow int.
        out.pixels.assign(static_cast<size_t>(r.w) * r.h * 3, 0);
        return true;
    }
    bool SaveScreenshot(const std::string& file) override {
        Log::Error("screenshot '" + file + "' not written: nothing is drawn without a renderer");
        return false;
    }
};
}  // namespace
std::unique_ptr<Renderer> MakeNullRenderer() { return std::make_unique<NullRenderer>(); }
}  // namespace zel
