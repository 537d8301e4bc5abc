#pragma once
// The game's command line: a window by default, or a headless run driven by a script of commands.
#include <string>
#include <vector>

namespace zel::app {

// Runs the game; returns the process exit status (0 ok, 1 a script command failed, 2 bad usage or a scene
// that does not load).
int Main(int argc, char** argv);

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;  // for expect: PATH, KEY, VALUE (the rest of the line)
};
// Parses a script; false with a message naming the line on a syntax error.
bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

}  // namespace zel::app
