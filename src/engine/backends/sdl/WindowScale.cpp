#include "engine/backends/sdl/WindowScale.h"

#include "engine/backends/sdl/Canvas.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zel::canvas {

namespace {
// a and b mixed, w/256 of b, each channel rounded.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t v = 256 - w;
    const uint32_t rb = ((((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu);
    const uint32_t ag = (((a >> 8) & 0xFF00FFu) * v + ((b >> 8) & 0xFF00FFu) * w + 0x800080u) & 0xFF00FF00u;
    return rb | ag;
}

#if defined(__SSE2__)
// Four pixels of a and b mixed as Mix does, with the weights of b (w) and of a (v) given per 16-bit lane:
// lo for the first two pixels, hi for the last two.
inline __m128i Mix4(__m128i a, __m128i b, __m128i vlo, __m128i wlo, __m128i vhi, __m128i whi) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), vlo),
                               _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), wlo));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), vhi),
                               _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), whi));
    lo = _mm_srli_epi16(_mm_add_epi16(lo, half), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, half), 8);
    return _mm_packus_epi16(lo, hi);
}
#endif

// out[i] = a[i] and b[i] mixed, weights[4 i .. 4 i + 3] / 256 of b (the weight repeated for each channel).
// The same sums as Mix, eight channels at a time where the processor has SSE2.
void MixRow(const uint32_t* a, const uint32_t* b, const uint16_t* weights, uint32_t* out, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i full = _mm_set1_epi16(256);
    for (; i + 4 <= n; i += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i w0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * i));
        const __m128i w1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * i + 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         Mix4(va, vb, _mm_sub_epi16(full, w0), w0, _mm_sub_epi16(full, w1), w1));
    }
#endif
    for (; i < n; ++i) out[i] = Mix(a[i], b[i], weights[4 * i]);
}

// Red and blue trade places: 0xAARRGGBB becomes 0xAABBGGRR and back.
inline uint32_t SwapRedBlue(uint32_t p) { return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16); }

#if defined(__SSE2__)
inline __m128i SwapRedBlue4(__m128i p) {
    const __m128i ag = _mm_set1_epi32(int(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    return _mm_or_si128(_mm_and_si128(p, ag), _mm_or_si128(_mm_and_si128(_mm_srli_epi32(p, 16), low),
                                                           _mm_slli_epi32(_mm_and_si128(p, low), 16)));
}
#endif

// The same with one weight for the whole row, written to the window (red and blue swapped when `RedLow`).
// The window's pixels are not read back here, so they bypass the cache (with SSE2): no cache line of them
// is fetched just to be overwritten.
template <bool RedLow>
void MixRowToWindow(const uint32_t* a, const uint32_t* b, uint32_t w, uint32_t* out, int n) {
    auto one = [](uint32_t p) { return RedLow ? SwapRedBlue(p) : p; };
    int i = 0;
#if defined(__SSE2__)
    for (; i < n && (reinterpret_cast<uintptr_t>(out + i) & 15); ++i) out[i] = one(Mix(a[i], b[i], w));
    const __m128i vw = _mm_set1_epi16(short(w)), vv = _mm_set1_epi16(short(256 - w));
    for (; i + 4 <= n; i += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        __m128i mixed = Mix4(va, vb, vv, vw, vv, vw);
        if constexpr (RedLow) mixed = SwapRedBlue4(mixed);
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + i), mixed);
    }
#endif
    for (; i < n; ++i) out[i] = one(Mix(a[i], b[i], w));
}

void MixRowToWindow(bool redLow, const uint32_t* a, const uint32_t* b, uint32_t w, uint32_t* out, int n) {
    if (redLow) MixRowToWindow<true>(a, b, w, out, n);
    else
        MixRowToWindow<false>(a, b, w, out, n);
}
}  // namespace

IRect Letterbox(int w, int h) {
    if (w <= 0 || h <= 0) return {};
    // Compare w/h with 1080/1920 in integers to avoid rounding flips at exact ratios.
    if (int64_t(w) * kCanvasHeight > int64_t(h) * kCanvasWidth) {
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
            uint32_t w = uint32_t((frac * 256 + den / 2) / den);
            if (w == 256) ++i, w = 0;
            if (i >= src - 1) t = {src - 1, src - 1, 0};
            else
                t = {int(i), int(i + 1), w};
        }
        if (t.w == 0) t.i1 = t.i0;
        taps[size_t(d)] = t;
    }
}

void CanvasScaler::Setup(IRect box) {
    if (box == box_ && !xs_.empty()) return;
    box_ = box;
    Build(xs_, box.w, kCanvasWidth);
    Build(ys_, box.h, kCanvasHeight);
    const size_t n = size_t(box.w > 0 ? box.w : 0);
    rowA_.assign(n, 0);
    rowB_.assign(n, 0);
    left_.assign(n, 0);
    right_.assign(n, 0);
    xw_.assign(n * 4, 0);
    for (size_t i = 0; i < n; ++i)
        for (size_t c = 0; c < 4; ++c) xw_[i * 4 + c] = uint16_t(xs_[i].w);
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
    if (x1 < x0 || y1 < y0) return {};
    return {box_.x + x0, box_.y + y0, x1 - x0 + 1, y1 - y0 + 1};
}

void CanvasScaler::Scale(const uint32_t* canvas, int canvasPitch, uint32_t* window, int windowPitch, IRect out) {
    out = Intersect(out, box_);
    if (out.Empty()) return;
    const int cx0 = out.x - box_.x, n = out.w;
    const Tap* xt = xs_.data() + cx0;
    auto rowOf = [&](int y) {
        return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(canvas) +
                                                 size_t(y) * size_t(canvasPitch));
    };
    // One canvas row scaled across the columns of `out`: the two pixels each column reads, then mixed.
    uint32_t* left = left_.data();
    uint32_t* right = right_.data();
    const uint16_t* weights = xw_.data() + size_t(cx0) * 4;
    // At exactly twice the canvas width the columns follow a pattern that needs no table.
    const bool doubled = box_.w == 2 * kCanvasWidth;
    auto across = [&](int y, uint32_t* dst) {
        const uint32_t* src = rowOf(y);
        if (!doubled) {
#if defined(__wasm_simd128__)
            // WebAssembly has no gather, and the two row copies cost more than the mixing there: each four
            // columns' pixels go straight into the lanes, mixed with MixRow's sums.
            const __m128i full = _mm_set1_epi16(256);
            int c = 0;
            for (; c + 4 <= n; c += 4) {
                const Tap* t = xt + c;
                const __m128i va =
                    _mm_setr_epi32(int(src[t[0].i0]), int(src[t[1].i0]), int(src[t[2].i0]), int(src[t[3].i0]));
                const __m128i vb =
                    _mm_setr_epi32(int(src[t[0].i1]), int(src[t[1].i1]), int(src[t[2].i1]), int(src[t[3].i1]));
                const __m128i w0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * c));
                const __m128i w1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * c + 8));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + c),
                                 Mix4(va, vb, _mm_sub_epi16(full, w0), w0, _mm_sub_epi16(full, w1), w1));
            }
            for (; c < n; ++c) dst[c] = Mix(src[xt[c].i0], src[xt[c].i1], xt[c].w);
            return;
#endif
            for (int i = 0; i < n; ++i) {
                left[i] = src[xt[i].i0];
                right[i] = src[xt[i].i1];
            }
            MixRow(left, right, weights, dst, n);
            return;
        }
        // Column 2k mixes canvas pixels k - 1 and k (3/4 of k), column 2k + 1 pixels k and k + 1 (3/4 of k);
        // columns that reach past the canvas's edge take their clamped taps.
        const int end = cx0 + n;
        auto one = [&](int d) {
            const Tap& t = xs_[size_t(d)];
            dst[d - cx0] = Mix(src[t.i0], src[t.i1], t.w);
        };
        int k = std::max((cx0 + 1) / 2, 1), d = cx0;
        for (; d < 2 * k && d < end; ++d) one(d);
#if defined(__SSE2__)
        const __m128i quarter = _mm_set1_epi16(64), most = _mm_set1_epi16(192);
        for (; k + 4 <= kCanvasWidth - 1 && 2 * k + 8 <= end; k += 4, d += 8) {
            const __m128i prev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k - 1));
            const __m128i cur = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k + 1));
            const __m128i even = Mix4(prev, cur, quarter, most, quarter, most);
            const __m128i odd = Mix4(cur, next, most, quarter, most, quarter);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + (d - cx0)), _mm_unpacklo_epi32(even, odd));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + (d - cx0) + 4), _mm_unpackhi_epi32(even, odd));
        }
#endif
        for (; d < end; ++d) one(d);
    };
    uint32_t* a = rowA_.data();
    uint32_t* b = rowB_.data();
    int haveA = -1, haveB = -1;  // the canvas rows in a and b
    for (int y = out.y; y < out.y + out.h; ++y) {
        const Tap& t = ys_[size_t(y - box_.y)];
        if (haveA != t.i0) {
            if (haveB == t.i0) {
                std::swap(a, b);
                std::swap(haveA, haveB);
            } else {
                across(t.i0, a);
                haveA = t.i0;
            }
        }
        auto* dst =
            reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(window) + size_t(y) * size_t(windowPitch)) + out.x;
        if (t.w == 0) {
            MixRowToWindow(redLow_, a, a, 0, dst, n);
            continue;
        }
        if (haveB != t.i1) {
            across(t.i1, b);
            haveB = t.i1;
        }
        MixRowToWindow(redLow_, a, b, t.w, dst, n);
    }
#if defined(__SSE2__)
    _mm_sfence();  // the streamed pixels are in memory before the window is told to show them
#endif
}

}  // namespace zel::canvas
