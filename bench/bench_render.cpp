// Drawing costs on the 1080x1920 canvas, each reported against a baseline measured in the same run:
// a full redraw of 100 sprites against raw SDL blits of the same surfaces, an idle frame and a frame with
// one 200x200 image fading against the full redraw, and a capture with JPEG encoding.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Gui.h"
#include "engine/render/Renderer.h"
#include "BenchTiming.h"
#include "engine/backends/sdl/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRegistry.h"
#include "pngio/Png.h"

namespace {

using namespace zel;
using Clock = std::chrono::steady_clock;

void WritePicture(const std::string& root, const std::string& path, int w, int h,
                  const std::function<uint32_t(int, int)>& rgba) {
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * size_t(w) + size_t(x)] = rgba(x, y);
    std::string file = root + "/" + path + ".png";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    png::EncodeFile(file, reinterpret_cast<const uint8_t*>(px.data()), w, h, 4, size_t(w) * 4);
}

// Bytes in memory order R, G, B, A.
uint32_t Rgba(int r, int g, int b, int a) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
}

// A screen like the dress-up one: a full background and 99 item pictures of 200x200 with soft round
// shapes and transparent borders, a third of them drawn at another size than their own.
struct Scene {
    std::string root;
    std::unique_ptr<World> world;
    std::unique_ptr<Resources> res;
    std::unique_ptr<Renderer> renderer;
    Gui gui;
    Image* fading = nullptr;

    Scene() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::SetConsole(false);
        char pattern[] = "/tmp/zelbench-XXXXXX";
        root = mkdtemp(pattern);
        WritePicture(root, "Sprites/bg", 1080, 1920,
                     [](int x, int y) { return Rgba(240 - y / 16, 220 + x / 40, 230, 255); });
        for (int k = 0; k < 10; ++k)
            WritePicture(root, "Sprites/item" + std::to_string(k), 200, 200, [k](int x, int y) {
                double d = std::hypot(x - 99.5, y - 99.5);
                double a = std::clamp(80.0 - d, 0.0, 1.0);
                return Rgba(100 + k * 15, 180 - k * 10, 200, int(a * 255));
            });
        RegisterEngineComponents(ComponentRegistry::Global());
        world = std::make_unique<World>(ComponentRegistry::Global());
        res = std::make_unique<Resources>(root);
        renderer = MakeSoftwareRenderer(*res);
        Node* canvas = world->CreateRoot("Canvas");
        canvas->SetLocalPosition({540, 960, 0});
        Node* bg = canvas->AddChild(std::make_unique<Node>("Background"));
        bg->AddComponent<Image>()->SetSprite("Sprites/bg");
        for (int i = 0; i < 99; ++i) {
            Node* n = canvas->AddChild(std::make_unique<Node>("Item" + std::to_string(i)));
            int column = i % 9, row = i / 9;
            n->SetLocalPosition({float(column * 120 - 480), float(row * 165 - 820), 0});
            if (i % 3 == 1) n->SetSize({170, 170});
            auto* img = n->AddComponent<Image>();
            img->SetSprite("Sprites/item" + std::to_string(i % 10));
            if (i == 40) fading = img;
        }
        renderer->Draw(*world, gui);
    }
    ~Scene() {
        renderer.reset();
        world.reset();
        res.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void FullRedraw() {
        renderer->Invalidate();
        renderer->Draw(*world, gui);
    }

    // What a program with no scene tree would do to show the same frame: clear, then blit each visible
    // sprite surface (already trimmed and at its drawn size) in order.
    void RawBlits() {
        auto* canvas = static_cast<canvas::CanvasRenderer*>(renderer.get());
        SDL_Surface* target = canvas->CanvasSurface();
        SDL_FillRect(target, nullptr, 0xFF000000u);
        for (const auto& item : canvas->DisplayList()) {
            SDL_Rect dst{item.dst.x, item.dst.y, item.dst.w, item.dst.h};
            SDL_BlitSurface(item.src, nullptr, target, &dst);
        }
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

using bench::Median;

// Per-iteration time of the benchmark's own loop, measured alongside the library's timer.
struct LoopTimer {
    Clock::time_point start = Clock::now();
    double PerIteration(const benchmark::State& state) const {
        double total = std::chrono::duration<double>(Clock::now() - start).count();
        return state.iterations() ? total / double(state.iterations()) : 0.0;
    }
};

void BM_RawBlits(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) s.RawBlits();
    s.FullRedraw();
}
BENCHMARK(BM_RawBlits)->Unit(benchmark::kMillisecond);

void BM_FullRedraw(benchmark::State& state) {
    Scene& s = TheScene();
    double raw = Median([&] { s.RawBlits(); }, 31);
    s.FullRedraw();
    LoopTimer timer;
    for (auto _ : state) s.FullRedraw();
    double ours = timer.PerIteration(state);
    state.counters["raw_ms"] = raw * 1e3;
    state.counters["x_raw"] = ours / raw;  // target: at most 1.25
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
    Scene& s = TheScene();
    double full = Median([&] { s.FullRedraw(); }, 31);
    s.renderer->Draw(*s.world, s.gui);
    LoopTimer timer;
    for (auto _ : state) s.renderer->Draw(*s.world, s.gui);
    double ours = timer.PerIteration(state);
    if (s.renderer->Stats().pixelsDrawn != 0) state.SkipWithError("an idle frame drew pixels");
    state.counters["full_ms"] = full * 1e3;
    state.counters["x_full"] = ours / full;  // target: at most 0.02
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_OneImageAlpha(benchmark::State& state) {
    Scene& s = TheScene();
    double full = Median([&] { s.FullRedraw(); }, 31);
    bool dim = false;
    LoopTimer timer;
    for (auto _ : state) {
        dim = !dim;
        s.fading->SetColor({1, 1, 1, dim ? 0.6f : 1.0f});
        s.renderer->Draw(*s.world, s.gui);
    }
    double ours = timer.PerIteration(state);
    state.counters["pixels"] = double(s.renderer->Stats().pixelsDrawn);
    state.counters["full_ms"] = full * 1e3;
    state.counters["x_full"] = ours / full;  // target: at most 0.15
    s.fading->SetColor({1, 1, 1, 1});
}
BENCHMARK(BM_OneImageAlpha)->Unit(benchmark::kMicrosecond);

void BM_CaptureJpeg(benchmark::State& state) {
    Scene& s = TheScene();
    s.FullRedraw();
    RgbImage frame;
    std::vector<uint8_t> jpeg;
    for (auto _ : state) {
        s.renderer->Capture({0, 0, kCanvasWidth, kCanvasHeight}, frame);
        if (auto encoded = EncodeJpeg(frame, 90)) jpeg = std::move(*encoded);
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpeg_kb"] = double(jpeg.size()) / 1024.0;
    state.counters["target_ms"] = 41;
}
BENCHMARK(BM_CaptureJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
