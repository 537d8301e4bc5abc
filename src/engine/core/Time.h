#pragma once
// Game time: one injected clock, read once per frame.
#include <cstdint>

namespace zel {

struct Time {
    static inline float deltaTime = 0.0f;    // seconds since the previous frame
    static inline double time = 0.0;         // game time since the run began
    static inline int64_t frameCount = 0;    // frames completed before this one
    static inline int targetFrameRate = 60;  // paces the window loop; headless steps a fixed clock
    // "Never, unless something else changes": what a part of the game answers when asked how long it can
    // go without a frame (Component::StillFor) and it only reacts to changes.
    static constexpr double kStill = 1e30;
    static void Reset() {
        deltaTime = 0;
        time = 0;
        frameCount = 0;
        targetFrameRate = 60;
    }
};

}  // namespace zel
