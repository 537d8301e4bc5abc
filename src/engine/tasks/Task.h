#pragma once
// Stepped tasks as C++20 coroutines. Awaiters: NextFrame{}, WaitForSeconds{s} (game time),
// WaitForEndOfFrame{} (after the frame has been drawn). A task belongs to the component that started it
// and ends with that component's node (deactivated or destroyed).
//
// Note for g++ 12: do not create a capturing lambda inside a co_await expression; name it first.
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/tasks/Coroutine.h"

namespace zel {

enum class WaitKind { None, NextFrame, Seconds, EndOfFrame };

class Task {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;    // game time, for Seconds
        double stillFor = 0;    // for NextFrame: how long the frames may be left out (NextFrame::still)
        int64_t waitStamp = 0;  // scheduler phase at which the wait began
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    Handle GetHandle() const { return h_; }
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

private:
    Handle h_{};
};

// Scheduler phase counter, advanced by the world; awaiters stamp it so that a wait begun during a pass is
// not resumed by that same pass.
int64_t TaskPhaseStamp();
double TaskGameTime();

// Resumes on the next frame. A task that polls for a change made elsewhere (a tap) or counts down the time
// passed gives `still`: how many seconds of game time the next frames may be left out, with nothing to
// do for it (Time::kStill: until something else changes). The window loop then sleeps through them; the
// frame that ends the sleep passes the whole time slept as its deltaTime.
struct NextFrame {
    double still = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept {
        h.promise().wait = WaitKind::NextFrame;
        h.promise().stillFor = still;
        h.promise().waitStamp = TaskPhaseStamp();
    }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept {
        h.promise().wait = WaitKind::Seconds;
        h.promise().resumeAt = TaskGameTime() + seconds;
        h.promise().waitStamp = TaskPhaseStamp();
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept {
        h.promise().wait = WaitKind::EndOfFrame;
        h.promise().waitStamp = TaskPhaseStamp();
    }
    void await_resume() const noexcept {}
};

}  // namespace zel
