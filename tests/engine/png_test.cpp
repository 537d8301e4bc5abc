// The one PNG encoder and decoder: every form a PNG can take decodes to the same 8-bit pixels, the header
// alone gives the size, damaged files are refused with a reason, and the encoder writes the art pack's
// bytes.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pngio/Png.h"

namespace zel {
namespace {

using Bytes = std::vector<uint8_t>;

// Binary mode keeps every byte as stored, which the byte-for-byte comparison with the art pack
// needs. A file that cannot be opened gives an empty vector, not an error, so the failure shows at
// the caller's decode.
Bytes ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The write callback Foreign hands to libpng. The output vector travels as libpng's io pointer,
// and each call adds at the end because libpng delivers a file in several pieces.
void Append(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// A PNG in any colour type, depth and interlacing, written by libpng itself from raw rows.
Bytes Foreign(int w, int h, int type, int depth, bool interlaced, const std::vector<Bytes>& rows,
              const std::vector<png_color>& palette = {}, const Bytes& transparency = {}) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, where setjmp then returns non-zero. The result
    // is an empty vector, which the caller checks with the case's name.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), depth, type,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette and its alpha values have to be set before png_write_info, which is the call
    // that writes those chunks ahead of the pixel data.
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!transparency.empty()) png_set_tRNS(png, info, transparency.data(), int(transparency.size()), nullptr);
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    // The cast is there because png_write_image takes pointers to mutable rows. The pointers refer
    // to the caller's rows without copying them, so the rows must live until the write ends.
    for (const Bytes& r : rows) pointers.push_back(const_cast<png_bytep>(r.data()));
    // Takes the whole picture at once and makes the seven Adam7 passes itself when interlacing is
    // on, so the same full rows serve both forms.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Each case is written by libpng and decoded in all three layouts, so the encoder under test has
// no part in making the input.
TEST(Png, EveryFormDecodesToTheSameStraightRgba) {
    // Two pixels a row, two rows: the first row's second pixel is the one checked, as RGBA.
    struct Case {
        const char* name;
        int type, depth;
        bool interlaced;
        // Raw bytes as the type and depth pack them. In "grey 1" the byte 0x40 is 01000000 in
        // binary: the first pixel is 0 and the second is 1, which must widen to 255. At depth 16
        // each sample takes two bytes, high byte first, so 10, 99 must decode to 10.
        std::vector<Bytes> rows;
        // The Rgb layout is compared with the first three values alone: alpha is dropped, not
        // blended in, so 10, 20, 30 with alpha 40 stays 10, 20, 30.
        uint8_t want[4];
        std::vector<png_color> palette = {};
        // One alpha per palette entry, by index: with {255, 40}, entry 1 is the colour 10, 20, 30
        // at alpha 40.
        Bytes transparency = {};
    } cases[] = {
        {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {{0, 0, 0, 0, 10, 20, 30, 40}, Bytes(8, 0)}, {10, 20, 30, 40}},
        {"RGB 8", PNG_COLOR_TYPE_RGB, 8, false, {{0, 0, 0, 10, 20, 30}, Bytes(6, 0)}, {10, 20, 30, 255}},
        {"RGBA 16 keeps the high byte",
         PNG_COLOR_TYPE_RGB_ALPHA,
         16,
         false,
         {{0, 0, 0, 0, 0, 0, 0, 0, 10, 99, 20, 99, 30, 99, 40, 99}, Bytes(16, 0)},
         {10, 20, 30, 40}},
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8, false, {{0, 77}, {0, 0}}, {77, 77, 77, 255}},
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, false, {{0x40}, {0}}, {255, 255, 255, 255}},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {{0, 0, 77, 128}, Bytes(4, 0)}, {77, 77, 77, 128}},
        {"palette with transparency",
         PNG_COLOR_TYPE_PALETTE,
         8,
         false,
         {{0, 1}, {0, 0}},
         {10, 20, 30, 40},
         {{0, 0, 0}, {10, 20, 30}},
         {255, 40}},
        {"interlaced RGBA",
         PNG_COLOR_TYPE_RGB_ALPHA,
         8,
         true,
         {{0, 0, 0, 0, 10, 20, 30, 40}, Bytes(8, 0)},
         {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        const Bytes file = Foreign(2, 2, c.type, c.depth, c.interlaced, c.rows, c.palette, c.transparency);
        ASSERT_FALSE(file.empty()) << c.name;
        auto decodedRgba = png::DecodeMemory(file, png::Layout::Rgba);
        auto decodedRgb = png::DecodeMemory(file, png::Layout::Rgb);
        auto decodedArgb = png::DecodeMemory(file, png::Layout::NativeArgb);
        ASSERT_TRUE(decodedRgba) << c.name << ": " << decodedRgba.error().text;
        ASSERT_TRUE(decodedRgb) << c.name << ": " << decodedRgb.error().text;
        ASSERT_TRUE(decodedArgb) << c.name << ": " << decodedArgb.error().text;
        const png::Image &rgba = *decodedRgba, &rgb = *decodedRgb, &argb = *decodedArgb;
        ASSERT_EQ(rgba.width, 2) << c.name;
        ASSERT_EQ(rgba.height, 2) << c.name;
        // Decoded rows are packed with no padding: 2 x 2 pixels take 16 bytes at four channels and
        // 12 at three.
        ASSERT_EQ(rgba.pixels.size(), 16u) << c.name;
        ASSERT_EQ(rgb.pixels.size(), 12u) << c.name;
        ASSERT_EQ(argb.pixels.size(), 16u) << c.name;
        // The second pixel starts one pixel in: byte 4 with four channels, byte 3 with three.
        EXPECT_EQ(Bytes(rgba.pixels.begin() + 4, rgba.pixels.begin() + 8), Bytes(c.want, c.want + 4)) << c.name;
        EXPECT_EQ(Bytes(rgb.pixels.begin() + 3, rgb.pixels.begin() + 6), Bytes(c.want, c.want + 3)) << c.name;
        uint32_t word;
        // Reading the bytes as one native word makes the check hold on either byte order. For 10,
        // 20, 30 with alpha 40 the word is 0x280A141E.
        std::memcpy(&word, argb.pixels.data() + 4, 4);
        EXPECT_EQ(word,
                  (uint32_t(c.want[3]) << 24) | (uint32_t(c.want[0]) << 16) | (uint32_t(c.want[1]) << 8) | c.want[2])
            << c.name;
        size_t at = 0;
        // Hands out the file piece by piece from the shared position. Near the end it gives fewer
        // bytes than asked, and 0 once nothing is left.
        png::Reader read = [&](void* into, size_t size) {
            size_t n = std::min(size, file.size() - at);
            if (n > 0) std::memcpy(into, file.data() + at, n);
            at += n;
            return n;
        };
        auto header = png::ReadHeader(read);
        ASSERT_TRUE(header) << c.name << ": " << header.error().text;
        // The header tells how the file is stored, not how it decodes: "grey 1" reports grey at
        // depth 1 although its pixels come back as 8-bit.
        EXPECT_EQ(header->colorType, c.type) << c.name;
        EXPECT_EQ(header->bitDepth, c.depth) << c.name;
    }
}

TEST(Png, EncodedPixelsComeBackExactlyAndTheSameTwice) {
    const int w = 37, h = 5;
    for (int channels : {3, 4}) {
        // Rows with a gap after them (stride wider than the pixels), as a surface's pitch may be.
        const size_t stride = size_t(w) * size_t(channels) + 3;
        Bytes px(stride * h);
        // The pattern also fills the gap after each row, so gap bytes taken for pixels would show
        // up as a mismatch. The cast wraps values at 256.
        for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 7 + i / 13);
        auto once = png::Encode(px.data(), w, h, channels, stride);
        auto twice = png::Encode(px.data(), w, h, channels, stride);
        ASSERT_TRUE(once) << once.error().text;
        ASSERT_TRUE(twice) << twice.error().text;
        // Equal input must give equal bytes, or the art pack comparison below could not hold.
        EXPECT_EQ(*once, *twice);
        auto decoded = png::DecodeMemory(*once, channels == 4 ? png::Layout::Rgba : png::Layout::Rgb);
        ASSERT_TRUE(decoded);
        const png::Image& back = *decoded;
        ASSERT_EQ(back.width, w);
        ASSERT_EQ(back.height, h);
        // The two sides step differently: with three channels, row 1 starts at byte 111 in the
        // packed result but at byte 114 in the source.
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(0, std::memcmp(back.pixels.data() + size_t(y * w * channels), px.data() + size_t(y) * stride,
                                     size_t(w * channels)))
                << "row " << y << ", " << channels << " channels";
    }
    const uint8_t one[4] = {};
    // Bad arguments must come back as errors: here a width of zero, next a channel count of 2.
    EXPECT_FALSE(png::Encode(one, 0, 1, 4, 4));
    EXPECT_FALSE(png::Encode(one, 1, 1, 2, 4));
    // Two pixels of four channels need 8 bytes a row, but the stride is 4.
    auto shortStride = png::Encode(one, 2, 1, 4, 4);
    EXPECT_FALSE(shortStride) << "a stride shorter than a row";
    EXPECT_FALSE(shortStride.error().text.empty());
}

TEST(Png, AnArtPackPictureReencodesToItsOwnBytes) {
    // The art generator writes through this encoder: the settings it uses are the pack's bytes.
    const std::string file = std::string(ZEL_ASSET_ROOT) + "/Sprites/ui/btn-undo.png";
    const Bytes bytes = ReadAll(file);
    auto im = png::DecodeMemory(bytes, png::Layout::Rgba);
    ASSERT_TRUE(im) << im.error().text;
    auto again = png::Encode(im->pixels.data(), im->width, im->height, 4, size_t(im->width) * 4);
    ASSERT_TRUE(again) << again.error().text;
    // Compares files, not pixels: another filter, compression level or extra chunk would fail here
    // even with an identical picture.
    EXPECT_EQ(*again, bytes);
}

TEST(Png, TheHeaderAloneGivesTheSizeAndDamageIsRefused) {
    const uint8_t px[4 * 3 * 2] = {1, 2, 3, 4};
    auto encoded = png::Encode(px, 3, 2, 4, 12);
    ASSERT_TRUE(encoded);
    const Bytes& good = *encoded;
    // The reader keeps references to both the bytes and the position, so both must outlive it. The
    // position stays with the caller, which can then see how much was consumed.
    auto readerOf = [](const Bytes& b, size_t& at) {
        return png::Reader([&b, &at](void* into, size_t size) {
            size_t n = std::min(size, b.size() - at);
            if (n > 0) std::memcpy(into, b.data() + at, n);
            at += n;
            return n;
        });
    };
    // The signature and the header chunk (33 bytes) are all it reads.
    const Bytes headerOnly(good.begin(), good.begin() + 33);
    size_t at = 0;
    auto header = png::ReadHeader(readerOf(headerOnly, at));
    ASSERT_TRUE(header) << header.error().text;
    EXPECT_EQ(header->width, 3);
    EXPECT_EQ(header->height, 2);
    EXPECT_EQ(header->bitDepth, 8);
    // Colour type 6 is RGB with alpha in the PNG format, matching the four channels encoded.
    EXPECT_EQ(header->colorType, 6);
    // 8 bytes of signature, then 4 of length, 4 of chunk type, 13 of header data and 4 of CRC.
    EXPECT_EQ(at, 33u);

    Bytes badCrc = good;
    // The header's CRC fills bytes 29 to 32, so this spoils the checksum and leaves the size
    // fields intact.
    badCrc[30] ^= 0xFF;
    const struct {
        const char* name;
        Bytes bytes;
        // Whether the header can still be read although the full decode is refused: true where the
        // damage lies after the first 33 bytes.
        bool headerReads;
    } damaged[] = {
        {"empty", {}, false},
        {"no signature", Bytes(300, 0x5a), false},
        {"header only", headerOnly, true},
        {"torn", Bytes(good.begin(), good.begin() + long(good.size() / 2)), true},
        {"header's CRC wrong", badCrc, false},
    };
    for (const auto& d : damaged) {
        // A refused picture comes back as an error alone, with no pixels.
        auto im = png::DecodeMemory(d.bytes, png::Layout::Rgba);
        EXPECT_FALSE(im) << d.name;
        EXPECT_FALSE(im.error().text.empty()) << d.name;
        // Each reader must start from the beginning. A position left past the end of a shorter
        // input would also make the unsigned subtraction in the reader wrap.
        at = 0;
        EXPECT_EQ(png::ReadHeader(readerOf(d.bytes, at)).ok(), d.headerReads) << d.name;
    }
    auto none = png::DecodeMemory(Bytes(300, 0x5a), png::Layout::Rgba);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error().text, png::kNotPng);
}

TEST(Png, TheFileCallsGiveTheReasonAndTheFile) {
    char pattern[] = "/tmp/zelpng-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // is read only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string missing = dir + "/missing.png", text = dir + "/text.png", good = dir + "/good.png";
    const std::string unwritable = dir + "/no/such/folder.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything decodes it.
    std::ofstream(text) << "hello, not a picture";
    const uint8_t px[4] = {1, 2, 3, 255};
    ASSERT_TRUE(png::EncodeFile(good, px, 1, 1, 4, 4));

    const struct {
        const char* name;
        // The calls run while the table is being built, so all of them have finished before the
        // first check.
        Error got;
        // The exact reason, and the path the error must carry, which is empty when the data came
        // from memory.
        std::string text, context;
    } cases[] = {
        {"decoding a missing file", png::DecodeFile(missing, png::Layout::Rgba).error(), "cannot open " + missing,
         missing},
        {"decoding a text file", png::DecodeFile(text, png::Layout::Rgba).error(), png::kNotPng, text},
        {"the header of a missing file", png::ReadHeaderFile(missing).error(), "cannot open " + missing, missing},
        {"the header of a text file", png::ReadHeaderFile(text).error(), png::kNotPng, text},
        {"writing into a missing folder", png::EncodeFile(unwritable, px, 1, 1, 4, 4).error(),
         "cannot write " + unwritable, unwritable},
        {"writing no pixels", png::EncodeFile(good, px, 0, 1, 4, 4).error(),
         "image has no pixels or a size that does not match its buffer", good},
        {"decoding from memory names no file", png::DecodeMemory(Bytes(8, 0), png::Layout::Rgba).error(), png::kNotPng,
         ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.text, c.text) << c.name;
        EXPECT_EQ(c.got.context, c.context) << c.name;
    }
    // The refused write left the good file as it was.
    auto back = png::DecodeFile(good, png::Layout::Rgba);
    ASSERT_TRUE(back) << back.error().text;
    EXPECT_EQ(back->pixels, Bytes(px, px + 4));
    auto header = png::ReadHeaderFile(good);
    ASSERT_TRUE(header) << header.error().text;
    EXPECT_EQ(header->width, 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zel
