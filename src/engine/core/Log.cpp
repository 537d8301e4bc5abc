/*
 * Writes log lines to stderr and, while capture is on, keeps them in memory for later search. The
 * shared state is guarded by one mutex, taken by each function that touches its fields, so threads
 * may log while another reads the captured lines.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace zel::Log {
namespace {
struct State {
    std::mutex mutex;
    bool capture = false;
    bool console = true;
    std::vector<std::string> lines;
};
State& S() {
    static State s;
    return s;
}
const char* Name(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warn: return "warning";
        case Level::Error: return "error";
    }
    return "info";
}
}  // namespace

// One line to stderr, "[level] text", written and flushed whole under the lock so that lines from the
// sound thread and the game's never interleave.
void Write(Level level, const std::string& line) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Stored before the console check, so quiet mode still records; the level is not kept with the
    // text.
    if (s.capture) s.lines.push_back(line);
    if (!s.console) return;
    std::fprintf(stderr, "[%s] %s\n", Name(level), line.c_str());
    std::fflush(stderr);
}

void StartCapture() {
    std::lock_guard lock(S().mutex);
    S().capture = true;
}
void StopCapture() {
    std::lock_guard lock(S().mutex);
    // Lines captured so far remain until ClearCaptured.
    S().capture = false;
}
std::vector<std::string> Captured() {
    std::lock_guard lock(S().mutex);
    // Returns a copy made under the lock, so later writes do not disturb the caller.
    return S().lines;
}
bool CapturedContains(const std::string& needle) {
    std::lock_guard lock(S().mutex);
    for (auto& l : S().lines)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}
void ClearCaptured() {
    std::lock_guard lock(S().mutex);
    S().lines.clear();
}
void SetConsole(bool on) {
    std::lock_guard lock(S().mutex);
    S().console = on;
}

}  // namespace zel::Log
