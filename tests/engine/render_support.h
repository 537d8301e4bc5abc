#pragma once
// A small drawing bench for the render tests: a temporary asset root with pictures written on demand, a
// world built in code and the headless software renderer over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Gui.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRegistry.h"
#include "pngio/Png.h"

namespace zel::test {

struct Rgba {
    uint8_t r, g, b, a;
};

inline Rgba Pixel(const RgbImage& img, int x, int y) {
    const uint8_t* p = img.pixels.data() + (size_t(y) * size_t(img.width) + size_t(x)) * 3;
    return {p[0], p[1], p[2], 255};
}

// Writes <root>/<path>.png with the pixels `fn` gives.
inline void WritePicture(const std::string& root, const std::string& path, int w, int h,
                         const std::function<Rgba(int, int)>& fn) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = fn(x, y);
            uint8_t* p = px.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    std::string file = root + "/" + path + ".png";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    auto written = png::EncodeFile(file, px.data(), w, h, 4, size_t(w) * 4);
    ASSERT_TRUE(written) << file << ": " << written.error().text;
}

inline Rgba Solid(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b, 255}; }

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char pattern[] = "/tmp/zelrender-XXXXXX";
        root = mkdtemp(pattern);
        Log::SetConsole(false);
        Log::StartCapture();
        Log::ClearCaptured();
        RegisterEngineComponents(ComponentRegistry::Global());
        world = std::make_unique<World>(ComponentRegistry::Global());
        res = std::make_unique<Resources>(root);
        renderer = MakeSoftwareRenderer(*res);
        ASSERT_NE(renderer, nullptr);
        canvas = world->CreateRoot("Canvas");
        // Canvas node centred on the reference canvas, so children are placed in canvas pixels.
        canvas->SetLocalPosition({540, 960, 0});
    }
    void TearDown() override {
        renderer.reset();
        world.reset();
        res.reset();
        Log::StopCapture();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // A child of the canvas showing `sprite`, with its rectangle's top-left at (x, y) in canvas pixels.
    Node* AddImage(const std::string& name, const std::string& sprite, int x, int y, int w, int h) {
        Node* n = canvas->AddChild(std::make_unique<Node>(name));
        n->SetLocalPosition({float(x) + float(w) / 2.0f - 540, 960 - (float(y) + float(h) / 2.0f), 0});
        n->SetSize({float(w), float(h)});
        n->AddComponent<Image>()->SetSprite(sprite);
        return n;
    }
    // One frame's drawing (each call is a frame of its own, as in the game).
    void Draw() {
        Time::time += 1.0 / 24.0;
        renderer->Draw(*world, gui);
    }
    Rgba At(int x, int y) {
        RgbImage img;
        EXPECT_TRUE(renderer->Capture({x, y, 1, 1}, img));
        return Pixel(img, 0, 0);
    }

    std::string root;
    std::unique_ptr<World> world;
    std::unique_ptr<Resources> res;
    std::unique_ptr<Renderer> renderer;
    Gui gui;
    Node* canvas = nullptr;
};

}  // namespace zel::test

#define EXPECT_RGB_NEAR(px, R, G, B, tol)   \
    do {                                    \
        auto _p = (px);                     \
        EXPECT_NEAR(int(_p.r), (R), (tol)); \
        EXPECT_NEAR(int(_p.g), (G), (tol)); \
        EXPECT_NEAR(int(_p.b), (B), (tol)); \
    } while (0)
