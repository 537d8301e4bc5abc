// The desktop's undo and redo shortcuts reach the screen's history through the window's own event loop.
#include <SDL.h>

#include "engine/platform/App.h"
#include "game/dressup/DressupTest.h"
#include "game/history/UndoHistory.h"

namespace zel::test {
namespace {

class WindowKeys : public DressupTest {
protected:
    WindowKeys() { video = EngineOptions::Video::Window; }

    void Press(SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    // Runs the window loop for a moment: the pushed keys are handled, then the window is closed.
    void RunAMoment() {
        SDL_InitSubSystem(SDL_INIT_TIMER);
        SDL_TimerID t = SDL_AddTimer(
            150,
            [](Uint32, void*) -> Uint32 {
                SDL_Event q{};
                q.type = SDL_QUIT;
                SDL_PushEvent(&q);
                return 0;
            },
            nullptr);
        engine->RunWindow();
        SDL_RemoveTimer(t);
    }
};

TEST_F(WindowKeys, CtrlZTakesBackAndCtrlShiftZAndCtrlYPutBack) {
    Load("Dressup");
    Step();
    Tap("Canvas/TabView/Tabs/Tab3");
    Tap(kStrip + "Item5");
    Wait(0.6);
    Tap(kStrip + "Item6");
    ASSERT_EQ(Row()[3], 6);
    auto* history = C<game::UndoHistory>("Canvas/History");
    ASSERT_EQ(history->UndoCount(), 2u);

    Press(SDLK_z, KMOD_LCTRL);
    RunAMoment();
    EXPECT_EQ(Row()[3], 5);
    Press(SDLK_z, KMOD_RCTRL);
    RunAMoment();
    EXPECT_EQ(Row()[3], 0) << "two Ctrl+Z took both dresses back";
    Press(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT);
    RunAMoment();
    EXPECT_EQ(Row()[3], 5);
    Press(SDLK_y, KMOD_RCTRL);
    RunAMoment();
    EXPECT_EQ(Row()[3], 6);
    // A plain Z or Y is no shortcut.
    Press(SDLK_z, KMOD_NONE);
    Press(SDLK_y, KMOD_NONE);
    RunAMoment();
    EXPECT_EQ(Row()[3], 6);
    EXPECT_EQ(history->UndoCount(), 2u);
}

}  // namespace
}  // namespace zel::test
