// The picture decoder the gallery and the tests use, given any bytes as a JPEG: it gives a picture whose
// buffer matches its size, within the limits every decoder keeps, or a reason, and never asks for more
// memory than such a picture needs.
#include <span>

#include "FuzzSupport.h"
#include "engine/render/Renderer.h"
#include "pngio/Png.h"

using namespace zel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    // A PNG signature would send the bytes to the other decoder, which has a target of its own.
    if (png::HasSignature({data, size})) return 0;
    auto image = DecodeImage({data, size});
    if (!image) {
        if (image.error().text.empty()) fuzz::Fail("a refused picture without a reason");
        return 0;
    }
    if (!png::SizeAllowed(image->width, image->height)) fuzz::Fail("a picture past the size limits was decoded");
    if (image->pixels.size() != size_t(image->width) * size_t(image->height) * 3)
        fuzz::Fail("the pixels do not match the picture's size");
    return 0;
}
