// The window loop on a still screen: it makes no frame while nothing changes, yet the girl's blink is drawn
// when it falls due, game time keeps the clock's pace through the sleeps, and a tap in the middle of a
// sleep is taken at once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/HitTest.h"
#include "game/dressup/CharacterBlink.h"
#include "game/dressup/SelectMenuScript.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

using Clock = std::chrono::steady_clock;

class StillLoop : public GameTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under xvfb-run)";
        video = EngineOptions::Video::Window;
        windowPath = WindowPath::Surface;
        GameTest::SetUp();
        Load("Dressup");
        // The speech bubble's entrance and the first frames are over: what is left is still.
        Wait(3.0);
    }
    game::CharacterBlink* Blink() { return C<game::CharacterBlink>("Canvas/Girl"); }

    // The window pixel over the middle of a node (the canvas is letterboxed into the window).
    SDL_Point WindowPointOf(const std::string& path) {
        const IRect r = CanvasRect(N(path), &engine->GetResources());
        const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
        int w = 0, h = 0;
        engine->GetRenderer().WindowSize(w, h);
        SDL_Point best{0, 0};
        int bx = 1 << 30, by = 1 << 30;
        for (int wx = 0; wx < w; ++wx)
            if (int x, y; engine->GetRenderer().WindowToCanvas(wx, h / 2, x, y) && std::abs(x - cx) < bx) {
                bx = std::abs(x - cx);
                best.x = wx;
            }
        for (int wy = 0; wy < h; ++wy)
            if (int x, y; engine->GetRenderer().WindowToCanvas(w / 2, wy, x, y) && std::abs(y - cy) < by) {
                by = std::abs(y - cy);
                best.y = wy;
            }
        return best;
    }
};

TEST_F(StillLoop, AStillScreenSleepsToItsBlinkAndKeepsTheClocksPace) {
    game::CharacterBlink* blink = Blink();
    ASSERT_NE(blink, nullptr);
    blink->SetEnabled(true);
    blink->winking = false;
    blink->winkInterval = 5;  // a plain blink comes next
    blink->blinkInterval = 0.5f;
    Step();
    std::vector<Engine::LoopPass> passes;
    const double gameBefore = Time::time;
    const auto wallBefore = Clock::now();
    engine->RunWindow(48, &passes);  // two seconds at the screen's 24 frames a second
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();

    const auto drawn = std::count_if(passes.begin(), passes.end(), [](const auto& p) { return p.drew; });
    EXPECT_GE(drawn, 3) << "the blink's frames were drawn when they fell due";
    EXPECT_GT(blink->blinkInterval, 3.0f) << "the blink came and the next one was drawn lots";
    EXPECT_LE(passes.size(), 24u) << "of 48 frame times, the still ones were left out";
    // The last pass sleeps until the two seconds are up, and no frame comes after it to count that sleep.
    ASSERT_FALSE(passes.empty());
    EXPECT_NEAR(Time::time - gameBefore, wall - passes.back().seconds, 0.15) << "game time passed as the clock did";
}

TEST_F(StillLoop, ATapInTheMiddleOfASleepIsTakenAtOnce) {
    Blink()->SetEnabled(false);
    Step();
    const int before = game::SelectMenuScript::CurrentMenu;
    ASSERT_NE(before, 3);
    // The finger comes down and lifts 0.3 s into a stretch with nothing due.
    static SDL_Point at;
    at = WindowPointOf("Canvas/TabView/Tabs/Tab3");
    SDL_InitSubSystem(SDL_INIT_TIMER);
    SDL_TimerID timer = SDL_AddTimer(
        300,
        [](Uint32, void*) -> Uint32 {
            for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = at.x;
                e.button.y = at.y;
                SDL_PushEvent(&e);
            }
            return 0;
        },
        nullptr);
    std::vector<Engine::LoopPass> passes;
    engine->RunWindow(48, &passes);
    SDL_RemoveTimer(timer);

    EXPECT_EQ(game::SelectMenuScript::CurrentMenu, 3) << "the tap opened the third category";
    // The passes up to the first one that drew: the sleep the tap ended, not the whole two seconds.
    double untilDrawn = 0;
    for (const auto& p : passes) {
        if (p.drew) break;
        untilDrawn += p.seconds;
    }
    EXPECT_LT(untilDrawn, 0.6) << "the tap's frame came as the tap did";
}

}  // namespace
}  // namespace zel::test
