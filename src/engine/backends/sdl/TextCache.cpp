// Texts rendered once with SDL_ttf and kept while they are shown: a label costs a blit per frame, not a
// layout and rasterisation.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/AssetLog.h"
#include "engine/core/Log.h"
#include "engine/backends/sdl/Canvas.h"
#include "engine/storage/Storage.h"

namespace zel::canvas {

namespace {
const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Font objects per size are cheap but not free; a label animated through many sizes should not pile them up.
constexpr size_t kMaxFonts = 48;
// The widest rim a font object is opened with (wider ones are drawn at this width).
constexpr int kMaxOutline = 63;
}  // namespace

int TextLook::OutlineAt(int pixelSize) const {
    if (outlineRatio <= 0 || outlineA == 0 || pixelSize <= 0) return 0;
    return std::clamp(int(std::lround(outlineRatio * float(pixelSize))), 1, kMaxOutline);
}

TextCache::TextCache(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log::Warn(std::string("no text drawing: ") + TTF_GetError());
}

TextCache::~TextCache() {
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

TTF_Font* TextCache::Font(int pixelSize, bool bold, bool italic, int outline) {
    outline = std::clamp(outline, 0, kMaxOutline);
    int key = ((pixelSize * 2 + (bold ? 1 : 0)) * 2 + (italic ? 1 : 0)) * 64 + outline;
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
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
        if (!warned_) Log::Warn(std::string("cannot open the game's font: ") + TTF_GetError());
        warned_ = true;
        return nullptr;
    }
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[key] = font;
    return font;
}

std::shared_ptr<const OwnedSurface> TextCache::Get(const std::string& text, int pixelSize, bool bold, uint8_t r,
                                                   uint8_t g, uint8_t b, int wrapWidth, int align) {
    return Get(text, pixelSize, TextLook{bold}, r, g, b, wrapWidth, align);
}

namespace {
// `text` drawn with `font` in `colour`, wrapped at `wrapWidth`, in the canvas format (so blits take the fast path).
SDL_Surface* Render(TTF_Font* font, const std::string& text, SDL_Color colour, int wrapWidth, int align) {
    TTF_SetFontWrappedAlign(
        font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER));
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, Uint32(wrapWidth));
    if (!rendered) {
        Log::Debug("cannot draw text \"" + text + "\": " + TTF_GetError());
        return nullptr;
    }
    if (rendered->format->format == SDL_PIXELFORMAT_ARGB8888) return rendered;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return argb;
}
}  // namespace

std::shared_ptr<const OwnedSurface> TextCache::Get(const std::string& text, int pixelSize, const TextLook& look,
                                                   uint8_t r, uint8_t g, uint8_t b, int wrapWidth, int align) {
    if (!ttf_ || text.empty() || pixelSize <= 0) return nullptr;
    if (pixelSize > 1000) pixelSize = 1000;
    if (wrapWidth < 0) wrapWidth = 0;
    const int rim = look.OutlineAt(pixelSize);
    // A plain text keeps the key it always had; the slant and the rim only add to it.
    std::string key = std::to_string(pixelSize) + (look.bold ? "b" : "r") + std::to_string(r) + "," +
                      std::to_string(g) + "," + std::to_string(b) + "|" + std::to_string(wrapWidth) + "|" +
                      std::to_string(align) + "|";
    // Prefixes are inserted, not concatenated: GCC 12's -Wrestrict misreads `"i" + key` at -O3.
    if (look.italic) key.insert(0, 1, 'i');
    if (rim > 0) {
        std::string prefix = "o";
        for (int v : {rim, int(look.outlineR), int(look.outlineG), int(look.outlineB), int(look.outlineA)})
            prefix.append(std::to_string(v)).append(",");
        prefix.pop_back();
        key.insert(0, prefix);
    }
    key += text;
    if (auto it = entries_.find(key); it != entries_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.pos);
        return it->second.surface;
    }
    TTF_Font* font = Font(pixelSize, look.bold, look.italic);
    if (!font) return nullptr;
    // The fill wraps inside the rim, so its lines break where the rim's do.
    int fillWrap = wrapWidth > 0 ? std::max(1, wrapWidth - 2 * rim) : 0;
    SDL_Surface* argb = Render(font, text, SDL_Color{r, g, b, 255}, fillWrap, align);
    if (!argb) return nullptr;
    if (rim > 0) {
        TTF_Font* outlined = Font(pixelSize, look.bold, look.italic, rim);
        SDL_Surface* under =
            outlined ? Render(outlined, text, SDL_Color{look.outlineR, look.outlineG, look.outlineB, look.outlineA},
                              fillWrap > 0 ? fillWrap + 2 * rim : 0, align)
                     : nullptr;
        if (under) {
            // The outlined glyphs are 2 * rim larger: the fill goes centred over them.
            SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
            SDL_Rect at{(under->w - argb->w) / 2, (under->h - argb->h) / 2, argb->w, argb->h};
            SDL_BlitSurface(argb, nullptr, under, &at);
            SDL_FreeSurface(argb);
            argb = under;
        }
    }
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
    auto owned = std::make_shared<const OwnedSurface>(argb);
    size_t bytes = owned->Bytes();
    Trim(bytes);
    lru_.push_front(key);
    entries_[key] = Entry{owned, lru_.begin()};
    bytes_ += bytes;
    return owned;
}

void TextCache::Trim(size_t incoming) {
    for (auto it = lru_.end(); bytes_ + incoming > kBudget && it != lru_.begin();) {
        --it;
        auto victim = entries_.find(*it);
        // A text a display list still shows stays (its pixels are alive anyway, and it is drawn again on
        // the next frame).
        if (victim->second.surface.use_count() > 1) continue;
        bytes_ -= victim->second.surface->Bytes();
        entries_.erase(victim);
        it = lru_.erase(it);
    }
}

int TextCache::FloorSize(int ownSize) { return std::min(ownSize, std::max(16, (ownSize * 2 + 2) / 3)); }

int TextCache::WidestWord(const std::string& text, int pixelSize, bool bold, bool italic) {
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + (italic ? "i|" : "|") + text;
    if (auto it = widest_.find(key); it != widest_.end()) return it->second;
    TTF_Font* font = ttf_ ? Font(pixelSize, bold, italic) : nullptr;
    if (!font) return 0;
    if (widest_.size() > 4096) widest_.clear();
    int widest = 0;
    size_t start = 0;
    while (start < text.size()) {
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

std::shared_ptr<const OwnedSurface> TextCache::Fit(const std::string& text, int& pixelSize, int floor, bool bold,
                                                   uint8_t r, uint8_t g, uint8_t b, int w, int h, int align) {
    return Fit(text, pixelSize, floor, TextLook{bold}, r, g, b, w, h, align);
}

std::shared_ptr<const OwnedSurface> TextCache::Fit(const std::string& text, int& pixelSize, int floor,
                                                   const TextLook& look, uint8_t r, uint8_t g, uint8_t b, int w, int h,
                                                   int align) {
    auto surface = Get(text, pixelSize, look, r, g, b, w, align);
    if (w <= 0 || h <= 0) return surface;
    // A text on one line was not wrapped, so no word of it was broken: its words need no measuring. The rim
    // adds its width on both sides of every line and word.
    auto fits = [&] {
        if (surface->surface->w > w || surface->surface->h > h) return false;
        int rim = 2 * look.OutlineAt(pixelSize);
        TTF_Font* font = Font(pixelSize, look.bold, look.italic);
        return (font && surface->surface->h <= TTF_FontLineSkip(font) + rim) ||
               WidestWord(text, pixelSize, look.bold, look.italic) + rim <= w;
    };
    while (surface && pixelSize > floor && !fits()) {
        pixelSize = std::max(floor, std::min(pixelSize - 1, int(std::lround(float(pixelSize) * 0.92f))));
        surface = Get(text, pixelSize, look, r, g, b, w, align);
    }
    return surface;
}

}  // namespace zel::canvas
