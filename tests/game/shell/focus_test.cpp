// Playing without a pointer: the ring's order on every screen and dialog, Enter presses what it is on,
// hidden and switched-off controls are skipped, an opened dialog takes the focus and gives it back, slider
// keys change the stored volume, a game pad does the same, and a pointer hides the ring.
#include <SDL.h>

#include "engine/Engine.h"
#include "engine/platform/App.h"
#include "engine/backends/sdl/SdlKeys.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/shell/SoundManager.h"
#include "game/wardrobe/CharacterInit.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

class FocusTest : public test::GameTest {
protected:
    void Key(Input::Key k) {
        Input::QueueKey(k);
        Step();
    }
    std::string Focused() { return engine->GetFocus().Describe(); }
    // The ring shown, then Tab until it comes round again: the order of the controls.
    std::vector<std::string> Order() {
        if (!engine->GetFocus().Visible()) Key(Input::Key::Tab);
        std::vector<std::string> seen{Focused()};
        for (int i = 0; i < 80; ++i) {
            Key(Input::Key::Tab);
            if (Focused() == seen.front()) break;
            seen.push_back(Focused());
        }
        return seen;
    }
    void Launch() {
        Load("Start");
        Wait(2.5);
    }
};

std::vector<std::string> Prefixed(const std::string& prefix, std::vector<std::string> names) {
    for (auto& n : names) n = prefix + n;
    return names;
}

struct OrderCase {
    const char* name;
    const char* scene;
    std::vector<std::string> open;  // buttons tapped first (dialogs)
    bool back;                      // the Back key pressed first
    std::vector<std::string> order;
    bool ask = false;  // the advert question not answered yet
};

TEST_F(FocusTest, TheRingWalksTheControlsOfEachScreenAndDialogInReadingOrder) {
    const std::string shell = "Canvas/MenuShell/";
    std::vector<OrderCase> cases = {
        {"menu",
         "Menu",
         {},
         false,
         {shell + "Music", shell + "Effects", shell + "RateButton", shell + "SettingsButton", "Canvas/Prev",
          "Canvas/Next", "Canvas/Shelf/AddFromGallery", "Canvas/Play"}},
        {"settings dialog",
         "Menu",
         {shell + "SettingsButton"},
         false,
         Prefixed(shell + "Settings/Panel/", {"Close", "EffectsSlider", "MusicSlider", "More", "Store", "Policy",
                                              "TextSize", "Motion", "Adverts", "Language"})},
        {"rate dialog", "Menu", {shell + "RateButton"}, false, Prefixed(shell + "RateDialog/Panel/", {"Yes", "No"})},
        // The quit dialog opens on its safe answer.
        {"quit dialog", "Menu", {}, true, Prefixed("Canvas/Background/MenuClose/Dialog/Panel/", {"No", "Yes"})},
        {"advert question", "Menu", {}, false, Prefixed(shell + "Consent/Panel/", {"Policy", "Yes", "No"}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = Application::Settings();
        settings["ads_consent"] = c.ask ? "ask" : "personalised";
        Application::SetSettings(settings);
        Load(c.scene);
        Step(2);
        for (const auto& b : c.open) Tap(b);
        if (c.back) Back();
        EXPECT_EQ(Order(), c.order);
    }
}

TEST_F(FocusTest, EveryScreenStartsOnItsFirstControlAndReachesEveryControlWithOnlyReachableOnes) {
    // Screens whose controls are many: the order starts top-left, holds no control twice, and every
    // control in it is pressable now (shown, switched on, interactable, not under a veil).
    for (const char* scene : {"Dressup", "Photo", "Cover"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        Step(3);
        auto order = Order();
        ASSERT_GE(order.size(), 5u);
        std::set<std::string> unique(order.begin(), order.end());
        EXPECT_EQ(unique.size(), order.size());
        for (const auto& path : order) {
            Node* n = N(path);
            ASSERT_NE(n, nullptr);
            EXPECT_TRUE(n->ActiveInHierarchy()) << path;
            if (auto* b = n->GetComponent<Button>()) {
                EXPECT_TRUE(b->interactable && b->IsEnabled()) << path;
            }
        }
        // A screen change puts the ring on the new screen's first control.
        Load("Menu");
        Step();
        EXPECT_EQ(Focused(), "Canvas/MenuShell/Music");
    }
}

TEST_F(FocusTest, EnterPressesWhatTheRingIsOnAndHiddenOrOffControlsAreSkipped) {
    Launch();
    ASSERT_EQ(world().SceneName(), "Menu");
    auto order = Order();
    // The shelf has nothing yet (its button is not interactable) and the reset button is hidden.
    EXPECT_EQ(std::count(order.begin(), order.end(), "Canvas/Shelf/Open"), 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), "Canvas/Reset"), 0);
    while (Focused() != "Canvas/Next") Key(Input::Key::Tab);
    int before = CharacterInit::CC;
    Key(Input::Key::Enter);
    EXPECT_EQ(CharacterInit::CC, (before + 1) % 5);
    Wait(0.5);
    Key(Input::Key::Space);
    EXPECT_EQ(CharacterInit::CC, (before + 2) % 5);
    // The arrows go the way they point.
    Key(Input::Key::Left);
    EXPECT_EQ(Focused(), "Canvas/Prev");
    Key(Input::Key::Down);
    EXPECT_EQ(Focused(), "Canvas/Shelf/AddFromGallery");
    Key(Input::Key::Down);
    EXPECT_EQ(Focused(), "Canvas/Play");
    Key(Input::Key::Up);
    EXPECT_NE(Focused(), "Canvas/Play");
}

TEST_F(FocusTest, AnOpenedDialogTakesTheFocusAndGivesItBackAndSliderKeysChangeTheStoredVolume) {
    Load("Menu");
    Step(2);
    Key(Input::Key::Tab);
    while (Focused() != "Canvas/MenuShell/SettingsButton") Key(Input::Key::Tab);
    Key(Input::Key::Enter);
    EXPECT_EQ(Focused(), "Canvas/MenuShell/Settings/Panel/Close");
    Key(Input::Key::Tab);
    ASSERT_EQ(Focused(), "Canvas/MenuShell/Settings/Panel/EffectsSlider");
    Key(Input::Key::Left);
    Key(Input::Key::Left);
    EXPECT_NEAR(C<Slider>("Canvas/MenuShell/Settings/Panel/EffectsSlider")->Value(), 0.8f, 1e-4);
    EXPECT_NEAR(Prefs::Get().GetFloat("SoundVolume"), 0.8f, 1e-4);
    Key(Input::Key::Tab);
    Key(Input::Key::Left);
    EXPECT_NEAR(SoundManager::MusicVolume, 0.9f, 1e-4);
    EXPECT_NEAR(Prefs::Get().GetFloat("MusicVolume"), 0.9f, 1e-4);
    Key(Input::Key::Right);
    Key(Input::Key::Right);
    EXPECT_NEAR(SoundManager::MusicVolume, 1.0f, 1e-4);
    // Up and Down leave a slider.
    Key(Input::Key::Up);
    EXPECT_EQ(Focused(), "Canvas/MenuShell/Settings/Panel/EffectsSlider");
    Key(Input::Key::BackTab);
    Key(Input::Key::Enter);
    EXPECT_FALSE(N("Canvas/MenuShell/Settings")->ActiveSelf());
    Step();
    EXPECT_EQ(Focused(), "Canvas/MenuShell/SettingsButton");
}

TEST_F(FocusTest, APointerHidesTheRingAndAKeyBringsItBackWithoutActing) {
    Load("Menu");
    Step(2);
    EXPECT_EQ(Focused(), "");
    Key(Input::Key::Tab);
    EXPECT_EQ(Focused(), "Canvas/MenuShell/Music");
    Key(Input::Key::Tab);
    EXPECT_EQ(Focused(), "Canvas/MenuShell/Effects");
    Tap("Canvas/Next");
    EXPECT_EQ(Focused(), "");
    EXPECT_TRUE(engine->GetFocus().RingRect().Empty());
    bool music = SoundManager::SoundOn;
    Key(Input::Key::Enter);  // only shows the ring again
    EXPECT_EQ(Focused(), "Canvas/MenuShell/Effects");
    EXPECT_EQ(SoundManager::SoundOn, music);
    EXPECT_FALSE(engine->GetFocus().RingRect().Empty());
}

struct StayCase {
    const char* scene;
    std::string control;  // pressed with Enter
    int presses;
    std::string after;  // where the ring is after the last press, and stays
};

TEST_F(FocusTest, APressKeepsTheRingOnItsControlOrItsNearestNeighbourNeverOnOneThatLeavesTheScreen) {
    std::vector<StayCase> cases = {
        // An item button switched off for its cooldown keeps the ring.
        {"Dressup", "Canvas/ItemPanel/StripBox/Strip/Item3", 1, "Canvas/ItemPanel/StripBox/Strip/Item3"},
        // Store keeps it through its cooldown too.
        {"Cover", "Canvas/Store", 1, "Canvas/Store"},
        // The camera goes with the third photo: its nearest neighbour on the roll takes the ring.
        {"Photo", "Canvas/TakePhoto", 3, "Canvas/Delete1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        Load(c.scene);
        Step(3);
        Key(Input::Key::Tab);
        for (int i = 0; i < 80 && Focused() != c.control; ++i) Key(Input::Key::Tab);
        ASSERT_EQ(Focused(), c.control);
        for (int i = 0; i < c.presses; ++i) {
            Key(Input::Key::Enter);
            EXPECT_EQ(Focused(), i + 1 < c.presses ? c.control : c.after);
            Wait(1);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Focused(), c.after);
            Wait(0.5);
        }
        // The next Enter stays on this screen.
        std::string scene = world().SceneName();
        Key(Input::Key::Enter);
        Wait(1.5);
        EXPECT_EQ(world().SceneName(), scene);
    }
}

TEST_F(FocusTest, AClosedDialogGivesTheRingBackToTheControlThatOpenedItByKeyOrPointer) {
    const std::string settings = "Canvas/MenuShell/SettingsButton";
    for (bool pointer : {false, true}) {
        SCOPED_TRACE(pointer ? "opened by the pointer" : "opened by Enter");
        Load("Menu");
        Step(2);
        Key(Input::Key::Tab);
        if (pointer) {
            Tap(settings);
        } else {
            while (Focused() != settings) Key(Input::Key::Tab);
            Key(Input::Key::Enter);
        }
        ASSERT_TRUE(N("Canvas/MenuShell/Settings")->ActiveSelf());
        Key(Input::Key::Tab);  // after the pointer, this only shows the ring
        if (!pointer) {
            EXPECT_EQ(Focused(), "Canvas/MenuShell/Settings/Panel/EffectsSlider");
        }
        while (Focused() != "Canvas/MenuShell/Settings/Panel/Close") Key(Input::Key::Tab);
        Key(Input::Key::Enter);
        EXPECT_FALSE(N("Canvas/MenuShell/Settings")->ActiveSelf());
        EXPECT_EQ(Focused(), settings);
        Step(3);
        EXPECT_EQ(Focused(), settings);
    }
}

TEST_F(FocusTest, EscapeAfterThePointerOpensTheQuitDialogOnNoAndTheFirstEnterPressesIt) {
    Load("Menu");
    Step(2);
    Key(Input::Key::Tab);
    Tap("Canvas/Next");
    ASSERT_EQ(Focused(), "");
    Back();
    Step();
    ASSERT_TRUE(N("Canvas/Background/MenuClose/Dialog")->ActiveSelf());
    EXPECT_EQ(Focused(), "Canvas/Background/MenuClose/Dialog/Panel/No");
    Key(Input::Key::Enter);
    EXPECT_FALSE(N("Canvas/Background/MenuClose/Dialog")->ActiveSelf());
    EXPECT_FALSE(Application::QuitRequested());
    // The ring goes to what the player pressed last, before the dialog.
    EXPECT_EQ(Focused(), "Canvas/Next");
}

SDL_Event PadButton(Uint8 button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = button;
    return e;
}
SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST_F(FocusTest, AGamePadMovesWithDpadAndStickPressesWithAAndGoesBackWithB) {
    Load("Menu");
    Step(2);
    auto feed = [&](const std::vector<SDL_Event>& events) {
        for (auto& e : events) {
            EXPECT_TRUE(QueueKeyFromSdl(e));
            Step();
        }
    };
    feed({PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)});  // shows the ring
    EXPECT_EQ(Focused(), "Canvas/MenuShell/Music");
    feed({PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN)});
    EXPECT_NE(Focused(), "Canvas/MenuShell/Music");
    // The stick: one push moves once, however long it is held, until it comes back to the middle.
    while (Focused() != "Canvas/Prev")
        feed({PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN)});
    feed({PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32000)});
    EXPECT_EQ(Focused(), "Canvas/Next");
    feed({PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000)});
    EXPECT_EQ(Focused(), "Canvas/Prev");
    feed({PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0)});
    int before = CharacterInit::CC;
    feed({PadButton(SDL_CONTROLLER_BUTTON_A)});
    EXPECT_EQ(CharacterInit::CC, (before + 4) % 5);
    // B is Back: the quit dialog opens, and the ring moves into it, on No.
    feed({PadButton(SDL_CONTROLLER_BUTTON_B)});
    EXPECT_TRUE(N("Canvas/Background/MenuClose/Dialog")->ActiveSelf());
    Step();
    EXPECT_EQ(Focused(), "Canvas/Background/MenuClose/Dialog/Panel/No");
    // Other pad events are not keys.
    EXPECT_FALSE(QueueKeyFromSdl(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 30000)));
}

TEST_F(FocusTest, KeyboardEventsOfTheWindowAreTheGamesKeys) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        Input::Key key;
    };
    for (Case c : {Case{SDLK_TAB, KMOD_NONE, Input::Key::Tab}, Case{SDLK_TAB, KMOD_LSHIFT, Input::Key::BackTab},
                   Case{SDLK_RETURN, KMOD_NONE, Input::Key::Enter}, Case{SDLK_KP_ENTER, KMOD_NONE, Input::Key::Enter},
                   Case{SDLK_SPACE, KMOD_NONE, Input::Key::Space}, Case{SDLK_ESCAPE, KMOD_NONE, Input::Key::Back},
                   Case{SDLK_LEFT, KMOD_NONE, Input::Key::Left}, Case{SDLK_DOWN, KMOD_NONE, Input::Key::Down}}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.sym;
        e.key.keysym.mod = c.mod;
        Input::TakeEvents();
        EXPECT_TRUE(QueueKeyFromSdl(e));
        auto events = Input::TakeEvents();
        ASSERT_EQ(events.size(), 1u) << c.sym;
        EXPECT_EQ(events[0].key, c.key) << c.sym;
        // A held key repeats moves, never presses or Back.
        e.key.repeat = 1;
        QueueKeyFromSdl(e);
        bool move = c.key != Input::Key::Enter && c.key != Input::Key::Space && c.key != Input::Key::Back;
        EXPECT_EQ(Input::TakeEvents().size(), move ? 1u : 0u) << c.sym;
    }
}

}  // namespace
}  // namespace zel::game
