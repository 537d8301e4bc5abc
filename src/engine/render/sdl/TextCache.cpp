// Texts rendered once with SDL_ttf and kept while they are shown: a label costs a blit per frame, not a
// layout and rasterisation.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/AssetLog.h"
#include "engine/core/Log.h"
#include "engine/render/sdl/Canvas.h"
#include "engine/storage/Storage.h"

namespace zel::canvas {

namespace {
const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Font objects per size are cheap but not free; a label animated through many sizes should not pile them up.
constexpr size_t kMaxFonts = 48;
}  // namespace

// When the library does not start, the object stays usable: Get returns null and WidestWord
// returns 0.
TextCache::TextCache(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log::Warn(std::string("no text drawing: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    Clear();
    if (ttf_) TTF_Quit();
}

void TextCache::Clear() {
    entries_.clear();
    widest_.clear();
    lru_.clear();
    bytes_ = 0;
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
}

// The pointer belongs to the cache and may be closed by a later call for another size, so callers
// fetch it again each time instead of storing it.
TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    // Size and weight share one integer: 20 regular gives 40, 20 bold gives 41.
    int key = pixelSize * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // A full cache is emptied whole. Texts already rendered keep their own pixels and do not need
    // the font any more.
    if (fonts_.size() >= kMaxFonts) {
        for (auto& [k, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    TTF_Font* font = nullptr;
    if (!assetRoot_.empty()) {
        std::string packed = storage::Join(assetRoot_, bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf");
        font = storage::Exists(packed) ? TTF_OpenFont(packed.c_str(), pixelSize) : nullptr;
        if (font) AssetLog::Opened(packed);
    }
    if (!font) font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!font) {
        // A failed open is not cached and is tried again on the next call; the flag keeps that
        // from repeating the warning.
        if (!warned_) Log::Warn(std::string("cannot open the game's font: ") + TTF_GetError());
        warned_ = true;
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

// Returns the cached surface or renders it, with ownership shared with the caller. As long as the
// caller holds it, Trim will not evict it.
std::shared_ptr<const OwnedSurface> TextCache::Get(const std::string& text, int pixelSize, bool bold, uint8_t r,
                                                   uint8_t g, uint8_t b, int wrapWidth, int align) {
    if (!ttf_ || text.empty() || pixelSize <= 0) return nullptr;
    // Clamped before the key is built, so sizes 1000 and 1500 share one entry.
    if (pixelSize > 1000) pixelSize = 1000;
    if (wrapWidth < 0) wrapWidth = 0;
    // The text goes last because it may itself contain the separators; the fields before it
    // cannot, so two different requests never share a key.
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(r) + "," + std::to_string(g) +
                      "," + std::to_string(b) + "|" + std::to_string(wrapWidth) + "|" + std::to_string(align) + "|" +
                      text;
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing moves the node without invalidating the iterator stored in the entry.
        lru_.splice(lru_.begin(), lru_, it->second.pos);
        return it->second.surface;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    // Alignment is a setting of the font object, which texts of the same size and weight share, so
    // it is set before each render.
    TTF_SetFontWrappedAlign(
        font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER));
    SDL_Color fg{r, g, b, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fg, Uint32(wrapWidth));
    if (!rendered) {
        Log::Debug("cannot draw text \"" + text + "\": " + TTF_GetError());
        return nullptr;
    }
    // Keep every surface in the canvas format, so blits take the fast path.
    SDL_Surface* argb = rendered;
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!argb) return nullptr;
    }
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
    auto owned = std::make_shared<const OwnedSurface>(argb);
    size_t bytes = owned->Bytes();
    // Room is made before the new text is listed, so its size is passed in separately.
    Trim(bytes);
    lru_.push_front(key);
    entries_[key] = Entry{owned, lru_.begin()};
    bytes_ += bytes;
    return owned;
}

// Walks from the least recently used end towards the front until the new bytes fit. If the
// remaining texts are all in use, the total may stay above kBudget.
void TextCache::Trim(size_t incoming) {
    for (auto it = lru_.end(); bytes_ + incoming > kBudget && it != lru_.begin();) {
        --it;
        auto victim = entries_.find(*it);
        // A text a display list still shows stays (its pixels are alive anyway, and it is drawn again on
        // the next frame).
        if (victim->second.surface.use_count() > 1) continue;
        // The size is read before the erase, which may free the surface.
        bytes_ -= victim->second.surface->Bytes();
        entries_.erase(victim);
        // Erase returns the node after the removed one, so the decrement at the top of the loop
        // lands on the next more recent text.
        it = lru_.erase(it);
    }
}

// Two thirds of the size rounded up, at least 16 but never above the size itself: 40 gives 27, 20
// gives 16, 12 stays 12.
int TextCache::FloorSize(int ownSize) { return std::min(ownSize, std::max(16, (ownSize * 2 + 2) / 3)); }

int TextCache::WidestWord(const std::string& text, int pixelSize, bool bold) {
    std::string key = std::to_string(pixelSize) + (bold ? "b|" : "r|") + text;
    if (auto it = widest_.find(key); it != widest_.end()) return it->second;
    TTF_Font* font = ttf_ ? Font(pixelSize, bold) : nullptr;
    // Not cached, so a font that opens later still gets measured.
    if (!font) return 0;
    if (widest_.size() > 4096) widest_.clear();
    int widest = 0;
    size_t start = 0;
    while (start < text.size()) {
        // Only spaces and newlines separate words; a run of them gives empty pieces, which are
        // skipped.
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0) widest = std::max(widest, w);
        }
        start = end + 1;
    }
    widest_[key] = widest;
    return widest;
}

// Shrinks the text until it fits w by h or reaches the floor, where it is returned even if still
// too big. pixelSize is left at the size last tried. Without a positive w and h, nothing is
// shrunk.
std::shared_ptr<const OwnedSurface> TextCache::Fit(const std::string& text, int& pixelSize, int floor, bool bold,
                                                   uint8_t r, uint8_t g, uint8_t b, int w, int h, int align) {
    auto surface = Get(text, pixelSize, bold, r, g, b, w, align);
    if (w <= 0 || h <= 0) return surface;
    // A text on one line was not wrapped, so no word of it was broken: its words need no measuring.
    auto fits = [&] {
        if (surface->surface->w > w || surface->surface->h > h) return false;
        TTF_Font* font = Font(pixelSize, bold);
        return (font && surface->surface->h <= TTF_FontLineSkip(font)) || WidestWord(text, pixelSize, bold) <= w;
    };
    while (surface && pixelSize > floor && !fits()) {
        // Steps down by about 8 percent: 40, 37, 34. At small sizes rounding would stall (6 * 0.92
        // rounds back to 6), so each step takes off at least one pixel.
        pixelSize = std::max(floor, std::min(pixelSize - 1, int(std::lround(float(pixelSize) * 0.92f))));
        surface = Get(text, pixelSize, bold, r, g, b, w, align);
    }
    return surface;
}

}  // namespace zel::canvas
