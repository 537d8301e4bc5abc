#pragma once
// What the fuzz targets share: a quiet log, a scratch folder of their own, the game's component registry.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zel {
class ComponentRegistry;
}

namespace zel::fuzz {

// Once per process: logs off the console (and not captured), so a run spends its time on the input.
void Quiet();
// A fresh folder for this process (made once), and a copy of the scene files in it.
const std::string& ScratchDir();
const std::string& ScenesCopy();
// Every component of the game, registered once.
ComponentRegistry& Registry();
std::string Text(const uint8_t* data, size_t size);
// Writes `text` to `path` as it is (no sync: a scratch file).
void WriteScratch(const std::string& path, const std::string& text);
// Stops the run as a crash would, with `why` on the console, so libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& why);

}  // namespace zel::fuzz
