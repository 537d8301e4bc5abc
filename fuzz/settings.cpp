// The game's settings file (assets/config/settings.json or --config): any bytes as the file. A refusal
// has a reason naming the file and leaves the settings held as they were; an accepted file is an object
// whose every key reads as a text or the fallback.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/platform/App.h"

using namespace zel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string file = fuzz::ScratchDir() + "/settings.json";
    fuzz::WriteScratch(file, fuzz::Text(data, size));
    Application::SetSettings(nlohmann::json{{"application_id", "held"}});
    Status loaded = Application::LoadSettings(file);
    if (!loaded) {
        if (loaded.error().text.find(file) == std::string::npos) fuzz::Fail("a refusal that does not name the file");
        if (Application::Setting("application_id") != "held") fuzz::Fail("a refused file changed the settings");
    } else {
        if (!Application::Settings().is_object()) fuzz::Fail("settings that are not an object");
        for (auto& [key, value] : Application::Settings().items()) {
            const std::string got = Application::Setting(key, "\x01");
            if (value.is_string() ? got != value.get<std::string>() : got != "\x01")
                fuzz::Fail("a setting read other than it was written");
        }
        (void)Application::Identifier();
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return 0;
}
