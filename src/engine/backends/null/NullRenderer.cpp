// The renderer for tests that need no pixels: draws nothing, captures black.
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace zel {

namespace {
class NullRenderer : public Renderer {
public:
    void Draw(World&, const Gui&) override {}
    bool Capture(IRect rect, RgbImage& out) override {
        if (rect.Empty()) return false;
        out.width = rect.w;
        out.height = rect.h;
        out.pixels.assign(size_t(rect.w) * size_t(rect.h) * 3, 0);
        return true;
    }
    bool CaptureNode(Node&, Vec2 size, IRect into, const std::string&, RgbImage& out) override {
        if (size.x <= 0 || size.y <= 0 || into.Empty()) return false;
        return Capture(IRect{0, 0, kCanvasWidth, kCanvasHeight}, out);
    }
    bool SaveScreenshot(const std::string& file) override {
        Log::Warn("cannot save screenshot " + file + ": the null renderer draws no pixels");
        return false;
    }
};
}  // namespace

std::unique_ptr<Renderer> MakeNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace zel
