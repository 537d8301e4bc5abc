#pragma once
// The one PNG encoder and decoder of the game and its art generator (libpng underneath). It knows nothing
// of the engine but its result type (engine/core/Result.h, the standard library only): bytes come from a
// reader the caller gives (a file, SDL_RWops, memory) and pixels are plain 8-bit buffers, rows packed.
// A failure's error text is the reason alone (kNotPng, "cannot open FILE", libpng's message); its context
// is the file for the calls that take one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace zel::png {

// How decoded pixels are laid out in memory.
enum class Layout {
    Rgb,        // 3 bytes R, G, B (alpha dropped)
    Rgba,       // 4 bytes R, G, B, A, straight alpha
    NativeArgb  // one native 32-bit word 0xAARRGGBB per pixel (SDL's ARGB8888), straight alpha
};

inline int BytesPerPixel(Layout layout) { return layout == Layout::Rgb ? 3 : 4; }

struct Image {
    int width = 0, height = 0;
    Layout layout = Layout::Rgba;
    std::vector<uint8_t> pixels;  // height rows of width * BytesPerPixel(layout) bytes
};

// What the file's header (its IHDR chunk) says.
struct Header {
    int width = 0, height = 0;
    int bitDepth = 0;   // 1, 2, 4, 8 or 16
    int colorType = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
};

// Reads up to `size` bytes into `into`; returns how many it read (fewer at the end, 0 at the end or on a
// failure).
using Reader = std::function<size_t(void* into, size_t size)>;

// The largest picture decoded: no picture the game makes or reads comes near it (the canvas is 1080 x
// 1920, a full-screen window's capture 2160 x 3840). A header that claims more is refused before any
// pixel memory is asked for, and libpng's own chunk and cache limits are set as well.
inline constexpr int kMaxSide = 8192;
inline constexpr size_t kMaxPixels = size_t(64) << 20;
// The most one ancillary chunk (text, profile) may take, and how many such chunks are kept.
inline constexpr size_t kMaxChunkBytes = size_t(8) << 20;
inline constexpr unsigned kMaxChunks = 1000;
// True when a picture of that size may be decoded.
inline bool SizeAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) <= kMaxPixels;
}

// The error text when the bytes do not start with the PNG signature.
inline constexpr const char* kNotPng = "not a PNG file";

// True when `bytes` start with the PNG signature.
bool HasSignature(std::span<const uint8_t> bytes);

// Reads the signature and the header chunk only (checked, with its CRC, by the decoder itself): the size
// of a picture without decoding it.
Result<Header> ReadHeader(const Reader& read);
Result<Header> ReadHeaderFile(const std::string& file);

// Decodes any PNG (every colour type and depth, interlaced or not) into `layout`: 16-bit samples keep
// their high byte, grey becomes RGB, a palette and its transparency become RGBA, no gamma is applied.
Result<Image> Decode(const Reader& read, Layout layout);
Result<Image> DecodeFile(const std::string& file, Layout layout);
Result<Image> DecodeMemory(std::span<const uint8_t> bytes, Layout layout);

// Encodes 8-bit RGB (channels 3) or straight-alpha RGBA (channels 4) rows, `stride` bytes apart, as a PNG
// of that colour type: no time stamp or other extra chunk, deflate level 3 with the Sub and Up row filters
// (the art is flat colour: quick to write, still small). The same pixels always give the same bytes.
Result<std::vector<uint8_t>> Encode(const uint8_t* pixels, int width, int height, int channels, size_t stride);
Status EncodeFile(const std::string& file, const uint8_t* pixels, int width, int height, int channels, size_t stride);

}  // namespace zel::png
