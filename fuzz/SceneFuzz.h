#pragma once
// Loads a fuzzed scene text, or a scene that includes a fuzzed prefab, with the game's components and a
// copy of our scene files beside it: a refusal (LoadError) is the expected outcome, anything else a find.
#include <string>

namespace zel::fuzz {
void LoadScene(const std::string& sceneText);
void LoadPrefab(const std::string& prefabText);
}  // namespace zel::fuzz
