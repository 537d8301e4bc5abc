// The sprite pre-scaling filter (`canvas::Resample`: area average when shrinking, bilinear when growing,
// on premultiplied colour) against stb_image_resize's filters, on pictures of the art pack at the sizes
// the game really scales them to (found by tracing the driver scripts). Each stb benchmark reports its time
// against ours measured in the same run (x_ours), and every one reports its quality against a reference:
// a Lanczos-3 resampling in double precision on premultiplied colour (PSNR in dB and the largest error,
// both over premultiplied 8-bit RGBA), and how far its pixels are from ours.
#include <SDL.h>
#include <benchmark/benchmark.h>
// Compiled here, with this build's optimisation and without the asserts of Debian's libstb build (one of
// them fails for the triangle filter at some of these sizes).
#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "engine/backends/sdl/Canvas.h"
#include "engine/resources/Resources.h"

namespace {

using namespace zel;
using Clock = std::chrono::steady_clock;

struct Case {
    const char* name;
    const char* path;
    int w, h;  // the size it is drawn at (whole picture; the opaque part scales with it)
};

// The most frequent kinds of scaling in the driver scripts, and the largest.
const Case kCases[] = {
    {"button", "Sprites/ui/btn-undo", 120, 120},                                    // 144x149 -> 108x112
    {"sparkle", "Sprites/efecte/sparkle3", 32, 32},                                 // 62x62 -> 31x31
    {"thumbnail", "Sprites/PREZENTARE ELEMENTE/B-coafura9", 124, 124},              // 160x151 -> 110x104
    {"dress", "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5", 448, 896},  // 344x549 -> 240x385
    {"figure", "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pers1", 608, 1216},           // 360x1124 -> 342x1068
    {"wall", "Sprites/decorat/pereti/pereti0", 700, 910},                           // 1000x1300 -> 700x910
    {"grown", "Sprites/ui/btn-play-wide", 420, 168},                                // 288x112 -> 404x156
};

// A picture as the canvas holds it (opaque part, ARGB8888) and the size its opaque part is scaled to.
struct Source {
    std::shared_ptr<const SpriteData> data;
    int w = 0, h = 0;
};

Source Load(const Case& c) {
    static Resources res(ZEL_ASSET_ROOT);
    Source s;
    s.data = res.Sprite(c.path);
    if (!s.data || !s.data->surface) return s;
    IRect r = canvas::PlaceOpaque(*s.data, c.w, c.h, false);
    s.w = r.w;
    s.h = r.h;
    return s;
}

// Straight-alpha pixels, 4 bytes each, alpha last (the canvas's ARGB8888 in memory), rows packed.
using Pixels = std::vector<uint8_t>;

Pixels Ours(const Source& s) {
    SDL_Surface* out = canvas::Resample(s.data->surface, s.w, s.h, false);
    Pixels px(size_t(s.w) * size_t(s.h) * 4);
    for (int y = 0; y < s.h; ++y)
        std::copy_n(static_cast<const uint8_t*>(out->pixels) + size_t(y) * size_t(out->pitch), size_t(s.w) * 4,
                    px.data() + size_t(y) * size_t(s.w) * 4);
    SDL_FreeSurface(out);
    return px;
}

Pixels Stb(const Source& s, stbir_filter filter) {
    const SDL_Surface* in = s.data->surface;
    Pixels px(size_t(s.w) * size_t(s.h) * 4);
    stbir_resize_uint8_generic(static_cast<const uint8_t*>(in->pixels), in->w, in->h, in->pitch, px.data(), s.w, s.h,
                               s.w * 4, 4, 3, 0, STBIR_EDGE_CLAMP, filter, STBIR_COLORSPACE_LINEAR, nullptr);
    return px;
}

double Lanczos3(double x) {
    x = std::fabs(x);
    if (x < 1e-9) return 1.0;
    if (x >= 3.0) return 0.0;
    const double px = std::numbers::pi * x;
    return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

// One axis of the reference: for each output sample, the source samples and their normalised weights.
std::vector<std::vector<std::pair<int, double>>> ReferenceTaps(int srcN, int dstN) {
    const double scale = double(dstN) / double(srcN), widen = scale < 1.0 ? 1.0 / scale : 1.0;
    std::vector<std::vector<std::pair<int, double>>> taps(static_cast<size_t>(dstN));
    for (int i = 0; i < dstN; ++i) {
        const double c = (i + 0.5) / scale - 0.5;
        const int lo = int(std::floor(c - 3.0 * widen)), hi = int(std::ceil(c + 3.0 * widen));
        double sum = 0;
        for (int j = lo; j <= hi; ++j) {
            double w = Lanczos3((j - c) / widen);
            if (w == 0.0) continue;
            taps[size_t(i)].push_back({std::clamp(j, 0, srcN - 1), w});
            sum += w;
        }
        for (auto& t : taps[size_t(i)]) t.second /= sum;
    }
    return taps;
}

// The reference, premultiplied, 0..255 per channel (alpha last).
std::vector<double> Reference(const Source& s) {
    const SDL_Surface* in = s.data->surface;
    const int sw = in->w, sh = in->h;
    auto tx = ReferenceTaps(sw, s.w), ty = ReferenceTaps(sh, s.h);
    std::vector<double> rows(size_t(s.w) * size_t(sh) * 4, 0.0), out(size_t(s.w) * size_t(s.h) * 4, 0.0);
    for (int y = 0; y < sh; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(in->pixels) + size_t(y) * size_t(in->pitch);
        for (int x = 0; x < s.w; ++x) {
            double* d = &rows[(size_t(y) * size_t(s.w) + size_t(x)) * 4];
            for (auto [j, w] : tx[size_t(x)]) {
                const uint8_t* p = row + size_t(j) * 4;
                const double a = p[3] / 255.0;
                for (int k = 0; k < 3; ++k) d[k] += w * p[k] * a;
                d[3] += w * p[3];
            }
        }
    }
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            double* d = &out[(size_t(y) * size_t(s.w) + size_t(x)) * 4];
            for (auto [j, w] : ty[size_t(y)]) {
                const double* p = &rows[(size_t(j) * size_t(s.w) + size_t(x)) * 4];
                for (int k = 0; k < 4; ++k) d[k] += w * p[k];
            }
            for (int k = 0; k < 4; ++k) d[k] = std::clamp(d[k], 0.0, 255.0);
        }
    return out;
}

const std::vector<double>& ReferenceOf(const Case& c, const Source& s) {
    static std::map<std::string, std::vector<double>> cache;
    auto it = cache.find(c.name);
    if (it == cache.end()) it = cache.emplace(c.name, Reference(s)).first;
    return it->second;
}

// Premultiplied channel value of a straight-alpha pixel.
double Premultiplied(const uint8_t* p, int k) { return k == 3 ? p[3] : p[k] * (p[3] / 255.0); }

void ReportQuality(benchmark::State& state, const Case& c, const Source& s, const Pixels& px) {
    const std::vector<double>& ref = ReferenceOf(c, s);
    double squares = 0, worst = 0;
    for (size_t i = 0; i < px.size(); i += 4)
        for (int k = 0; k < 4; ++k) {
            double e = Premultiplied(&px[i], k) - ref[i + size_t(k)];
            squares += e * e;
            worst = std::max(worst, std::fabs(e));
        }
    const double mse = squares / double(px.size());
    state.counters["psnr_dB"] = mse > 0 ? 10.0 * std::log10(255.0 * 255.0 / mse) : 99.0;
    state.counters["max_err"] = worst;
    // How far from what the game draws today (0 for ours): any difference changes the drawn pixels.
    const Pixels ours = Ours(s);
    double most = 0, changed = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
        double d = 0;
        for (int k = 0; k < 4; ++k) d = std::max(d, std::fabs(Premultiplied(&px[i], k) - Premultiplied(&ours[i], k)));
        most = std::max(most, d);
        changed += d >= 0.5;
    }
    state.counters["vs_ours_max"] = most;
    state.counters["vs_ours_changed_pct"] = 100.0 * changed / (double(px.size()) / 4.0);
}

using bench::Median;

void BM_Resample_Ours(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    const Source s = Load(c);
    if (!s.w) return state.SkipWithError("the picture is missing from the art pack");
    for (auto _ : state) {
        SDL_Surface* out = canvas::Resample(s.data->surface, s.w, s.h, false);
        benchmark::DoNotOptimize(out);
        SDL_FreeSurface(out);
    }
    ReportQuality(state, c, s, Ours(s));
    state.SetLabel(std::string(c.name) + " " + std::to_string(s.data->surface->w) + "x" +
                   std::to_string(s.data->surface->h) + "->" + std::to_string(s.w) + "x" + std::to_string(s.h));
}

void StbBenchmark(benchmark::State& state, stbir_filter filter, const char* filterName) {
    const Case& c = kCases[state.range(0)];
    const Source s = Load(c);
    if (!s.w) return state.SkipWithError("the picture is missing from the art pack");
    const SDL_Surface* in = s.data->surface;
    const double ours = Median(
        [&] {
            SDL_Surface* out = canvas::Resample(in, s.w, s.h, false);
            benchmark::DoNotOptimize(out);
            SDL_FreeSurface(out);
        },
        15);
    Pixels px(size_t(s.w) * size_t(s.h) * 4);
    auto start = Clock::now();
    for (auto _ : state) {
        stbir_resize_uint8_generic(static_cast<const uint8_t*>(in->pixels), in->w, in->h, in->pitch, px.data(), s.w,
                                   s.h, s.w * 4, 4, 3, 0, STBIR_EDGE_CLAMP, filter, STBIR_COLORSPACE_LINEAR, nullptr);
        benchmark::DoNotOptimize(px.data());
    }
    const double stb = std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["x_ours"] = stb / ours;  // below 1: stb is faster
    ReportQuality(state, c, s, Stb(s, filter));
    state.SetLabel(std::string(c.name) + " " + filterName);
}

void BM_Resample_StbBox(benchmark::State& state) { StbBenchmark(state, STBIR_FILTER_BOX, "box"); }
void BM_Resample_StbTriangle(benchmark::State& state) { StbBenchmark(state, STBIR_FILTER_TRIANGLE, "triangle"); }
// What stb picks by itself: Mitchell when shrinking, Catmull-Rom when growing.
void BM_Resample_StbDefault(benchmark::State& state) { StbBenchmark(state, STBIR_FILTER_DEFAULT, "default"); }

void Cases(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < int(std::size(kCases)); ++i) b->Arg(i);
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Resample_Ours)->Apply(Cases);
BENCHMARK(BM_Resample_StbBox)->Apply(Cases);
BENCHMARK(BM_Resample_StbTriangle)->Apply(Cases);
BENCHMARK(BM_Resample_StbDefault)->Apply(Cases);

}  // namespace
