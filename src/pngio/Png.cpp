#include "pngio/Png.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace zel::png {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the header chunk: length, type, 13 bytes of data, CRC.
constexpr size_t kHeaderBytes = 8 + 8 + 13 + 4;

// What the libpng callbacks share with the call that started them. It lives outside the functions that
// call setjmp, so nothing a longjmp skips over is left half-changed.
struct Session {
    const Reader* read = nullptr;
    size_t offset = 0;
    size_t limit = SIZE_MAX;  // bytes the reader may hand out (the header alone stops after it)
    bool stoppedAtLimit = false;
    std::vector<uint8_t>* out = nullptr;
    std::vector<png_bytep> rows;
    std::string message;
};

Session& Of(png_structp png) { return *static_cast<Session*>(png_get_error_ptr(png)); }

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    Of(png).message = message ? message : "unknown error";
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep data, size_t size) {
    Session& s = Of(png);
    if (s.offset + size > s.limit) {
        s.stoppedAtLimit = true;
        png_error(png, "stopped after the header");
    }
    size_t got = 0;
    while (got < size) {
        size_t n = (*s.read)(data + got, size - got);
        if (n == 0) break;
        got += n;
    }
    const size_t at = s.offset;
    s.offset += got;
    if (got != size) png_error(png, "the file ends too soon");
    // The header chunk comes first (as the header reader relies on); libpng would also take it later,
    // after chunks it does not know, and so decode a picture whose size the header reader refused.
    if (at == 8 && size >= 8 && std::memcmp(data + 4, "IHDR", 4) != 0) png_error(png, "the header chunk is not first");
}

void WriteBytes(png_structp png, png_bytep data, size_t size) {
    Session& s = Of(png);
    s.out->insert(s.out->end(), data, data + size);
}

void Flush(png_structp) {}

// Reads the signature itself so that a file that is no PNG at all gets a plain answer.
bool CheckSignature(Session& s) {
    uint8_t head[8];
    size_t got = 0;
    while (got < sizeof head) {
        size_t n = (*s.read)(head + got, sizeof head - got);
        if (n == 0) break;
        got += n;
    }
    s.offset = got;
    if (got != sizeof head || std::memcmp(head, kSignature, sizeof head) != 0) {
        s.message = kNotPng;
        return false;
    }
    return true;
}

// Checks the signature and makes libpng's reader over the session's bytes; false (with the reason) when either
// fails. The caller sets its own setjmp before the first libpng call that reads.
bool StartReading(Session& s, png_structp& png, png_infop& info) {
    if (!CheckSignature(s)) return false;
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, OnError, OnWarning);
    info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        if (png) png_destroy_read_struct(&png, nullptr, nullptr);
        s.message = "out of memory";
        return false;
    }
    png_set_read_fn(png, &s, ReadBytes);
    png_set_sig_bytes(png, 8);
    // A damaged or hostile header must not make libpng ask for gigabytes: the sizes it accepts, the
    // memory one chunk may take and the number of chunks it keeps are all bounded.
    png_set_user_limits(png, png_uint_32(kMaxSide), png_uint_32(kMaxSide));
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_set_chunk_cache_max(png, kMaxChunks);
    // The pixels need only the header, palette, transparency and data chunks. The rest (texts, colour
    // profiles, histograms...) are skipped unread: libpng would otherwise allocate a text chunk whatever
    // length its header claims, over the chunk limit above (a 2 GB "tEXt" in 70 bytes of file).
    static const png_byte kIgnored[] =
        "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf\0hIST\0pCAL\0sCAL\0sBIT\0bKGD\0"
        "cHRM\0gAMA\0sRGB\0oFFs\0pHYs\0tIME";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kIgnored, int(sizeof kIgnored / 5));
    return true;
}

bool ReadHeaderWith(Session& s, Header& out) {
    png_structp png = nullptr;
    png_infop info = nullptr;
    if (!StartReading(s, png, info)) return false;
    s.limit = kHeaderBytes;
    if (setjmp(png_jmpbuf(png))) {
        // The reader stops libpng once the header chunk is in: by then it has checked and stored it.
        bool ok = s.stoppedAtLimit && png_get_image_width(png, info) > 0;
        if (ok) {
            out.width = int(png_get_image_width(png, info));
            out.height = int(png_get_image_height(png, info));
            out.bitDepth = png_get_bit_depth(png, info);
            out.colorType = png_get_color_type(png, info);
        }
        png_destroy_read_struct(&png, &info, nullptr);
        return ok;
    }
    png_read_info(png, info);  // never returns normally: the chunk after the header is past the limit
    png_destroy_read_struct(&png, &info, nullptr);
    s.message = "no header chunk";
    return false;
}

bool DecodeWith(Session& s, Layout layout, Image& out) {
    png_structp png = nullptr;
    png_infop info = nullptr;
    if (!StartReading(s, png, info)) return false;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // libpng checks each side; the area is ours to check, before the rows are allocated.
    if (!SizeAllowed(width, height)) png_error(png, "the picture is larger than any the game reads");
    if (depth == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    const bool alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
    if (layout == Layout::Rgb) {
        if (alpha) png_set_strip_alpha(png);
    } else {
        if (transparency) png_set_tRNS_to_alpha(png);
        if (!alpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        if (layout == Layout::NativeArgb) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
            png_set_swap_alpha(png);
#else
            png_set_bgr(png);
#endif
        }
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t rowBytes = size_t(width) * size_t(BytesPerPixel(layout));
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row size after conversion");
    out.width = int(width);
    out.height = int(height);
    out.layout = layout;
    out.pixels.resize(rowBytes * height);
    s.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) s.rows[y] = out.pixels.data() + size_t(y) * rowBytes;
    png_read_image(png, s.rows.data());
    // What follows the pixels (text chunks, the end marker) is not needed for them.
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool EncodeWith(Session& s, const uint8_t* pixels, int width, int height, int channels, size_t stride) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s, OnError, OnWarning);
    if (!png) {
        s.message = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        s.message = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &s, WriteBytes, Flush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_set_filter(png, 0, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, pixels + size_t(y) * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// A regular file opened for reading, without waiting on a FIFO or taking a terminal; null otherwise.
std::FILE* OpenRegular(const std::string& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

Reader FileReader(std::FILE* f) {
    return [f](void* into, size_t size) { return std::fread(into, 1, size, f); };
}

Reader MemoryReader(std::span<const uint8_t> bytes, size_t& at) {
    return [bytes, &at](void* into, size_t size) {
        size_t n = std::min(size, bytes.size() - at);
        if (n == 0) return n;
        std::memcpy(into, bytes.data() + at, n);
        at += n;
        return n;
    };
}

}  // namespace

bool HasSignature(std::span<const uint8_t> bytes) {
    return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

Result<Header> ReadHeader(const Reader& read) {
    Session s;
    s.read = &read;
    Header out;
    if (ReadHeaderWith(s, out)) return out;
    return Error{s.message, {}};
}

Result<Header> ReadHeaderFile(const std::string& file) {
    std::FILE* f = OpenRegular(file);
    if (!f) return Error{"cannot open " + file, file};
    auto header = ReadHeader(FileReader(f));
    std::fclose(f);
    if (!header) return Error{header.error().text, file};
    return header;
}

Result<Image> Decode(const Reader& read, Layout layout) {
    Session s;
    s.read = &read;
    Image out;
    if (DecodeWith(s, layout, out)) return out;
    return Error{s.message, {}};
}

Result<Image> DecodeFile(const std::string& file, Layout layout) {
    std::FILE* f = OpenRegular(file);
    if (!f) return Error{"cannot open " + file, file};
    auto image = Decode(FileReader(f), layout);
    std::fclose(f);
    if (!image) return Error{image.error().text, file};
    return image;
}

Result<Image> DecodeMemory(std::span<const uint8_t> bytes, Layout layout) {
    size_t at = 0;
    return Decode(MemoryReader(bytes, at), layout);
}

Result<std::vector<uint8_t>> Encode(const uint8_t* pixels, int width, int height, int channels, size_t stride) {
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
        stride < size_t(width) * size_t(channels))
        return Error{"image has no pixels or a size that does not match its buffer", {}};
    std::vector<uint8_t> out;
    Session s;
    s.out = &out;
    out.reserve(size_t(height) * stride / 4);
    if (EncodeWith(s, pixels, width, height, channels, stride)) return out;
    return Error{"PNG encoding failed: " + s.message, {}};
}

Status EncodeFile(const std::string& file, const uint8_t* pixels, int width, int height, int channels, size_t stride) {
    auto bytes = Encode(pixels, width, height, channels, stride);
    if (!bytes) return Error{bytes.error().text, file};
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return Error{"cannot write " + file, file};
    bool ok = std::fwrite(bytes->data(), 1, bytes->size(), f) == bytes->size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) return Error{"cannot write " + file, file};
    return {};
}

}  // namespace zel::png
