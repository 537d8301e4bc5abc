/*
 * Feeds fuzzed text to the scene loader, a prefab by way of a fixed scene that includes it.
 */
#include "SceneFuzz.h"

#include "FuzzSupport.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneLoader.h"

namespace zel::fuzz {

void LoadScene(const std::string& sceneText) {
    Quiet();
    SceneLoader loader(Registry(), ScenesCopy());
    try {
        auto roots = loader.LoadText("Fuzz", sceneText);
    } catch (const LoadError&) {}
}

void LoadPrefab(const std::string& prefabText) {
    Quiet();
    // Each input overwrites this one file, before the scene including it is loaded.
    WriteScratch(ScenesCopy() + "/prefabs/Fuzz.json", prefabText);
    LoadScene(R"({"nodes": [{"name": "Canvas", "children": [{"include": "prefabs/Fuzz.json"}]}]})");
}

}  // namespace zel::fuzz
