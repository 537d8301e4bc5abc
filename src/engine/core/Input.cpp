/*
 * Holds queued input events and the set of keys that went down this frame. Queueing a key does not
 * make GetKeyDown true: the code that takes the events must call SetKeyDown, after BeginFrame has
 * cleared the last frame's bits.
 */
#include "engine/core/Input.h"

namespace zel {
namespace {
struct InputState {
    std::vector<Input::Event> queue;
    // One bit per key that went down this frame.
    unsigned down = 0;
};
InputState& S() {
    static InputState s;
    return s;
}

unsigned Bit(Input::Key k) { return 1u << static_cast<unsigned>(k); }
}  // namespace

bool Input::GetKeyDown(Key k) { return (S().down & Bit(k)) != 0; }
void Input::QueueTap(int x, int y) {
    S().queue.push_back({Event::Kind::Down, x, y});
    S().queue.push_back({Event::Kind::Up, x, y});
}
void Input::QueuePointer(Event::Kind kind, int x, int y) { S().queue.push_back({kind, x, y}); }
void Input::QueueKey(Key k) { S().queue.push_back({Event::Kind::Key, 0, 0, k}); }
bool Input::Pending() { return !S().queue.empty(); }
std::vector<Input::Event> Input::TakeEvents() {
    std::vector<Event> out;
    // The swap empties the queue, so events queued during handling wait for the next take.
    out.swap(S().queue);
    return out;
}
void Input::BeginFrame() { S().down = 0; }
void Input::SetKeyDown(Key k) { S().down |= Bit(k); }
void Input::Reset() { S() = InputState{}; }
}  // namespace zel
