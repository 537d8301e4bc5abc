/*
 * Prepares what the fuzz targets share the first time it is asked for and keeps it for the life of
 * the process, so later inputs don't pay for it again. The scene copy lives inside the scratch
 * folder, so asking for the copy makes both. A folder, copy or write that fails ends the run
 * through Fail.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/SampleDemo.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "game/GameRegistry.h"

namespace zel::fuzz {

void Quiet() {
    static bool done = [] {
        Log::SetConsole(false);
        Log::StopCapture();
        return true;
    }();
    (void)done;
}

const std::string& ScratchDir() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelfuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
        if (!mkdtemp(pattern.data())) Fail("cannot make a scratch folder");
        return pattern;
    }();
    return dir;
}

const std::string& ScenesCopy() {
    static const std::string dir = [] {
        std::string to = ScratchDir() + "/scenes";
        std::error_code ec;
        std::filesystem::copy(std::string(ZEL_SOURCE_DIR) + "/assets/scenes", to,
                              std::filesystem::copy_options::recursive, ec);
        if (ec) Fail("cannot copy the scene files: " + ec.message());
        return to;
    }();
    return dir;
}

ComponentRegistry& Registry() {
    // The lambda names its reference return type because a deduced one would be a copy of the
    // global registry.
    static ComponentRegistry& reg = [&]() -> ComponentRegistry& {
        auto& r = ComponentRegistry::Global();
        game::RegisterAll(r);
        app::RegisterSample(r);
        return r;
    }();
    return reg;
}

std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

void WriteScratch(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open also sets the fail state, so this check covers it.
    if (!out) Fail("cannot write " + path);
}

void Fail(const std::string& why) {
    std::fprintf(stderr, "fuzz target: %s\n", why.c_str());
    std::abort();
}

}  // namespace zel::fuzz
