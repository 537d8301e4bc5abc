// The driver-script reader.
#include <vector>

#include "FuzzSupport.h"
#include "app/Driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zel::fuzz::Quiet();
    auto lines = zel::app::ParseScript(zel::fuzz::Text(data, size));
    if (lines && !lines.error().text.empty())
        zel::fuzz::Fail("a script read as good with an error: " + lines.error().text);
    // A script refused says which line is wrong.
    if (!lines && lines.error().text.rfind("line ", 0) != 0)
        zel::fuzz::Fail("a refused script without its line: " + lines.error().text);
    return 0;
}
