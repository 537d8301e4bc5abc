#pragma once
// Resources by the game's path strings ("Sprites/decorat/pereti/pereti3"): a path maps to a file under the
// asset root with the extension added. Decoded pictures are cached by path within a byte budget, converted
// to 32-bit RGBA once, trimmed to their opaque bounds. A path that names no file gives nothing, silently.
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Types.h"
#include "engine/resources/ColourwayMath.h"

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

class Resources {
public:
    explicit Resources(std::string assetRoot, size_t budgetBytes = 256u << 20);
    const std::string& Root() const { return root_; }

    // The decoded picture, or null when the path names no picture (or it cannot be decoded). A path
    // "BASE~k" names colourway k (1-7) of picture BASE, recoloured at load (engine/resources/Colourways.h).
    std::shared_ptr<const SpriteData> Sprite(const std::string& path);
    // Full size of a picture without decoding it (reads the PNG header); false when there is none.
    bool SpriteSize(const std::string& path, int& w, int& h);
    // Full file of a sound (.wav, then .ogg), or "" when the path names none.
    std::string SoundFile(const std::string& path) const;
    // The file a picture path maps to (whether or not it exists).
    std::string PictureFile(const std::string& path) const;

    // The colourway table of the picture `path` (or of the picture a colourway path names), or none when
    // the art pack has none for it; the swatches of a colour choice show its colours. Read once per picture.
    std::optional<colourway::Table> Colourways(const std::string& path);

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
    std::unordered_map<std::string, std::optional<colourway::Table>> tables_;
};

}  // namespace zel
