#pragma once
// Application services: identifier, version text, debug-build flag, quit, opening a web address, and the
// game's settings that are not code (assets/config/settings.json, overridable with --config).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Result.h"

namespace zel {

class Application {
public:
    static std::string Identifier();
    static std::string Version();
    static bool IsDebugBuild();
    static void SetDebugBuild(bool on);  // tests flip it
    // Ends the run: the loop stops once the frame is over. A platform where the game cannot end its
    // process (a page in a browser) installs a handler that does what quitting means there instead; an
    // empty function restores the default.
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler);
    static bool QuitRequested();
    static void ResetQuit();
    // Opens a web address through the installed opener (the platform layer sets it).
    static void OpenURL(const std::string& address);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // Settings: loaded once at start-up. A file that cannot be read or is not a JSON object is refused
    // with the reason (the file named in it), and the settings held stay as they were.
    static Status LoadSettings(const std::string& file);
    static const nlohmann::json& Settings();
    static void SetSettings(nlohmann::json s);
    static std::string Setting(const std::string& key, const std::string& fallback = "");
};

}  // namespace zel
