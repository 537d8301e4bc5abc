// The scene loader on a prefab file's text, included from a scene.
#include "FuzzSupport.h"
#include "SceneFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zel::fuzz::LoadPrefab(zel::fuzz::Text(data, size));
    return 0;
}
