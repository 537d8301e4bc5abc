#pragma once
// The game's command line: a window by default, or a headless run driven by a script of commands.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace zel {
class Engine;
struct EngineOptions;
}  // namespace zel

namespace zel::app {

// What a platform's own start changes in the run (a browser build's main): unset, the desktop's.
struct MainHooks {
    // Adjusts the engine's options once the command line is read (the window's sizing, its path).
    std::function<void(EngineOptions& options)> adjustOptions;
    // Installs the platform services in place of the desktop ones.
    std::function<void(Engine& engine)> installPlatform;
    // Runs the window in place of the desktop loop, taking the engine over (it may keep it past Main's
    // return); gives the exit status.
    std::function<int(std::unique_ptr<Engine>& engine)> runWindow;
};

// Runs the game; returns the process exit status (0 ok, 1 a script command failed, 2 bad usage or a scene
// that does not load).
int Main(int argc, char** argv, const MainHooks& hooks = {});

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;  // for expect: PATH, KEY, VALUE (the rest of the line)
};
// Parses a script into its lines; on a syntax error, a message naming the line.
Result<std::vector<ScriptLine>> ParseScript(const std::string& text);

}  // namespace zel::app
