#include "engine/core/Input.h"

namespace zel {
namespace {
struct InputState {
    std::vector<Input::Event> queue;
    bool backDown = false;
};
InputState& S() {
    static InputState s;
    return s;
}
}  // namespace

bool Input::GetKeyDown(Key) { return S().backDown; }
void Input::QueueTap(int x, int y) {
    S().queue.push_back({Event::Kind::Down, x, y});
    S().queue.push_back({Event::Kind::Up, x, y});
}
void Input::QueuePointer(Event::Kind kind, int x, int y) { S().queue.push_back({kind, x, y}); }
void Input::QueueKey(Key k) { S().queue.push_back({Event::Kind::Key, 0, 0, k}); }
std::vector<Input::Event> Input::TakeEvents() {
    std::vector<Event> out;
    out.swap(S().queue);
    return out;
}
void Input::BeginFrame() { S().backDown = false; }
void Input::SetKeyDown(Key) { S().backDown = true; }
void Input::Reset() { S() = InputState{}; }
}  // namespace zel
