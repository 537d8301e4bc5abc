// The magazine: an add to and a load of an archive of 11 covers, against the raw JSON work and the raw
// atomic file write of the same text; a capture of the cover screen plus the gallery's JPEG encoding of
// the 1080x1920 frame, against the capture alone (target: under 41 ms, one frame at 24 fps); the gallery
// picture of the cover alone with its recipe inside, against the same picture without it (target: the
// recipe adds under 5 %); bringing back the covers of a full album of 11 pictures, against one archive add;
// the bytes the album scan reads from 1000 pictures, against the album's own size (target: at most 2 %).
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/SampleDemo.h"
#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/Layout.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "game/GameRegistry.h"
#include "game/magazine/CoverRecipe.h"
#include "game/magazine/GalleryImport.h"
#include "game/magazine/ScreenShot.h"
#include "game/wardrobe/CharacterInit.h"
#include "game/wardrobe/SerilizeElements.h"

namespace {

using namespace zel;

// A data folder holding an archive of 11 full covers, and the girls' records.
struct Archive {
    std::string dir = "/tmp/zel-bench-magazine";
    std::string path;
    std::string text;

    Archive() {
        Log::SetConsole(false);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        storage::SetDataDir(dir);
        path = storage::Join(dir, "Saves.json");
        game::Serilizer s;
        for (int k = 0; k < 11; ++k) {
            game::Serilizer2 r;
            for (int i = 0; i < 21; ++i) r.Vec[size_t(i)] = (k + i) % 9;
            s.Poze.push_back(r);
        }
        text = game::ArchiveText(s);
        storage::AtomicWrite(path, text);
        for (int i = 0; i < 5; ++i) game::CharacterInit::ResetChar(i);
        for (int i = 0; i < 20; ++i) game::CharacterInit::Current().IDR[i] = i % 8;
    }
};

Archive& TheArchive() {
    static Archive a;
    return a;
}

void BM_Baseline_JsonParseAndDump(benchmark::State& state) {
    Archive& a = TheArchive();
    for (auto _ : state) {
        auto j = nlohmann::json::parse(a.text);
        std::string out = j.dump();
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Baseline_JsonParseAndDump)->Unit(benchmark::kMicrosecond);

void BM_Baseline_AtomicWriteOfTheSameText(benchmark::State& state) {
    Archive& a = TheArchive();
    for (auto _ : state) {
        auto r = storage::AtomicWrite(a.path, a.text);
        benchmark::DoNotOptimize(r.ok());
    }
}
BENCHMARK(BM_Baseline_AtomicWriteOfTheSameText)->Unit(benchmark::kMicrosecond);

// Read, parse, drop the oldest, append, write atomically: the archive stays at 11 covers.
void BM_ArchiveAddToEleven(benchmark::State& state) {
    Archive& a = TheArchive();
    storage::AtomicWrite(a.path, a.text);
    game::SerilizeElements store;
    for (auto _ : state) {
        auto r = store.AddElement();
        benchmark::DoNotOptimize(r.ok());
    }
    state.counters["covers"] = double(game::SerilizeElements::LoadData()->Poze.size());
}
BENCHMARK(BM_ArchiveAddToEleven)->Unit(benchmark::kMicrosecond);

void BM_Baseline_ReadAndJsonParse(benchmark::State& state) {
    Archive& a = TheArchive();
    storage::AtomicWrite(a.path, a.text);
    for (auto _ : state) {
        auto t = storage::ReadFile(a.path);
        auto j = nlohmann::json::parse(*t);
        benchmark::DoNotOptimize(j.size());
    }
}
BENCHMARK(BM_Baseline_ReadAndJsonParse)->Unit(benchmark::kMicrosecond);

void BM_ArchiveLoadEleven(benchmark::State& state) {
    Archive& a = TheArchive();
    storage::AtomicWrite(a.path, a.text);
    for (auto _ : state) {
        auto s = game::SerilizeElements::LoadData();
        benchmark::DoNotOptimize(s->Poze.size());
    }
}
BENCHMARK(BM_ArchiveLoadEleven)->Unit(benchmark::kMicrosecond);

// The cover screen drawn headless with a photo placed and every overlay on.
struct CoverScreen {
    std::unique_ptr<Engine> engine;
    CoverScreen() {
        engine = bench::MakeHeadlessEngine(TheArchive().dir);
        for (int i = 0; i < 5; ++i) game::CharacterInit::ResetChar(i);
        int row[16] = {1, 3, 2, 4, 0, 0, 0, 0, 2, 5, 6, 1, 3, 2, 4, 5};
        for (int i = 0; i < 16; ++i) game::CharacterInit::Current().IDP[1][i] = row[i];
        engine->GetWorld().LoadSceneImmediate("Cover");
        Step();
        auto* cover = engine->GetWorld().Find("Canvas/Revista");
        auto* type = ComponentRegistry::Global().Find("LoadRevista");
        Component* c = cover->GetComponentByTypeName("LoadRevista");
        type->FindOp("ChangePhotoRevista")->call(c, Arg{1});
        for (const char* op : {"ChangeCoperta", "ChangeTitlu", "ChangeSubtitlu", "ChangeFiltru"})
            type->FindOp(op)->call(c, Arg{});
        Step();
    }
    void Step() { engine->Step(1.0f / 24.0f); }
};

void BM_Baseline_CaptureOnly(benchmark::State& state) {
    CoverScreen s;  // one engine at a time: each run builds its own
    RgbImage frame;
    for (auto _ : state) {
        s.engine->GetRenderer().Capture({0, 0, kCanvasWidth, kCanvasHeight}, frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_Baseline_CaptureOnly)->Unit(benchmark::kMillisecond);

// What a gallery save costs before the file is written: the capture and the JPEG at the gallery's quality.
void BM_CaptureAndJpegOfTheCoverScreen(benchmark::State& state) {
    CoverScreen s;  // one engine at a time: each run builds its own
    RgbImage frame;
    std::vector<uint8_t> jpeg;
    for (auto _ : state) {
        s.engine->GetRenderer().Capture({0, 0, kCanvasWidth, kCanvasHeight}, frame);
        if (auto encoded = EncodeJpeg(frame, 92)) jpeg = std::move(*encoded);
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpeg_kb"] = double(jpeg.size()) / 1024.0;
    state.counters["target_ms"] = 41;
}
BENCHMARK(BM_CaptureAndJpegOfTheCoverScreen)->Unit(benchmark::kMillisecond);

// The gallery picture: the cover drawn alone on its backdrop, then the JPEG, without and with its recipe.
void GalleryPicture(benchmark::State& state, bool withRecipe) {
    CoverScreen s;  // one engine at a time: each run builds its own
    Node* cover = s.engine->GetWorld().Find("Canvas/Revista");
    RgbImage picture;
    std::vector<uint8_t> jpeg;
    const game::CoverRecipe record = {1, 3, 2, 4, 0, 0, 0, 0, 2, 5, 6, 1, 3, 2, 4, 5, 1, 1, 1, 1, 0};
    for (auto _ : state) {
        s.engine->GetRenderer().CaptureNode(*cover, cover->Size(), game::ScreenShot::kPictureCoverBox,
                                            "Sprites/ui/bg-gallery", picture);
        const std::string recipe = withRecipe ? game::CoverRecipeText(record) : std::string();
        if (auto encoded = EncodeJpeg(picture, 92, recipe)) jpeg = std::move(*encoded);
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpeg_kb"] = double(jpeg.size()) / 1024.0;
}
void BM_Baseline_CoverPictureAndJpeg(benchmark::State& state) { GalleryPicture(state, false); }
BENCHMARK(BM_Baseline_CoverPictureAndJpeg)->Unit(benchmark::kMillisecond);
void BM_CoverPictureAndJpegWithRecipe(benchmark::State& state) { GalleryPicture(state, true); }
BENCHMARK(BM_CoverPictureAndJpegWithRecipe)->Unit(benchmark::kMillisecond);

// An album of 11 of the game's pictures (1080x1920, each a different cover) and an empty archive.
struct Album {
    std::string dir = "/tmp/zel-bench-album";
    std::vector<game::Serilizer2> covers;
    Album() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        RgbImage img{kCanvasWidth, kCanvasHeight, std::vector<uint8_t>(size_t(kCanvasWidth) * kCanvasHeight * 3, 180)};
        for (int k = 0; k < 11; ++k) {
            game::CoverRecipe r{};
            r[1] = k + 1;
            r[12] = k % 7;
            std::vector<uint8_t> jpeg = EncodeJpeg(img, 92, game::CoverRecipeText(r)).value_or(std::vector<uint8_t>{});
            storage::AtomicWrite(dir + "/Zelvorin-24-03-05-02-07-" + std::to_string(10 + k) + ".jpg",
                                 std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
            covers.push_back(game::Serilizer2{std::vector<int>(r.begin(), r.end())});
        }
    }
};

void BM_Baseline_OneArchiveAdd(benchmark::State& state) {
    Archive& a = TheArchive();
    Album album;
    for (auto _ : state) {
        state.PauseTiming();
        storage::AtomicWrite(a.path, "{\"Poze\":[]}");
        state.ResumeTiming();
        auto r = game::SerilizeElements::AddCovers({album.covers[0]});
        benchmark::DoNotOptimize(r.ok());
    }
}
BENCHMARK(BM_Baseline_OneArchiveAdd)->Unit(benchmark::kMicrosecond);

void BM_ImportFullAlbum(benchmark::State& state) {
    Archive& a = TheArchive();
    Album album;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        storage::AtomicWrite(a.path, "{\"Poze\":[]}");
        state.ResumeTiming();
        const game::AlbumScan scan = game::ScanAlbum(album.dir);
        std::vector<game::Serilizer2> covers;
        for (const auto& r : scan.recipes) covers.push_back(game::Serilizer2{std::vector<int>(r.begin(), r.end())});
        auto r = game::SerilizeElements::AddCovers(covers);
        if (r) added = r->added;
        benchmark::DoNotOptimize(r.ok());
    }
    state.counters["added"] = added;
}
BENCHMARK(BM_ImportFullAlbum)->Unit(benchmark::kMicrosecond);

// The bytes "Add from gallery" reads from an album of 1000 cover pictures, against the album's size (the
// baseline: every picture read whole). Each picture is a full-size cover with detail in it, as a saved
// cover has.
void BM_AlbumScanBytesOf1000(benchmark::State& state) {
    const std::string dir = "/tmp/zel-bench-album-1000";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    RgbImage img{kCanvasWidth, kCanvasHeight, std::vector<uint8_t>(size_t(kCanvasWidth) * kCanvasHeight * 3)};
    uint32_t noise = 12345;
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        noise = noise * 1103515245u + 12345u;
        img.pixels[i] = uint8_t(((i / 3) % kCanvasWidth) / 5 + ((noise >> 16) & 63));
    }
    game::CoverRecipe r{};
    r[1] = 3;
    const std::vector<uint8_t> jpeg = EncodeJpeg(img, 92, game::CoverRecipeText(r)).value_or(std::vector<uint8_t>{});
    const std::string_view bytes(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
    double albumBytes = 0;
    for (int k = 0; k < 1000; ++k) {
        storage::AtomicWrite(dir + "/Zelvorin-" + std::to_string(10000 + k) + ".jpg", bytes);
        albumBytes += double(jpeg.size());
    }
    game::AlbumScan scan;
    for (auto _ : state) {
        scan = game::ScanAlbum(dir);
        benchmark::DoNotOptimize(scan.recipes.data());
    }
    state.counters["recipes"] = double(scan.recipes.size());
    state.counters["album_MiB"] = albumBytes / (1 << 20);
    state.counters["read_MiB"] = double(scan.bytesRead) / (1 << 20);
    state.counters["x_album"] = double(scan.bytesRead) / albumBytes;  // target: at most 0.02
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AlbumScanBytesOf1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

// The cover editor's overlays (frames, titles, subtitles, filters: 1000x1300 pictures drawn at 700x910),
// each tapped to for the first time: the frame that shows it, against the same tap with the picture held
// (the baseline: a budget that keeps all four, each seen once before the screen is opened again). Target:
// a first sight at most 3 ms more than the held one.
void BM_CoverOverlayFirstSight(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto engine = bench::MakeHeadlessEngine("/tmp/zel-bench-overlays");
    if (!engine) {
        state.SkipWithError("no engine");
        return;
    }
    const float dt = 1.0f / 24.0f;
    Resources& res = engine->GetResources();
    const size_t budget = res.Budget();
    std::vector<double> first, held;
    const auto tapAll = [&](std::vector<double>* into) {
        engine->GetWorld().LoadSceneImmediate("Cover");
        for (int i = 0; i < 30; ++i) engine->Step(dt);
        for (const char* button : {"Canvas/BCoperta", "Canvas/BTitlu", "Canvas/BSubtitlu", "Canvas/BFiltre"}) {
            Node* n = engine->GetWorld().FindAny(button);
            IRect r = CanvasRect(n, &res);
            Input::QueueTap(r.x + r.w / 2, r.y + r.h / 2);
            auto a = Clock::now();
            engine->Step(dt);
            if (into) into->push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
            for (int i = 0; i < 8; ++i) engine->Step(dt);
        }
    };
    for (auto _ : state) {
        res.SetBudget(budget);
        res.ClearCache();
        tapAll(&first);
        res.SetBudget(size_t(4) << 30);
        tapAll(nullptr);
        tapAll(&held);
    }
    res.SetBudget(budget);
    const auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["first_sight_ms"] = median(first);
    state.counters["held_ms"] = median(held);
    state.counters["extra_ms"] = median(first) - median(held);  // target: at most 3
}
BENCHMARK(BM_CoverOverlayFirstSight)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
