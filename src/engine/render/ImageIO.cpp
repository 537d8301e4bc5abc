// JPEG and PNG encoders and a small decoder shared by screenshots, captures and the gallery.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>

#include "engine/render/Renderer.h"

namespace zel {

namespace {
Status CheckImage(const RgbImage& img) {
    if (img.width <= 0 || img.height <= 0 || img.pixels.size() != size_t(img.width) * size_t(img.height) * 3)
        return Error{"image has no pixels or a size that does not match its buffer", {}};
    return {};
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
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
    std::vector<uint8_t> out;
    // Screenshots are flat-coloured art: a light deflate level keeps them small without a long encode.
    stbi_write_png_compression_level = 3;
    out.reserve(img.pixels.size() / 4);
    if (!stbi_write_png_to_func(AppendBytes, &out, img.width, img.height, 3, img.pixels.data(), img.width * 3))
        return Error{"PNG encoding failed", {}};
    return out;
}

Result<RgbImage> DecodeImageFile(const std::string& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 3);
    if (!data)
        return Error{"cannot decode " + file + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "?"), file};
    RgbImage out;
    out.width = w;
    out.height = h;
    out.pixels.assign(data, data + size_t(w) * size_t(h) * 3);
    stbi_image_free(data);
    return out;
}

}  // namespace zel
