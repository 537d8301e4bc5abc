/*
 * Scales canvas pixels into a window buffer by bilinear sampling, redoing just the area asked for.
 * Letterbox gives the 9:16 box, Setup turns it into taps per column and row (two source indices
 * and a weight), Affected maps a changed canvas rectangle to window pixels, and Scale fills them.
 * Setup must run first, and again when the box changes, since the other two read its tables.
 */
#include "engine/render/sdl/WindowScale.h"

#include "engine/render/sdl/Canvas.h"

#include <algorithm>
#include <cstring>

namespace zel::canvas {

namespace {
// a and b mixed, w/256 of b, each channel rounded.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t v = 256 - w;
    // Two channels share one multiply, each in a 16-bit lane: with w in 0..256 a lane peaks at 255
    // * 256 + 128 = 65408, so nothing carries into its neighbour.
    const uint32_t rb = ((((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu);
    const uint32_t ag = (((a >> 8) & 0xFF00FFu) * v + ((b >> 8) & 0xFF00FFu) * w + 0x800080u) & 0xFF00FF00u;
    return rb | ag;
}
}  // namespace

IRect Letterbox(int w, int h) {
    if (w <= 0 || h <= 0) return {};
    // Compare w/h with 1080/1920 in integers to avoid rounding flips at exact ratios.
    if (int64_t(w) * kCanvasHeight > int64_t(h) * kCanvasWidth) {
        // A 1920 x 1080 window gives cw = 607 and x = 656.
        int cw = int(int64_t(h) * kCanvasWidth / kCanvasHeight);
        return {(w - cw) / 2, 0, cw, h};
    }
    int ch = int(int64_t(w) * kCanvasHeight / kCanvasWidth);
    return {0, (h - ch) / 2, w, ch};
}

void CanvasScaler::Build(std::vector<Tap>& taps, int dst, int src) {
    taps.assign(size_t(dst > 0 ? dst : 0), Tap{});
    // Destination pixel d samples the source at (d + 0.5) * src / dst - 0.5, clamped to the edge pixels.
    const int64_t den = 2 * int64_t(dst);
    for (int d = 0; d < dst; ++d) {
        const int64_t num = (2 * int64_t(d) + 1) * src - dst;
        Tap t;
        if (num <= 0) {
            t = {0, 0, 0};
        } else {
            int64_t i = num / den;
            int64_t frac = num - i * den;
            // Halving 1080 to 540, d = 0 has num 540 and den 1080, so i = 0 and w = 128: an even
            // mix of pixels 0 and 1.
            uint32_t w = uint32_t((frac * 256 + den / 2) / den);
            // Rounding can reach a full 256, which is the next pixel alone; the edge test comes
            // after, so the moved index is clamped too.
            if (w == 256) ++i, w = 0;
            if (i >= src - 1) t = {src - 1, src - 1, 0};
            else t = {int(i), int(i + 1), w};
        }
        // A neighbour that is not read must not widen what Affected finds.
        if (t.w == 0) t.i1 = t.i0;
        taps[size_t(d)] = t;
    }
}

void CanvasScaler::Setup(IRect box) {
    if (box == box_ && !xs_.empty()) return;
    box_ = box;
    Build(xs_, box.w, kCanvasWidth);
    Build(ys_, box.h, kCanvasHeight);
    rowA_.assign(size_t(box.w > 0 ? box.w : 0), 0);
    rowB_.assign(rowA_.size(), 0);
}

IRect CanvasScaler::Affected(const IRect& r) const {
    if (r.Empty() || box_.Empty()) return {};
    // The taps only move forward along a row, so the first and last destination pixels that read
    // inside [lo, hi] are found by bisection.
    auto span = [](const std::vector<Tap>& taps, int lo, int hi, int& first, int& last) {
        auto a = std::partition_point(taps.begin(), taps.end(), [lo](const Tap& t) { return t.i1 < lo; });
        auto b = std::partition_point(taps.begin(), taps.end(), [hi](const Tap& t) { return t.i0 <= hi; });
        first = int(a - taps.begin());
        last = int(b - taps.begin()) - 1;
    };
    int x0, x1, y0, y1;
    span(xs_, r.x, r.x + r.w - 1, x0, x1);
    span(ys_, r.y, r.y + r.h - 1, y0, y1);
    // Strong shrinking skips source pixels: at 270 columns the first taps read 1-2 and 5-6, so a
    // change in column 3 alone gives x0 = 1, x1 = 0 and touches nothing.
    if (x1 < x0 || y1 < y0) return {};
    return {box_.x + x0, box_.y + y0, x1 - x0 + 1, y1 - y0 + 1};
}

void CanvasScaler::Scale(const uint32_t* canvas, int canvasPitch, uint32_t* window, int windowPitch, IRect out) {
    // Clipping to the box keeps the tap lookups below in range.
    out = Intersect(out, box_);
    if (out.Empty()) return;
    const int cx0 = out.x - box_.x, n = out.w;
    const Tap* xt = xs_.data() + cx0;
    auto rowOf = [&](int y) {
        return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(canvas) + size_t(y) * size_t(canvasPitch));
    };
    // One canvas row scaled across the columns of `out`.
    auto across = [&](int y, uint32_t* dst) {
        const uint32_t* src = rowOf(y);
        for (int i = 0; i < n; ++i) {
            const Tap& t = xt[i];
            dst[i] = t.w ? Mix(src[t.i0], src[t.i1], t.w) : src[t.i0];
        }
    };
    uint32_t* a = rowA_.data();
    uint32_t* b = rowB_.data();
    int haveA = -1, haveB = -1;  // the canvas rows in a and b
    for (int y = out.y; y < out.y + out.h; ++y) {
        const Tap& t = ys_[size_t(y - box_.y)];
        if (haveA != t.i0) {
            // When enlarging, taps 4-5 can be followed by 5-6: the swap moves row 5 from b to a,
            // and just row 6 is scaled anew.
            if (haveB == t.i0) {
                std::swap(a, b);
                std::swap(haveA, haveB);
            } else {
                across(t.i0, a);
                haveA = t.i0;
            }
        }
        auto* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(window) + size_t(y) * size_t(windowPitch)) + out.x;
        if (t.w == 0) {
            std::memcpy(dst, a, size_t(n) * 4);
            continue;
        }
        if (haveB != t.i1) {
            across(t.i1, b);
            haveB = t.i1;
        }
        const uint32_t w = t.w;
        for (int i = 0; i < n; ++i) dst[i] = Mix(a[i], b[i], w);
    }
}

}  // namespace zel::canvas
