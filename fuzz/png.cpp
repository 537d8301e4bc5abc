// The one PNG reader (sprites, screenshots, the art generator), given any bytes: the header reader and
// the decoder into each layout agree on the size, stay within the size limits and fill exactly the rows
// they claim, or give a reason.
#include <algorithm>
#include <cstring>
#include <span>

#include "FuzzSupport.h"
#include "pngio/Png.h"

using namespace zel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::span<const uint8_t> bytes(data, size);
    size_t at = 0;
    auto header = png::ReadHeader([&](void* into, size_t n) {
        n = std::min(n, bytes.size() - at);
        if (n) std::memcpy(into, bytes.data() + at, n);
        at += n;
        return n;
    });
    for (png::Layout layout : {png::Layout::Rgb, png::Layout::Rgba, png::Layout::NativeArgb}) {
        auto image = png::DecodeMemory(bytes, layout);
        if (!image) {
            if (image.error().text.empty()) fuzz::Fail("a refused picture without a reason");
            continue;
        }
        if (!header) fuzz::Fail("decoded a picture whose header was refused");
        if (header->width != image->width || header->height != image->height)
            fuzz::Fail("the header and the decoder disagree on the size");
        if (!png::SizeAllowed(image->width, image->height)) fuzz::Fail("a picture past the size limits was decoded");
        if (image->pixels.size() != size_t(image->width) * size_t(image->height) * size_t(png::BytesPerPixel(layout)))
            fuzz::Fail("the pixels do not match the picture's size");
    }
    return 0;
}
