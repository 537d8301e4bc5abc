// The window's scale of the canvas: where the letterbox sits, that the filter matches a plain bilinear
// resampling, and that a window redrawn only where the canvas changed equals one redrawn whole. Also the
// interface pass's own damage report.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/backends/sdl/Canvas.h"
#include "engine/backends/sdl/WindowScale.h"
#include "render_support.h"

namespace zel::test {
namespace {

using canvas::CanvasScaler;
using canvas::Letterbox;

TEST(WindowScale, LetterboxIsTheLargestCentredNineBySixteen) {
    struct Case {
        int w, h;
        IRect box;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {2160, 3840, {0, 0, 2160, 3840}},
        {1400, 1200, {362, 0, 675, 1200}},
        {500, 1000, {0, 56, 500, 888}},
        {1080, 1919, {0, 0, 1079, 1919}},
        {0, 100, {}},
        {100, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Letterbox(c.w, c.h), c.box) << c.w << "x" << c.h;
}

struct Window {
    int w, h;
    std::vector<uint32_t> px;
    Window(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * size_t(h_), 0xFF123456u) {}
    uint32_t* data() { return px.data(); }
    int pitch() const { return w * 4; }
};

uint8_t Channel(uint32_t p, int c) { return uint8_t(p >> (16 - 8 * c)); }

// A plain bilinear sample of the canvas for window pixel (x, y) of the box, pixel centres mapped to
// pixel centres and the edges clamped.
double Reference(const std::vector<uint32_t>& src, IRect box, int x, int y, int c) {
    auto axis = [](int d, int dst, int size, int& i0, int& i1, double& f) {
        double s = (d + 0.5) * size / dst - 0.5;
        if (s < 0) s = 0;
        i0 = int(std::floor(s));
        f = s - i0;
        if (i0 >= size - 1) i0 = size - 1, f = 0;
        i1 = std::min(i0 + 1, size - 1);
    };
    int x0, x1, y0, y1;
    double fx, fy;
    axis(x - box.x, box.w, kCanvasWidth, x0, x1, fx);
    axis(y - box.y, box.h, kCanvasHeight, y0, y1, fy);
    auto at = [&](int xx, int yy) { return double(Channel(src[size_t(yy) * kCanvasWidth + size_t(xx)], c)); };
    double top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
    double bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
    return top * (1 - fy) + bottom * fy;
}

void Paint(std::vector<uint32_t>& src, IRect r, std::mt19937& rng) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            src[size_t(y) * kCanvasWidth + size_t(x)] = 0xFF000000u | (rng() & 0xFFFFFFu);
}

// Halving, doubling, the same size and odd sizes, letterboxed on either axis.
const IRect kBoxes[] = {{0, 0, 540, 960},    {0, 0, 2160, 3840}, {0, 0, 1080, 1920},
                        {362, 0, 675, 1200}, {0, 56, 500, 888},  {3, 5, 333, 592}};

TEST(WindowScale, ScaledWindowIsABilinearResampleOfTheCanvas) {
    std::mt19937 rng(7);
    std::vector<uint32_t> src(size_t(kCanvasWidth) * kCanvasHeight);
    Paint(src, canvas::kCanvasRect, rng);
    for (const IRect& box : kBoxes) {
        Window win(box.x * 2 + box.w, box.y * 2 + box.h);
        CanvasScaler scaler;
        scaler.Setup(box);
        scaler.Scale(src.data(), kCanvasWidth * 4, win.data(), win.pitch(), {0, 0, win.w, win.h});
        int worst = 0;
        for (int y = 0; y < win.h; y += 3)
            for (int x = 0; x < win.w; x += 3) {
                uint32_t p = win.px[size_t(y) * size_t(win.w) + size_t(x)];
                if (!box.Contains(x, y)) {
                    ASSERT_EQ(p, 0xFF123456u) << "outside the box at " << x << "," << y;
                    continue;
                }
                ASSERT_EQ(p >> 24, 0xFFu);
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, int(std::lround(std::fabs(Channel(p, c) - Reference(src, box, x, y, c)))));
            }
        EXPECT_LE(worst, 2) << box.w << "x" << box.h;
    }
}

TEST(WindowScale, RedrawnWhereTheCanvasChangedEqualsRedrawnWhole) {
    std::mt19937 rng(11);
    std::vector<uint32_t> src(size_t(kCanvasWidth) * kCanvasHeight);
    Paint(src, canvas::kCanvasRect, rng);
    // Single pixels, edges and corners of the canvas, a blink-sized piece and a wide band.
    const IRect changes[] = {{0, 0, 1, 1},        {1079, 1919, 1, 1}, {1079, 0, 1, 1700}, {0, 1900, 1080, 20},
                             {469, 377, 142, 40}, {500, 800, 1, 1},   {3, 1000, 1077, 9}, {700, 10, 31, 1}};
    for (const IRect& box : kBoxes) {
        Window win(box.x * 2 + box.w, box.y * 2 + box.h);
        CanvasScaler scaler;
        scaler.Setup(box);
        scaler.Scale(src.data(), kCanvasWidth * 4, win.data(), win.pitch(), box);
        const double scale = double(box.w) / kCanvasWidth;
        for (const IRect& r : changes) {
            Paint(src, r, rng);
            IRect a = scaler.Affected(r);
            // The scaled rectangle and a border of about a canvas pixel and a window pixel.
            const double border = scale + 2;
            EXPECT_LE(a.w, r.w * scale + 2 * border) << box.w << " " << r.x << "," << r.y;
            EXPECT_LE(a.h, r.h * scale + 2 * border) << box.w << " " << r.x << "," << r.y;
            scaler.Scale(src.data(), kCanvasWidth * 4, win.data(), win.pitch(), a);
        }
        Window whole(win.w, win.h);
        scaler.Scale(src.data(), kCanvasWidth * 4, whole.data(), whole.pitch(), box);
        size_t differ = 0;
        for (size_t i = 0; i < win.px.size(); ++i) differ += win.px[i] != whole.px[i];
        EXPECT_EQ(differ, 0u) << box.w << "x" << box.h;
    }
}

// A browser's canvas keeps red in the low byte: the same scale, with red and blue in each other's places
// and nothing else changed, at every size (the doubled fast path and the general one, odd edges).
TEST(WindowScale, RedLowWindowGetsTheSamePixelsWithRedAndBlueSwapped) {
    std::mt19937 rng(5);
    std::vector<uint32_t> src(size_t(kCanvasWidth) * kCanvasHeight);
    Paint(src, canvas::kCanvasRect, rng);
    for (const IRect& box : kBoxes) {
        Window rgb(box.x * 2 + box.w, box.y * 2 + box.h), bgr(rgb.w, rgb.h);
        CanvasScaler plain, swapped;
        plain.Setup(box);
        swapped.Setup(box);
        swapped.SetWindowOrder(true);
        plain.Scale(src.data(), kCanvasWidth * 4, rgb.data(), rgb.pitch(), box);
        // Pieces of odd widths start and end off the 16-byte grid of the vector stores.
        for (const IRect& r :
             {IRect{0, 0, 1080, 700}, IRect{0, 700, 503, 600}, IRect{503, 700, 577, 600}, IRect{0, 1300, 1080, 620}})
            swapped.Scale(src.data(), kCanvasWidth * 4, bgr.data(), bgr.pitch(), swapped.Affected(r));
        size_t differ = 0;
        for (size_t i = 0; i < rgb.px.size(); ++i) {
            const uint32_t p = rgb.px[i], q = bgr.px[i];
            const bool inside = box.Contains(int(i % size_t(rgb.w)), int(i / size_t(rgb.w)));
            const uint32_t want = inside ? (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16) : p;
            differ += q != want;
        }
        EXPECT_EQ(differ, 0u) << box.w << "x" << box.h;
    }
}

class GuiDamageTest : public RenderTest {};

TEST_F(GuiDamageTest, AnOverlayNamesPixelsItChangedWithoutChangingItsItems) {
    auto* c = static_cast<canvas::CanvasRenderer*>(renderer.get());
    Draw();
    c->TakeChangedRegions();
    gui.Damage({10, 20, 30, 40});
    Draw();
    EXPECT_EQ(renderer->Stats().pixelsDrawn, 30 * 40);
    EXPECT_EQ(c->TakeChangedRegions(), (std::vector<IRect>{{10, 20, 30, 40}}));
    // Reported for one frame only; beyond the canvas it is cut to it.
    gui.Clear();
    Draw();
    EXPECT_EQ(renderer->Stats().pixelsDrawn, 0);
    EXPECT_TRUE(c->TakeChangedRegions().empty());
    gui.Damage({1070, 1910, 50, 50});
    Draw();
    EXPECT_EQ(c->TakeChangedRegions(), (std::vector<IRect>{{1070, 1910, 10, 10}}));
}

}  // namespace
}  // namespace zel::test
