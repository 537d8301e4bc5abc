// The preferences reader: the file read at start (a damaged one is kept aside), every getter on it, and
// the value written back as a set would write it.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/storage/Prefs.h"

using namespace zel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string text = fuzz::Text(data, size);
    const std::string file = fuzz::ScratchDir() + "/prefs.json";
    fuzz::WriteScratch(file, text);
    {
        Prefs p(file);
        for (const char* key : {"MusicVolume", "SoundVolume", "RateApp", ""}) {
            (void)p.HasKey(key);
            (void)p.GetFloat(key, 1.0f);
            (void)p.GetInt(key, 0);
            (void)p.GetString(key, "");
        }
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::filesystem::remove(file + ".bad", ec);

    if (auto stored = Prefs::Parse(text)) {
        (*stored)["MusicVolume"] = 0.5f;
        (void)stored->dump();
    }
    return 0;
}
