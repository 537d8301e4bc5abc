// The window as the display shows it. The same scripted frames of the dress-up screen are played through
// the GL renderer (the whole canvas stretched and presented every changed frame) and through the window
// surface (only the changed rectangles scaled and sent), and the X server's pictures of the two windows
// must agree within the rounding of the filter: at the first size, after taps that change small parts,
// after a resize to another shape and in and out of full screen.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "XCapture.h"
#include "engine/platform/Services.h"
#include "engine/render/Gui.h"
#include "engine/render/Renderer.h"
#include "engine/backends/sdl/WindowScale.h"
#include "engine/storage/Storage.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

const std::string kStrip = "Canvas/ItemPanel/StripBox/Strip/";

// An overlay over the scene as a toast or a focus ring would be: a card with a line of text that slides a
// few pixels each frame, and a frame ring around the item buttons that goes from one to the next.
class SlidingOverlay : public PlatformLayer {
public:
    void Update() override { ++frame_; }
    void OnGui(Gui& gui) override {
        const int x = 100 + (frame_ * 7) % 500;
        gui.DrawTexture({x, 1500, 420, 120}, "Sprites/ui/toast-bg");
        gui.DrawText({x + 30, 1510, 360, 100}, "Saved to the gallery", 40, Color{1, 1, 1, 1});
        const int item = (frame_ / 10) % 6;
        const IRect ring{60 + item * 160, 1700, 150, 150};
        const Color blue{0.2f, 0.4f, 1, 1};
        gui.DrawRect({ring.x, ring.y, ring.w, 6}, blue);
        gui.DrawRect({ring.x, ring.y + ring.h - 6, ring.w, 6}, blue);
        gui.DrawRect({ring.x, ring.y, 6, ring.h}, blue);
        gui.DrawRect({ring.x + ring.w - 6, ring.y, 6, ring.h}, blue);
    }

private:
    int frame_ = 0;
};

struct Shot {
    std::string name;
    RgbImage image;
};

// The GL libraries stay loaded after the GL renderer closes, so that a leak checker can still name
// what they allocated (tests/window/leaks.supp leaves the system libraries' own leaks out).
void KeepGlLoaded() {
    for (const char* lib :
         {"libGL.so.1", "libGLX_mesa.so.0", "libgallium_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE);
}

class WindowTest : public GameTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under xvfb-run)";
        KeepGlLoaded();
        video = EngineOptions::Video::Window;
        windowPath = WindowPath::Gl;
        GameTest::SetUp();
    }

    // Window events reach the renderer (it watches them as SDL queues them). The game's loop also has the
    // canvas drawn whole after a resize or an expose; that is left out here, so that the window's own
    // repainting is what the pictures show.
    void Pump() {
        for (int i = 0; i < 3; ++i) {
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // The window manager answers a resize or a full-screen request in its own time (slower on a loaded
    // machine): wait, up to five seconds, until the X window has the size asked for.
    void AwaitSize(int width, int height) {
        SDL_Window* w = engine->GetRenderer().Window();
        for (int i = 0; i < 250; ++i) {
            int x = 0, y = 0;
            SDL_PumpEvents();
            SDL_GetWindowSize(w, &x, &y);
            if (x == width && y == height) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    void AwaitFullScreen() {
        SDL_Window* w = engine->GetRenderer().Window();
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &bounds) == 0) AwaitSize(bounds.w, bounds.h);
    }

    void Capture(std::vector<Shot>& shots, const std::string& name) {
        Pump();
        Step(1);
        Shot s{name, {}};
        std::string why;
        ASSERT_TRUE(CaptureXWindow(engine->GetRenderer().Window(), s.image, why)) << why;
        shots.push_back(std::move(s));
    }

    // The scripted frames, a window picture after each part.
    std::vector<Shot> Play() {
        std::vector<Shot> shots;
        Load("Dressup");
        Step(30);
        Capture(shots, "start");
        Tap("Canvas/TabView/Tabs/Tab3");
        Step(6);
        Capture(shots, "dresses");
        Tap(kStrip + "Item5");
        Step(30);
        Capture(shots, "dress5");
        Wait(7.5);  // a blink or two
        Capture(shots, "later");
        std::string why;
        EXPECT_TRUE(ScribbleAndExpose(engine->GetRenderer().Window(), why)) << why;
        Capture(shots, "exposed");
        GetServices().layers.push_back(std::make_shared<SlidingOverlay>());
        Step(3);
        Capture(shots, "overlay");
        Step(13);
        Capture(shots, "overlay-moved");
        SDL_Window* w = engine->GetRenderer().Window();
        SDL_SetWindowSize(w, 760, 900);
        AwaitSize(760, 900);
        Step(2);
        Capture(shots, "wide");
        Tap(kStrip + "Item6");
        Step(30);
        Capture(shots, "wide-dress6");
        SDL_SetWindowSize(w, 500, 1000);
        AwaitSize(500, 1000);
        Step(2);
        Capture(shots, "tall");
        Tap(kStrip + "Item5");
        Step(30);
        Capture(shots, "tall-dress5");
        // Full screen needs a window manager to grant it.
        if (!std::getenv("ZEL_TEST_WM")) return shots;
        engine->GetRenderer().ToggleFullscreen();
        AwaitFullScreen();
        Step(2);
        Capture(shots, "full");
        Tap(kStrip + "Item6");
        Step(30);
        Capture(shots, "full-dress6");
        engine->GetRenderer().ToggleFullscreen();
        AwaitSize(500, 1000);
        Step(2);
        Capture(shots, "back");
        Tap(kStrip + "Item5");
        Step(12);
        Capture(shots, "back-dress5");
        return shots;
    }
};

void Save(const RgbImage& img, const std::string& file) {
    if (auto png = EncodePng(img))
        storage::AtomicWrite(file, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()));
}

// Below a quarter of the canvas each way the text is unreadable: the window is never made, nor resized,
// smaller than that, on either path.
TEST_F(WindowTest, TheWindowRefusesASizeTooSmallToRead) {
    for (WindowPath path : {WindowPath::Gl, WindowPath::Surface}) {
        windowPath = path;
        windowWidth = 100;
        windowHeight = 150;
        Restart();
        Load("Menu");
        Step(2);
        SDL_Window* w = engine->GetRenderer().Window();
        ASSERT_NE(w, nullptr);
        int x = 0, y = 0;
        SDL_GetWindowSize(w, &x, &y);
        EXPECT_GE(x, canvas::kMinWindowWidth);
        EXPECT_GE(y, canvas::kMinWindowHeight);
        SDL_SetWindowSize(w, 600, 1000);
        AwaitSize(600, 1000);
        SDL_SetWindowSize(w, 90, 160);
        AwaitSize(canvas::kMinWindowWidth, canvas::kMinWindowHeight);
        SDL_GetWindowSize(w, &x, &y);
        EXPECT_EQ(x, canvas::kMinWindowWidth);
        EXPECT_EQ(y, canvas::kMinWindowHeight);
        SDL_GetWindowMinimumSize(w, &x, &y);
        EXPECT_EQ(x, canvas::kMinWindowWidth);
        EXPECT_EQ(y, canvas::kMinWindowHeight);
    }
}

// A window opened on a thread of its own while the scene loads and the first frame is drawn gives the
// frames before it is there the size it then has, and shows the same pixels as one opened at once.
TEST_F(WindowTest, AWindowOpenedAheadShowsWhatOneOpenedAtOnceShows) {
    for (WindowPath path : {WindowPath::Surface, WindowPath::Gl}) {
        for (int w : {540, 100}) {
            windowPath = path;
            windowWidth = w;
            windowHeight = w * 16 / 9;
            std::vector<RgbImage> shots;
            for (bool ahead : {false, true}) {
                openWindowAhead = ahead;
                Restart();
                int before = 0, beforeH = 0;
                engine->GetRenderer().WindowSize(before, beforeH);
                Load("Dressup");
                Step(3);
                int after = 0, afterH = 0;
                engine->GetRenderer().WindowSize(after, afterH);
                EXPECT_EQ(before, after) << "ahead " << ahead << ", width " << w;
                EXPECT_EQ(beforeH, afterH) << "ahead " << ahead << ", width " << w;
                EXPECT_EQ(engine->GetRenderer().Path(), path);
                Pump();
                Step(1);
                RgbImage image;
                std::string why;
                ASSERT_TRUE(CaptureXWindow(engine->GetRenderer().Window(), image, why)) << why;
                shots.push_back(std::move(image));
            }
            ASSERT_EQ(shots[0].width, shots[1].width);
            ASSERT_EQ(shots[0].height, shots[1].height);
            EXPECT_TRUE(shots[0].pixels == shots[1].pixels) << "width " << w;
        }
    }
    openWindowAhead = false;
}

TEST_F(WindowTest, SurfaceShowsWhatGlShows) {
    ASSERT_EQ(engine->GetRenderer().Path(), WindowPath::Gl);
    // Where no GL driver is installed, SDL's renderer is its software one, whose stretch rounds its
    // positions and sums more coarsely than a GPU's sampler.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(engine->GetRenderer().Window()), &info);
    const bool software = info.name && std::string(info.name) == "software";
    const int tolerance = software ? 4 : 2;
    const double offShare = software ? 0.01 : 0.001;
    std::printf("the old path draws through SDL's '%s' renderer\n", info.name ? info.name : "?");
    std::vector<Shot> gl = Play();
    windowPath = WindowPath::Surface;
    Restart();
    ASSERT_EQ(engine->GetRenderer().Path(), WindowPath::Surface);
    std::vector<Shot> surface = Play();
    ASSERT_EQ(gl.size(), surface.size());
    if (!std::getenv("ZEL_TEST_WM")) std::printf("no window manager: full screen not tried\n");

    const std::string out = std::string(ZEL_BINARY_DIR) + "/window-out";
    std::filesystem::create_directories(out);
    for (size_t i = 0; i < gl.size(); ++i) {
        const RgbImage& a = gl[i].image;
        const RgbImage& b = surface[i].image;
        Save(a, out + "/" + gl[i].name + "-gl.png");
        Save(b, out + "/" + gl[i].name + "-surface.png");
        ASSERT_EQ(a.width, b.width) << gl[i].name;
        ASSERT_EQ(a.height, b.height) << gl[i].name;
        int worst = 0;
        size_t off = 0;
        for (size_t k = 0; k < a.pixels.size(); ++k) {
            int d = std::abs(int(a.pixels[k]) - int(b.pixels[k]));
            worst = std::max(worst, d);
            off += d > 1;
        }
        // The two filters weigh the same pixels but round their sums apart.
        EXPECT_LE(worst, tolerance) << gl[i].name << " (" << a.width << "x" << a.height << ")";
        EXPECT_LE(double(off), offShare * double(a.pixels.size())) << gl[i].name;
        std::printf("%-12s %4dx%-4d worst %d, channels off by more than 1: %zu\n", gl[i].name.c_str(), a.width,
                    a.height, worst, off);
    }
}

}  // namespace
}  // namespace zel::test
