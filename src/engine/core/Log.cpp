#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace zel::Log {
namespace {
struct State {
    std::mutex mutex;
    bool capture = false;
    bool console = true;
    std::vector<std::string> lines;
    std::shared_ptr<spdlog::logger> logger;
};
State& S() {
    static State s;
    return s;
}
spdlog::logger& Logger() {
    auto& s = S();
    if (!s.logger) {
        s.logger = spdlog::stderr_color_mt("zelvorin");
        s.logger->set_pattern("[%l] %v");
        s.logger->set_level(spdlog::level::debug);
    }
    return *s.logger;
}
}  // namespace

void Write(Level level, const std::string& line) {
    auto& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (s.capture) s.lines.push_back(line);
        if (!s.console) return;
    }
    auto& l = Logger();
    switch (level) {
        case Level::Debug: l.debug("{}", line); break;
        case Level::Info: l.info("{}", line); break;
        case Level::Warn: l.warn("{}", line); break;
        case Level::Error: l.error("{}", line); break;
    }
}

void StartCapture() {
    std::lock_guard lock(S().mutex);
    S().capture = true;
}
void StopCapture() {
    std::lock_guard lock(S().mutex);
    S().capture = false;
}
std::vector<std::string> Captured() {
    std::lock_guard lock(S().mutex);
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
