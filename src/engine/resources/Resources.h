#pragma once
// Resources by the game's path strings ("Sprites/decorat/pereti/pereti3"): a path maps to a file under the
// asset root with the extension added. Decoded pictures are cached by path within a byte budget, converted
// to 32-bit RGBA once, trimmed to their opaque bounds. A path that names no file gives nothing, silently.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Types.h"

struct SDL_Surface;

namespace zel {

// A decoded picture: the trimmed opaque part as an ARGB8888 surface, placed at `opaque` inside the full
// `width` x `height` picture.
struct SpriteData {
    int width = 0, height = 0;
    IRect opaque;                    // opaque bounds within the full picture (top-left origin)
    SDL_Surface* surface = nullptr;  // opaque.w x opaque.h, ARGB8888 with alpha blending; null if fully clear
    size_t bytes = 0;
    ~SpriteData();
};

namespace png {
struct Image;
}

// Where a platform may already hold a picture file decoded (a browser decodes the first screen's backdrop
// while the game's code downloads): true with `out` as png::Decode would give it in Layout::NativeArgb,
// pixel for pixel; false leaves the file to the decoder.
using PictureSource = bool (*)(const std::string& file, png::Image& out);

class Resources {
public:
    // Installed once by a platform before any picture is drawn; null (the default) decodes every file.
    static void SetPictureSource(PictureSource source);

    explicit Resources(std::string assetRoot, size_t budgetBytes = 256u << 20);
    const std::string& Root() const { return root_; }

    // The decoded picture, or null when the path names no picture (or it cannot be decoded).
    std::shared_ptr<const SpriteData> Sprite(const std::string& path);
    // Full size of a picture without decoding it (reads the PNG header); false when there is none.
    bool SpriteSize(const std::string& path, int& w, int& h);
    // Full file of a sound (.wav, then .ogg), or "" when the path names none.
    std::string SoundFile(const std::string& path) const;
    // The file a picture path maps to (whether or not it exists).
    std::string PictureFile(const std::string& path) const;

    // Pictures likely to be drawn soon (the items of the category just opened), decoded one at a time by
    // DecodeNextAhead when the platform has a moment with nothing to do (the page between two steps). At
    // most kAheadQueue wait; the oldest give way. Nothing happens where no one calls DecodeNextAhead.
    void DecodeAhead(const std::string& path);
    // Decodes the next waiting picture into the cache; false when none waits.
    bool DecodeNextAhead();
    static constexpr size_t kAheadQueue = 24;

    size_t CachedBytes() const { return bytes_; }
    void ClearCache();
    // Forgets which paths named no picture, keeping what is decoded: files that have arrived since (a
    // browser's pack fetched after the first screens) are looked for again.
    void ForgetMissing();

private:
    std::string root_;
    size_t budget_;
    size_t bytes_ = 0;
    std::list<std::string> lru_;
    struct Entry {
        std::shared_ptr<const SpriteData> data;
        std::list<std::string>::iterator pos;
    };
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_map<std::string, std::pair<int, int>> sizes_;  // includes misses as (-1,-1)
    std::list<std::string> ahead_;                                 // DecodeAhead's paths, oldest first
};

}  // namespace zel
