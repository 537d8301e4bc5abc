#pragma once
// Resources by the game's path strings ("Sprites/decorat/pereti/pereti3"): a path maps to a file under the
// asset root with the extension added. Decoded pictures are cached by path within a byte budget, converted
// to 32-bit RGBA once, trimmed to their opaque bounds. A path that names no file gives nothing, silently.
// The budget also covers what other caches built from the pictures charge to it (the renderer's scaled
// copies); the least recently used picture goes first, and a picture still held outside the cache (on
// screen: the display list holds it) is never let go.
#include <cstddef>
#include <functional>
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
    // A stand-in with the picture's shape and no pixels, for a picture that is on screen only as a scaled
    // copy (the renderer's): its full-size decode need not stay.
    bool scaledOnly = false;
    bool Drawable() const { return surface != nullptr || scaledOnly; }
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

    static constexpr size_t kDefaultBudget = 24u << 20;
    explicit Resources(std::string assetRoot, size_t budgetBytes = kDefaultBudget);
    const std::string& Root() const { return root_; }

    // The decoded picture, or null when the path names no picture (or it cannot be decoded). A path
    // "BASE~k" names colourway k (1-7) of picture BASE, recoloured at load (engine/resources/Colourways.h).
    std::shared_ptr<const SpriteData> Sprite(const std::string& path);
    // The picture when it is decoded in the cache now, else null; never decodes.
    std::shared_ptr<const SpriteData> Cached(const std::string& path) const;
    // Full size of a picture without decoding it (reads the PNG header); false when there is none.
    bool SpriteSize(const std::string& path, int& w, int& h);
    // Full file of a sound (.wav, then .ogg), or "" when the path names none.
    std::string SoundFile(const std::string& path) const;
    // The file a picture path maps to (whether or not it exists).
    std::string PictureFile(const std::string& path) const;

    // Decoded pictures plus what other caches charged.
    size_t CachedBytes() const { return bytes_ + charged_; }
    size_t Budget() const { return budget_; }
    // A new budget; what no longer fits goes at the next Trim.
    void SetBudget(size_t bytes) { budget_ = bytes; }
    // Another cache's bytes counted in the budget (negative when it lets them go).
    void Charge(std::ptrdiff_t bytes) { charged_ = size_t(std::ptrdiff_t(charged_) + bytes); }
    // The pictures kept ahead (DecodeNextAhead) have their own allowance: not counted here.
    bool OverBudget(size_t incoming = 0) const { return bytes_ - keptBytes_ + charged_ + incoming > budget_; }
    // Lets decoded pictures go, least recently used first and none held outside the cache, until `incoming`
    // more bytes fit; then asks the other cache (SetTrimmer) to do the same with its own.
    void Trim(size_t incoming = 0);
    // The other cache's way to let its unused entries go until `incoming` more bytes fit; empty to stop.
    void SetTrimmer(std::function<void(size_t incoming)> trim) { trimmer_ = std::move(trim); }
    // The colourway table of the picture `path` (or of the picture a colourway path names), or none when
    // the art pack has none for it; the swatches of a colour choice show its colours. Read once per picture.
    std::optional<colourway::Table> Colourways(const std::string& path);
    // Pictures likely to be drawn soon (the items of the category just opened), decoded one at a time by
    // DecodeNextAhead when the platform has a moment with nothing to do (the page between two steps). At
    // most kAheadQueue wait; the oldest give way. Nothing happens where no one calls DecodeNextAhead.
    void DecodeAhead(const std::string& path);
    // Decodes the next waiting picture into the cache; false when none waits. The pictures named to
    // DecodeAhead (decoded here, or found already cached here) are kept beside the budget, drawn or not,
    // in an allowance of their own: a screen whose pictures on show already fill the budget would
    // otherwise let each go for the next, and every tap on the category would decode again. Past the
    // allowance the oldest named become ordinary cached pictures, which the budget may let go.
    bool DecodeNextAhead();
    static constexpr size_t kAheadQueue = 24;
    static constexpr size_t kAheadAllowance = 12u << 20;
    void SetAheadAllowance(size_t bytes) { aheadAllowance_ = bytes; }
    // Bytes of the pictures kept as likely to be drawn soon.
    size_t KeptAheadBytes() const { return keptBytes_; }

    void ClearCache();
    // Forgets which paths named no picture, keeping what is decoded: files that have arrived since (a
    // browser's pack fetched after the first screens) are looked for again.
    void ForgetMissing();

private:
    std::string root_;
    size_t budget_;
    size_t bytes_ = 0;
    size_t charged_ = 0;
    std::function<void(size_t)> trimmer_;
    bool trimming_ = false;
    std::list<std::string> lru_;
    struct Entry {
        std::shared_ptr<const SpriteData> data;
        std::list<std::string>::iterator pos;
        bool ahead = false;  // named to DecodeAhead and among the newest kept: not let go for the budget
    };
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_map<std::string, std::pair<int, int>> sizes_;  // includes misses as (-1,-1)
    std::unordered_map<std::string, std::optional<colourway::Table>> tables_;
    std::list<std::string> ahead_;  // DecodeAhead's paths, oldest first
    std::list<std::string> kept_;   // the cached pictures named to DecodeAhead and kept, oldest first
    size_t keptBytes_ = 0;
    size_t aheadAllowance_ = kAheadAllowance;
    void Keep(Entry& entry, const std::string& path);
};

}  // namespace zel
