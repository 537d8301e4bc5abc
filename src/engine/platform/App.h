#pragma once
// Application services: identifier, version text, debug-build flag, quit, opening a web address, and the
// game's settings that are not code (assets/config/settings.json, overridable with --config).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace zel {

class Application {
public:
    static std::string Identifier();
    static std::string Version();
    static bool IsDebugBuild();
    static void SetDebugBuild(bool on);  // tests flip it
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
    // Opens a web address through the installed opener (the platform layer sets it).
    static void OpenURL(const std::string& address);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // Settings: loaded once at start-up.
    static bool LoadSettings(const std::string& file, std::string* error);
    static const nlohmann::json& Settings();
    static void SetSettings(nlohmann::json s);
    static std::string Setting(const std::string& key, const std::string& fallback = "");
};

}  // namespace zel
