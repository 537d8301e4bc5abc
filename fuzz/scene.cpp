// The scene loader on a whole scene file's text.
#include "FuzzSupport.h"
#include "SceneFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zel::fuzz::LoadScene(zel::fuzz::Text(data, size));
    return 0;
}
