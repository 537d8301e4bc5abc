// Pre-scaled sprite copies: built once with a proper filter, then blitted 1:1 every frame (the software
// blitter's own scaling is nearest-neighbour and costs several times a plain blit).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/backends/sdl/Canvas.h"
#include "engine/resources/Resources.h"

namespace zel::canvas {

OwnedSurface::~OwnedSurface() {
    if (surface) SDL_FreeSurface(surface);
}

size_t OwnedSurface::Bytes() const {
    return surface ? size_t(surface->pitch) * size_t(surface->h) + sizeof(SDL_Surface) : 0;
}

namespace {

// For one output row or column: which source samples it takes, with normalised weights.
struct Taps {
    std::vector<int> first, count;
    std::vector<float> weights;
    std::vector<int> start;  // index into weights per output sample
};

Taps MakeTaps(int srcN, int dstN) {
    Taps t;
    t.first.resize(size_t(dstN));
    t.count.resize(size_t(dstN));
    t.start.resize(size_t(dstN));
    double scale = double(dstN) / double(srcN);
    for (int i = 0; i < dstN; ++i) {
        t.start[size_t(i)] = int(t.weights.size());
        if (scale < 1.0) {
            // Shrinking: each output sample is the area average of the source span it covers.
            double s0 = i / scale, s1 = (i + 1) / scale;
            int j0 = int(std::floor(s0)), j1 = int(std::ceil(s1));
            if (j1 > srcN) j1 = srcN;
            float sum = 0;
            for (int j = j0; j < j1; ++j) {
                double lo = j > s0 ? j : s0, hi = j + 1 < s1 ? j + 1 : s1;
                float w = float(hi - lo);
                t.weights.push_back(w);
                sum += w;
            }
            for (size_t k = size_t(t.start[size_t(i)]); k < t.weights.size(); ++k) t.weights[k] /= sum;
            t.first[size_t(i)] = j0;
            t.count[size_t(i)] = j1 - j0;
        } else {
            // Growing (or the same size): bilinear between the two nearest source samples, edges clamped.
            double c = (i + 0.5) / scale - 0.5;
            int j0 = int(std::floor(c));
            float f = float(c - j0);
            int a = j0 < 0 ? 0 : (j0 >= srcN ? srcN - 1 : j0);
            int b = j0 + 1 < 0 ? 0 : (j0 + 1 >= srcN ? srcN - 1 : j0 + 1);
            if (a == b || f < 1e-4f) {
                t.first[size_t(i)] = a;
                t.count[size_t(i)] = 1;
                t.weights.push_back(1.0f);
            } else {
                t.first[size_t(i)] = a;
                t.count[size_t(i)] = 2;
                t.weights.push_back(1.0f - f);
                t.weights.push_back(f);
            }
        }
    }
    return t;
}

}  // namespace

SDL_Surface* Resample(const SDL_Surface* src, int w, int h, bool flip) {
    if (!src || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
    const int sw = src->w, sh = src->h;
    Taps tx = MakeTaps(sw, w), ty = MakeTaps(sh, h);

    // Filtering works on premultiplied colour, so transparent pixels do not darken the edges. The rows
    // filtered across are kept only while the output rows need them (a ring as deep as the most source
    // rows one output row takes): a picture of 1000x1300 shrunk to 700x910 needs a few rows of floats, not
    // 14 MiB of them.
    int depth = 1;
    for (int y = 0; y < h; ++y) depth = std::max(depth, ty.count[size_t(y)]);
    depth += 1;
    std::vector<float> ring(size_t(w) * size_t(depth) * 4);
    std::vector<int> held(size_t(depth), -1);
    auto filteredRow = [&](int y) -> const float* {
        float* o = ring.data() + size_t(y % depth) * size_t(w) * 4;
        if (held[size_t(y % depth)] == y) return o;
        held[size_t(y % depth)] = y;
        auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + size_t(y) * src->pitch);
        for (int x = 0; x < w; ++x) {
            const float* wt = tx.weights.data() + tx.start[size_t(x)];
            int j0 = tx.first[size_t(x)];
            int ox = flip ? w - 1 - x : x;
            float* d = o + size_t(ox) * 4;
#if defined(__SSE2__)
            // The four channels at once, in the pixel's own order (blue, green, red, alpha), with the same
            // operations in the same order as the plain form below: the same floats come out.
            __m128 acc = _mm_setzero_ps();
            for (int k = 0; k < tx.count[size_t(x)]; ++k) {
                uint32_t p = in[j0 + k];
                if ((p >> 24) == 0) continue;  // adds nothing
                float a = float(p >> 24) * (1.0f / 255.0f) * wt[k];
                const __m128i zero = _mm_setzero_si128();
                __m128i px = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p)), zero), zero);
                // alpha's lane weighs 1: it sums the weights themselves
                __m128 v = _mm_or_ps(_mm_and_ps(_mm_cvtepi32_ps(px), _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1))),
                                     _mm_set_ps(1.0f, 0, 0, 0));
                acc = _mm_add_ps(acc, _mm_mul_ps(v, _mm_set1_ps(a)));
            }
            _mm_storeu_ps(d, acc);
#else
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < tx.count[size_t(x)]; ++k) {
                uint32_t p = in[j0 + k];
                float a = float(p >> 24) * (1.0f / 255.0f) * wt[k];
                acc[0] += float(p & 0xff) * a;
                acc[1] += float((p >> 8) & 0xff) * a;
                acc[2] += float((p >> 16) & 0xff) * a;
                acc[3] += a;
            }
            d[0] = acc[0];
            d[1] = acc[1];
            d[2] = acc[2];
            d[3] = acc[3];
#endif
        }
        return o;
    };
    std::vector<const float*> rowsOf;
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + size_t(y) * out->pitch);
        const float* wt = ty.weights.data() + ty.start[size_t(y)];
        int j0 = ty.first[size_t(y)];
        int n = ty.count[size_t(y)];
        rowsOf.resize(size_t(n));
        for (int k = 0; k < n; ++k) rowsOf[size_t(k)] = filteredRow(j0 + k);
        for (int x = 0; x < w; ++x) {
#if defined(__SSE2__)
            __m128 acc = _mm_setzero_ps();
            for (int k = 0; k < n; ++k)
                acc = _mm_add_ps(acc, _mm_mul_ps(_mm_loadu_ps(rowsOf[size_t(k)] + size_t(x) * 4), _mm_set1_ps(wt[k])));
            alignas(16) float sum[4];
            _mm_store_ps(sum, acc);
            uint32_t pixel = 0;
            if (sum[3] > 0.5f / 255.0f) {
                const float inv = 1.0f / sum[3];
                // colour back from premultiplied, alpha to 0..255; then as the plain form rounds: clamped to
                // 0..255, a half added, truncated
                __m128 v = _mm_mul_ps(acc, _mm_set_ps(255.0f, inv, inv, inv));
                v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(255.0f));
                __m128i q = _mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f)));
                q = _mm_packs_epi32(q, q);
                pixel = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(q, q)));
            }
            dst[x] = pixel;
#else
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < n; ++k) {
                const float* s = rowsOf[size_t(k)] + size_t(x) * 4;
                acc[0] += s[0] * wt[k];
                acc[1] += s[1] * wt[k];
                acc[2] += s[2] * wt[k];
                acc[3] += s[3] * wt[k];
            }
            uint32_t pixel = 0;
            if (acc[3] > 0.5f / 255.0f) {
                float inv = 1.0f / acc[3];
                auto channel = [](float v) -> uint32_t {
                    // NOLINTNEXTLINE(bugprone-incorrect-roundings): only for v in 0..255, so adding a half rounds
                    return v <= 0 ? 0u : (v >= 255.0f ? 255u : uint32_t(v + 0.5f));
                };
                pixel = (channel(acc[3] * 255.0f) << 24) | (channel(acc[2] * inv) << 16) |
                        (channel(acc[1] * inv) << 8) | channel(acc[0] * inv);
            }
            dst[x] = pixel;
#endif
        }
    }
    return out;
}

IRect PlaceOpaque(const SpriteData& data, int w, int h, bool flip) {
    const IRect& o = data.opaque;
    int ox = flip ? data.width - o.x - o.w : o.x;
    double sx = double(w) / data.width, sy = double(h) / data.height;
    int x0 = int(std::lround(ox * sx)), x1 = int(std::lround((ox + o.w) * sx));
    int y0 = int(std::lround(o.y * sy)), y1 = int(std::lround((o.y + o.h) * sy));
    // A sliver shrunk below a pixel still covers one, as a filtered picture would.
    if (x1 <= x0) x1 = x0 + 1;
    if (y1 <= y0) y1 = y0 + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
std::string Key(const std::string& path, int w, int h, bool flip) {
    std::string k = path;
    k += '|';
    k += std::to_string(w);
    k += 'x';
    k += std::to_string(h);
    if (flip) k += 'f';
    return k;
}
}  // namespace

ScaledSprites::ScaledSprites(Resources& res, size_t budgetBytes) : res_(res), budget_(budgetBytes) {
    res_.SetTrimmer([this](size_t incoming) { Trim(incoming); });
}

ScaledSprites::~ScaledSprites() {
    res_.SetTrimmer(nullptr);
    res_.Charge(-std::ptrdiff_t(bytes_));
}

void ScaledSprites::Trim(size_t incoming) {
    for (auto it = lru_.end(); (res_.OverBudget(incoming) || bytes_ + incoming > budget_) && it != lru_.begin();) {
        --it;
        auto victim = entries_.find(*it);
        if (victim->second.surface.use_count() > 1) continue;
        const size_t b = victim->second.surface->Bytes();
        bytes_ -= b;
        res_.Charge(-std::ptrdiff_t(b));
        entries_.erase(victim);
        it = lru_.erase(it);
    }
}

std::shared_ptr<const OwnedSurface> ScaledSprites::Find(const std::string& path, int w, int h, bool flip,
                                                        IRect& offset) {
    auto it = entries_.find(Key(path, w, h, flip));
    if (it == entries_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second.pos);
    offset = it->second.offset;
    return it->second.surface;
}

std::shared_ptr<const OwnedSurface> ScaledSprites::Make(const std::string& path, const SpriteData& data, int w, int h,
                                                        bool flip, IRect& offset) {
    if (!data.surface) return nullptr;
    offset = PlaceOpaque(data, w, h, flip);
    SDL_Surface* s = Resample(data.surface, offset.w, offset.h, flip);
    if (!s) return nullptr;
    auto owned = std::make_shared<const OwnedSurface>(s);
    size_t bytes = owned->Bytes();
    if (bytes > budget_) return owned;
    // Unused copies go first, then unused decoded pictures.
    Trim(bytes);
    res_.Trim(bytes);
    std::string key = Key(path, w, h, flip);
    lru_.push_front(key);
    entries_[key] = Entry{owned, offset, lru_.begin()};
    bytes_ += bytes;
    res_.Charge(std::ptrdiff_t(bytes));
    return owned;
}

void ScaledSprites::Clear() {
    res_.Charge(-std::ptrdiff_t(bytes_));
    entries_.clear();
    lru_.clear();
    bytes_ = 0;
}

}  // namespace zel::canvas
