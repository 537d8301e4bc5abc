// JPEG and PNG encoders and a small decoder shared by screenshots, captures and the gallery (PNG through
// pngio, JPEG through libjpeg-turbo).
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "pngio/Png.h"

namespace zel {

namespace {
Status CheckImage(const RgbImage& img) {
    if (img.width <= 0 || img.height <= 0 || img.pixels.size() != size_t(img.width) * size_t(img.height) * 3)
        return Error{"image has no pixels or a size that does not match its buffer", {}};
    return {};
}

// The error's text is libjpeg-turbo's reason alone.
Result<RgbImage> DecodeJpeg(std::span<const uint8_t> bytes) {
    tjhandle tj = tjInitDecompress();
    if (!tj) return Error{tjGetErrorStr(), {}};
    int w = 0, h = 0, subsampling = 0, colorspace = 0;
    RgbImage out;
    bool ok = tjDecompressHeader3(tj, bytes.data(), static_cast<unsigned long>(bytes.size()), &w, &h, &subsampling,
                                  &colorspace) == 0 &&
              w > 0 && h > 0;
    // The header's size is only a claim: one larger than any picture we make or read is refused before
    // the pixels are allocated (a few hundred damaged bytes could otherwise ask for gigabytes).
    const bool tooLarge = ok && !png::SizeAllowed(w, h);
    if (tooLarge) ok = false;
    if (ok) {
        out.width = w;
        out.height = h;
        out.pixels.resize(size_t(w) * size_t(h) * 3);
        ok = tjDecompress2(tj, bytes.data(), static_cast<unsigned long>(bytes.size()), out.pixels.data(), w, w * 3, h,
                           TJPF_RGB, TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS) == 0;
    }
    std::string why = tooLarge ? "the picture is larger than any the game reads" : ok ? "" : tjGetErrorStr2(tj);
    tjDestroy(tj);
    if (!ok) return Error{why, {}};
    return out;
}

Result<RgbImage> DecodePng(std::span<const uint8_t> bytes) {
    auto im = png::DecodeMemory(bytes, png::Layout::Rgb);
    if (!im) return im.error();
    return RgbImage{im->width, im->height, std::move(im->pixels)};
}
}  // namespace

Result<std::vector<uint8_t>> EncodeJpeg(const RgbImage& img, int quality, std::string_view comment) {
    if (auto checked = CheckImage(img); !checked) return checked.error();
    constexpr size_t kMaxComment = 65533;
    if (comment.size() > kMaxComment) return Error{"a JPEG comment holds at most 65533 bytes", {}};
    tjhandle tj = tjInitCompress();
    if (!tj) return Error{std::string("cannot start the JPEG encoder: ") + tjGetErrorStr(), {}};
    if (quality < 1) quality = 1;
    if (quality > 100) quality = 100;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    int rc = tjCompress2(tj, img.pixels.data(), img.width, img.width * 3, img.height, TJPF_RGB, &buffer, &size,
                         TJSAMP_420, quality, TJFLAG_FASTDCT);
    if (rc != 0) {
        Error why{std::string("JPEG encoding failed: ") + tjGetErrorStr2(tj), {}};
        if (buffer) tjFree(buffer);
        tjDestroy(tj);
        return why;
    }
    // The comment goes after the start marker and, when there is one, the JFIF segment, which must come
    // first; the encoder's bytes are copied once, around it.
    size_t at = 2;
    if (!comment.empty() && size > 6 && buffer[2] == 0xFF && buffer[3] == 0xE0)
        at = std::min<size_t>(size, 4 + ((size_t(buffer[4]) << 8) | buffer[5]));
    std::vector<uint8_t> out;
    out.reserve(size + (comment.empty() ? 0 : comment.size() + 4));
    out.insert(out.end(), buffer, buffer + at);
    if (!comment.empty()) {
        const size_t length = comment.size() + 2;
        const uint8_t head[4] = {0xFF, 0xFE, uint8_t(length >> 8), uint8_t(length & 0xFF)};
        out.insert(out.end(), head, head + 4);
        out.insert(out.end(), comment.begin(), comment.end());
    }
    out.insert(out.end(), buffer + at, buffer + size);
    tjFree(buffer);
    tjDestroy(tj);
    return out;
}

Result<std::vector<uint8_t>> EncodePng(const RgbImage& img) {
    if (auto checked = CheckImage(img); !checked) return checked.error();
    auto out = png::Encode(img.pixels.data(), img.width, img.height, 3, size_t(img.width) * 3);
    if (!out) return Error{"PNG encoding failed", {}};
    return out;
}

Result<RgbImage> DecodeImage(std::span<const uint8_t> bytes) {
    return png::HasSignature(bytes) ? DecodePng(bytes) : DecodeJpeg(bytes);
}

Result<RgbImage> DecodeImageFile(const std::string& file) {
    // Read through storage, which opens only regular files (a FIFO or a device never blocks the game).
    auto text = storage::ReadFile(file);
    if (!text) return Error{"cannot decode " + file + ": " + text.error().text, file};
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text->data()), text->size());
    auto image = DecodeImage(bytes);
    if (!image) return Error{"cannot decode " + file + ": " + image.error().text, file};
    return image;
}

}  // namespace zel
