#pragma once
// The engine: owns the world and the services, and runs one frame in a fixed order:
// input -> pending scene load -> Start -> Update -> tasks and delayed calls -> draw, then OnGui ->
// end-of-frame tasks -> destroyed nodes -> present.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/render/Gui.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/World.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/PointerRouter.h"

union SDL_Event;

namespace zel {

class ComponentRegistry;
class Button;

struct EngineOptions {
    enum class Video { Null, Headless, Window };
    Video video = Video::Null;
    bool realAudio = false;
    std::string assetRoot;    // pictures, sounds, scenes/ and config/
    std::string dataDir;      // persistent data folder
    std::string picturesDir;  // gallery root
    int windowWidth = 540, windowHeight = 960;
    WindowPath windowPath = WindowPath::Auto;
    WindowSizing windowSizing = WindowSizing::Desktop;
    // The window is opened on a thread of its own while the scene loads and the first frame is drawn
    // (a platform without threads leaves it off); a window that cannot be opened then shows as NoWindow
    // thrown from the first Step or event pump instead of from the constructor.
    bool openWindowAhead = false;
    // A platform's own layer over the real audio (the page holds the music until its first frame); unset,
    // the audio is used as it is.
    std::function<std::unique_ptr<Audio>(std::unique_ptr<Audio>)> wrapAudio;
};

// No window could be opened (the reason is logged).
struct NoWindow : std::runtime_error {
    NoWindow() : std::runtime_error("no window could be opened (is a display available?)") {}
};

class Engine {
public:
    Engine(ComponentRegistry& registry, EngineOptions options);
    ~Engine();
    static Engine& Get();
    static bool Exists();

    World& GetWorld() { return *world_; }
    // The component types the engine's world is built from.
    ComponentRegistry& Registry() { return registry_; }
    Resources& GetResources() { return *resources_; }
    Renderer& GetRenderer() { return *renderer_; }
    Audio& GetAudio() { return *audio_; }
    NullAudio* GetNullAudio() { return nullAudio_; }  // set when audio is recorded, not played
    const EngineOptions& Options() const { return options_; }
    // What the engine lends its world, renderer and platform pieces (resources, audio, the held button).
    const EngineContext& Context() const { return context_; }
    const Gui& LastGui() const { return gui_; }
    // The button a finger is holding down right now (drawn pressed), from the pointer router; null when
    // none, or when it has gone.
    const Button* HeldButton() const;

    // The keyboard and game-pad focus ring.
    Focus& GetFocus() { return focus_; }

    // One frame of `dt` seconds of game time.
    void Step(float dt);
    // Takes the window's keyboard, game-pad and mouse events into the input queue; false once the window is
    // closed. The window loop calls it every frame, and so does a script run in a window.
    bool PumpWindowEvents();
    // Takes one window event into the input queue (as PumpWindowEvents does); false when it closes the
    // window.
    bool HandleWindowEvent(const SDL_Event& event);
    // Sleeps in the window's event wait until `deadline` (a steady-clock time), taking input as it comes;
    // false once the window is closed. With `wakeOnEvent` it returns as soon as an event has been taken.
    bool WaitForWindow(std::chrono::steady_clock::time_point deadline, bool wakeOnEvent = false);
    // How many seconds of game time the next frames could be left out with nothing changing (0 when the
    // next frame is wanted): the world's still time (World::StillFor) and the platform services', none
    // while input waits or a finger is down, while the screen is to be drawn whole (Renderer::Invalidated)
    // or pictures wait to be made ready ahead, nor before the first frame is on screen.
    double StillFor() const;
    // What one pass of the window loop cost: the thread's CPU time from the start of one frame to the
    // start of the next (events, the frame, the present and the wait), whether it drew anything, and how
    // long it lasted (a pass that sleeps through still time lasts many frame times); of it, the frame's own
    // CPU time (the game's step, the drawing and the present, without the wait for the window's events).
    struct LoopPass {
        double cpuMicros = 0;
        bool drew = false;
        double seconds = 0;
        double frameCpuMicros = 0;
    };
    // The window loop: one frame per 1/Time::targetFrameRate seconds, sleeping in between until the next
    // frame is due (an input wakes it, to be taken in at once), until quit or the window closes. After a
    // frame that changed nothing on screen it sleeps through the still time (StillFor): no frame is made
    // until an input, a due task or the next step of an animation, and the frame that ends the sleep
    // steps game time by the whole time slept. With `frames` >= 0 it stops once that many frame times
    // have passed; `passes` (when given) receives each pass's cost.
    void RunWindow(int frames = -1, std::vector<LoopPass>* passes = nullptr);
    // While off, frames are drawn on the canvas but not shown in the window (a benchmark times the drawing
    // alone); on by default. Turning it back on shows the whole canvas again.
    void SetPresenting(bool on);

private:
    void DispatchInput();
    ComponentRegistry& registry_;
    EngineOptions options_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;
    NullAudio* nullAudio_ = nullptr;
    EngineContext context_;
    Gui gui_;
    // The interface pass's components and the Activity::serial they were listed at.
    std::vector<Component*> guiList_, guiNow_;
    int64_t guiSerial_ = 0;
    Focus focus_;
    PointerRouter pointer_;
    bool presenting_ = true;
    // A window's game pads, started once its first frame has been presented.
    bool padsPending_ = false;
    bool presentedOnce_ = false;
    void StartGamePads();
};

}  // namespace zel
