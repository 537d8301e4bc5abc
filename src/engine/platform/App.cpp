/*
 * Keeps the program-wide state behind the application calls: the quit and debug flags, the
 * settings JSON and two replaceable handlers. It sits in one function-local static, built on first
 * use and reached through S() without locking. A handler must be installed before the quit or
 * address request it is meant to receive.
 */
#include "engine/platform/App.h"

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/Storage.h"

#ifndef ZEL_VERSION
#define ZEL_VERSION "0.0.0"
#endif

namespace zel {

namespace {
struct AppState {
    bool quit = false;
#ifdef NDEBUG
    bool debug = false;
#else
    bool debug = true;
#endif
    std::function<void(const std::string&)> opener;
    std::function<void()> quitHandler;
    nlohmann::json settings = nlohmann::json::object();
};
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

std::string Application::Identifier() { return Setting("application_id", "com.zelvorin.dressup"); }
std::string Application::Version() { return ZEL_VERSION; }
bool Application::IsDebugBuild() { return S().debug; }
void Application::SetDebugBuild(bool on) { S().debug = on; }
// With a handler installed the quit flag stays untouched, so QuitRequested() does not turn true
// through this path.
void Application::Quit() {
    Log::Info("quit requested");
    if (S().quitHandler) {
        S().quitHandler();
        return;
    }
    S().quit = true;
}
void Application::SetQuitHandler(std::function<void()> handler) { S().quitHandler = std::move(handler); }
bool Application::QuitRequested() { return S().quit; }
void Application::ResetQuit() { S().quit = false; }

void Application::OpenURL(const std::string& address) {
    // Addresses come from settings and game data: only well-formed http and https ones go further.
    if (Status checked = CheckWebAddress(address); !checked) {
        Log::Error("not opening the address: " + checked.error().text);
        return;
    }
    // Without an opener the request ends in a warning and the caller gets no error back.
    if (S().opener) S().opener(address);
    else
        Log::Warn("no address opener installed; not opening " + address);
}
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { S().opener = std::move(opener); }

Status Application::LoadSettings(const std::string& file) {
    auto text = storage::ReadFile(file);
    if (!text) return text.error();
    auto j = jsontext::Parse(*text);
    if (!j) return Error{file + ": " + j.error().text, file};
    if (!j->is_object()) return Error{file + ": settings must be a JSON object", file};
    // Replaced only after reading, parsing and the object check have passed, and as a whole: keys
    // of the earlier settings are not merged in.
    S().settings = std::move(*j);
    return {};
}

const nlohmann::json& Application::Settings() { return S().settings; }
void Application::SetSettings(nlohmann::json s) { S().settings = std::move(s); }

// Only string values count: with {"application_id": 7} the key exists, yet the fallback is
// returned, just as for a missing key.
std::string Application::Setting(const std::string& key, const std::string& fallback) {
    auto& s = S().settings;
    auto it = s.find(key);
    if (it != s.end() && it->is_string()) return it->get<std::string>();
    return fallback;
}

Services& GetServices() {
    static Services s;
    return s;
}

}  // namespace zel
