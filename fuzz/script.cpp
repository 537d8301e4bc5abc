// The driver-script reader.
#include <vector>

#include "FuzzSupport.h"
#include "app/Driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zel::fuzz::Quiet();
    std::vector<zel::app::ScriptLine> lines;
    std::string error;
    if (zel::app::ParseScript(zel::fuzz::Text(data, size), lines, error) && !error.empty())
        zel::fuzz::Fail("a script read as good with an error: " + error);
    return 0;
}
