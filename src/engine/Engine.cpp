#include "engine/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/core/Catalogue.h"
#include "engine/core/Assert.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/backends/sdl/SdlKeys.h"
#include "engine/platform/Services.h"
#include "engine/scene/Dump.h"
#include "engine/scene/Registry.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Accessibility.h"

namespace zel {

namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(ComponentRegistry& registry, EngineOptions options) : registry_(registry), options_(std::move(options)) {
    ZEL_ASSERT(gEngine == nullptr, "only one engine runs at a time");
    gEngine = this;
    world_ = std::make_unique<World>(registry_);
    world_->SetScenesDir(storage::Join(options_.assetRoot, "scenes"));
    resources_ = std::make_unique<Resources>(options_.assetRoot);
    if (!options_.dataDir.empty()) {
        storage::MakeDirs(options_.dataDir);
        storage::SetDataDir(options_.dataDir);
    }
    storage::SetPicturesDir(options_.picturesDir.empty() ? storage::DefaultPicturesDir() : options_.picturesDir);
    Prefs::Open(storage::Join(storage::DataDir(), "prefs.json"));
    Language::LoadCatalogues(storage::Join(options_.assetRoot, "po"));
    Accessibility::Load();
    // The control the keys act on, for driver scripts (`expect @ focus Canvas/Play`); null when none.
    AddDumpSection("focus", [] {
        std::string path = Engine::Exists() ? Engine::Get().GetFocus().Describe() : "";
        return path.empty() ? nlohmann::json(nullptr) : nlohmann::json(path);
    });

    switch (options_.video) {
        case EngineOptions::Video::Null: renderer_ = MakeNullRenderer(); break;
        case EngineOptions::Video::Headless: renderer_ = MakeSoftwareRenderer(*resources_); break;
        case EngineOptions::Video::Window: break;
    }
    // The sound device opens before a window opened ahead starts SDL's video on another thread, so the
    // two starts never run at once.
    if (options_.realAudio) audio_ = MakeSdlAudio();
    if (audio_ && options_.wrapAudio) audio_ = options_.wrapAudio(std::move(audio_));
    if (options_.video == EngineOptions::Video::Window) {
        renderer_ = MakeWindowRenderer(*resources_, options_.windowWidth, options_.windowHeight, options_.windowPath,
                                       options_.windowSizing, options_.openWindowAhead);
        if (!renderer_) throw NoWindow();
    }
    if (!audio_) {
        auto n = std::make_unique<NullAudio>();
        nullAudio_ = n.get();
        audio_ = std::move(n);
    }
    // The world's elements reach the resources, the audio and the held button through it.
    context_.resources = resources_.get();
    context_.audio = audio_.get();
    context_.window = options_.video == EngineOptions::Video::Window;
    context_.heldButton = [this] { return HeldButton(); };
    world_->SetContext(&context_);
    // Headless runs report the window size they were given (the camera's aspect ratio follows it).
    Screen::windowWidth = options_.windowWidth;
    Screen::windowHeight = options_.windowHeight;
    if (options_.video == EngineOptions::Video::Window) {
        renderer_->WindowSize(Screen::windowWidth, Screen::windowHeight);
        // Game pads start after the first frame is on screen (StartGamePads), not before it.
        padsPending_ = true;
    }
}

Engine::~Engine() {
    world_.reset();
    GetServices().Clear();
    renderer_.reset();
    audio_.reset();
    gEngine = nullptr;
}

const Button* Engine::HeldButton() const { return pointer_.HeldButton(*world_); }

Engine& Engine::Get() {
    ZEL_ASSERT(gEngine != nullptr, "no engine is running");
    return *gEngine;
}

bool Engine::Exists() { return gEngine != nullptr; }

void Engine::DispatchInput() {
    auto& services = GetServices();
    auto events = Input::TakeEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        if (e.kind == Input::Event::Kind::Key) {
            if (e.key == Input::Key::Back) {
                // A service on top (a full-screen advert) answers Back itself, as a phone's top window would.
                bool taken = false;
                for (auto& l : services.layers) taken = taken || l->HandleBack() || l->CoversScreen();
                if (!taken) Input::SetKeyDown(e.key);
                focus_.BackUsed();
            } else {
                // Under a full-screen service the keys reach only its close button, through the focus.
                if (!PlatformCoversScreen()) Input::SetKeyDown(e.key);
                // Undo and redo are the game's own; every other key moves or presses the focus ring.
                if (e.key != Input::Key::Undo && e.key != Input::Key::Redo)
                    focus_.HandleKey(e.key, *world_, *resources_);
            }
            continue;
        }
        // A finger or the mouse takes over from the keys: the ring hides.
        focus_.PointerUsed();
        pointer_.Route(e, i + 1 < events.size() ? &events[i + 1] : nullptr, *world_, *resources_);
    }
}

void Engine::Step(float dt) {
    Time::deltaTime = dt;
    Time::time += dt;
    Input::BeginFrame();
    if (options_.video == EngineOptions::Video::Window) {
        int w, h;
        renderer_->WindowSize(w, h);
        Screen::windowWidth = w;
        Screen::windowHeight = h;
    }
    if (padsPending_ && presentedOnce_) StartGamePads();
    world_->BeginFrame();
    DispatchInput();
    for (auto& l : GetServices().layers) l->Update();
    world_->ProcessSceneLoad();
    world_->RunStarts();
    world_->RunUpdates();
    world_->RunTasks();
    focus_.Update(*world_, *resources_);
    gui_.Clear();
    // The components with an interface pass of their own, listed again only after a change of activity.
    if (guiSerial_ != Activity::serial) {
        guiList_.clear();
        world_->ForEachNode([&](Node* n) {
            if (!n->ActiveInHierarchy() || n->PendingDestroyInHierarchy()) return;
            for (auto& c : n->Components())
                if (c->Started() && c->IsEnabled() && !c->SkipsGui()) guiList_.push_back(c.get());
        });
        guiSerial_ = Activity::serial;
    }
    guiNow_ = guiList_;
    for (Component* c : guiNow_) c->OnGui(gui_);
    for (auto& l : GetServices().layers) l->OnGui(gui_);
    focus_.OnGui(gui_);
    renderer_->Draw(*world_, gui_);
    world_->RunEndOfFrame();
    world_->FlushDestroyed();
    if (presenting_) {
        if (!renderer_->FinishOpening()) throw NoWindow();
        renderer_->Present();
    }
    presentedOnce_ = presentedOnce_ || presenting_;
    world_->EndFrame();
}

void Engine::StartGamePads() {
    padsPending_ = false;
    // SDL's bundled mappings and the device scan take a while; connected pads arrive as device-added
    // events, a frame later than they would have.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warn(std::string("no game pads: ") + SDL_GetError());
}

void Engine::SetPresenting(bool on) {
    if (on && !presenting_) renderer_->Invalidate();
    presenting_ = on;
}

bool Engine::PumpWindowEvents() {
    if (!renderer_->FinishOpening()) throw NoWindow();
    bool running = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) running = HandleWindowEvent(ev) && running;
    return running;
}

bool Engine::HandleWindowEvent(const SDL_Event& ev) {
    bool running = true;
    {
        int cx, cy;
        switch (ev.type) {
            case SDL_QUIT: running = false; break;
            case SDL_KEYDOWN:
                if (!ev.key.repeat && ev.key.keysym.sym == SDLK_F11) renderer_->ToggleFullscreen();
                else
                    QueueKeyFromSdl(ev);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERAXISMOTION:
            case SDL_CONTROLLERDEVICEADDED: QueueKeyFromSdl(ev); break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT && renderer_->WindowToCanvas(ev.button.x, ev.button.y, cx, cy))
                    Input::QueuePointer(Input::Event::Kind::Down, cx, cy);
                break;
            case SDL_MOUSEMOTION:
                // Moving the mouse hides the focus ring; a key brings it back.
                focus_.PointerUsed();
                if ((ev.motion.state & SDL_BUTTON_LMASK) && renderer_->WindowToCanvas(ev.motion.x, ev.motion.y, cx, cy))
                    Input::QueuePointer(Input::Event::Kind::Move, cx, cy);
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT) {
                    renderer_->WindowToCanvas(ev.button.x, ev.button.y, cx, cy);
                    Input::QueuePointer(Input::Event::Kind::Up, cx, cy);
                }
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_EXPOSED)
                    renderer_->Invalidate();
                break;
            default: break;
        }
    }
    return running;
}

bool Engine::WaitForWindow(std::chrono::steady_clock::time_point deadline, bool wakeOnEvent) {
    using Clock = std::chrono::steady_clock;
    if (!renderer_->FinishOpening()) throw NoWindow();
    bool running = true;
    for (;;) {
        const auto left = deadline - Clock::now();
        // Whole milliseconds, rounded up: waking early would only mean waiting again.
        const int ms = int(std::chrono::ceil<std::chrono::milliseconds>(left).count());
        if (ms <= 0) break;
        SDL_Event ev;
        // The wait sleeps on the display connection itself, so an input wakes it at once.
        if (!SDL_WaitEventTimeout(&ev, ms)) break;
        running = HandleWindowEvent(ev) && running;
        if (wakeOnEvent) {
            // The rest of what came with it is taken too, so the frame sees the whole gesture.
            while (SDL_PollEvent(&ev)) running = HandleWindowEvent(ev) && running;
            return running;
        }
    }
    // A wait that failed outright must not turn the loop into a spin.
    std::this_thread::sleep_until(deadline);
    return running;
}

double Engine::StillFor() const {
    if (!presentedOnce_ || padsPending_ || Input::Pending() || pointer_.Holding() || renderer_->PreparingAhead() ||
        renderer_->Invalidated())
        return 0;
    double still = world_->StillFor();
    for (const auto& l : GetServices().layers) still = std::min(still, l->StillFor());
    return still;
}

namespace {
double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}
}  // namespace

void Engine::RunWindow(int frames, std::vector<LoopPass>* passes) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    const auto later = [](Clock::time_point t, double s) {
        return t + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    };
    // Read every pass: a frame may set another rate (a screen's start does).
    const auto period = [] { return 1.0 / (Time::targetFrameRate > 0 ? Time::targetFrameRate : 60); };
    const auto begin = Clock::now();
    auto last = begin;
    // A frame's game time is at most 0.1 s past the last frame's (a stall does not jump the game ahead),
    // plus the still time slept through before it, which passes whole.
    double slept = 0;
    bool running = PumpWindowEvents();
    double cpu = passes ? ThreadCpuMicros() : 0;
    auto passStart = begin;
    bool settling = false;
    for (;;) {
        const auto now = Clock::now();
        if (!running || Application::QuitRequested()) break;
        if (frames >= 0 && seconds(now - begin) >= (frames - 0.5) * period()) break;
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        const int64_t drawnBefore = renderer_->Stats().framesDrawn;
        const double frameStart = passes ? ThreadCpuMicros() : 0;
        Step(float(std::clamp(double(dt), 0.0, slept + 0.1)));
        const double frameCpu = passes ? ThreadCpuMicros() - frameStart : 0;
        const bool drew = renderer_->Stats().framesDrawn != drawnBefore;
        const auto record = [&] {
            if (!passes) return;
            const double at = ThreadCpuMicros();
            const auto end = Clock::now();
            passes->push_back(LoopPass{at - cpu, drew, seconds(end - passStart), frameCpu});
            cpu = at;
            passStart = end;
        };
        // A frame that drew, with nothing due for longer than a frame, is settled by the next one at once:
        // whatever reacts to what it changed does so while all it needs is still at hand, and the screen
        // shows the outcome sooner. Only one such frame follows a frame made on time (a reaction that
        // draws again waits for its frame time), and only after that frame may the loop sleep.
        if (drew && !settling && StillFor() > period()) {
            settling = true;
            slept = 0;
            running = PumpWindowEvents();
            record();
            continue;
        }
        settling = false;
        // Sleep until the next frame is due; the events that come meanwhile are taken in as they come,
        // so the next frame starts with them and nothing has to be polled for. A frame that changed
        // nothing on screen, with nothing due for longer than a frame, leaves the next frames out: the
        // sleep lasts until the first thing due or the first input, whichever comes first.
        const auto next = later(now, period());
        const double still = drew ? 0 : StillFor();
        slept = 0;
        if (still > period()) {
            // Capped, so that a screen with nothing due still looks at the clock now and then.
            auto until = later(now, std::min(still, 30.0));
            if (frames >= 0) until = std::min(until, later(begin, frames * period()));
            running = WaitForWindow(std::max(until, next), true);
            slept = seconds(Clock::now() - now);
        } else {
            running = WaitForWindow(next);
        }
        record();
    }
}

}  // namespace zel
