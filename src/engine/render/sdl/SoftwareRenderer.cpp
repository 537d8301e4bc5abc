// The retained software canvas: compare this frame's display list with the last one and redraw only the
// rectangles where they differ. Also the headless renderer, which is this canvas with no window.
#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Gui.h"
#include "engine/render/sdl/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"

namespace zel::canvas {

namespace {
// The colour behind everything (and the letterbox bars around the canvas in a window).
constexpr uint32_t kBackground = 0xFF000000u;
// Above this share of the canvas, one whole redraw beats many clipped passes.
constexpr int64_t kFullRedrawArea = int64_t(kCanvasWidth) * kCanvasHeight * 55 / 100;
// More changed pieces than this (a shower of sparkles) are drawn as one covering rectangle.
constexpr size_t kMaxRegions = 48;
// Changed middles of two display lists up to this many item pairs are matched up item by item.
constexpr size_t kMaxDiffCells = 512u * 512u;
// Cached pre-scaled copies of sprites.
constexpr size_t kScaledBudget = 160u << 20;

bool Touches(const IRect& a, const IRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Merges rectangles that overlap or touch, or whose union costs no more than drawing both.
void Merge(std::vector<IRect>& rects) {
    std::erase_if(rects, [](const IRect& r) { return r.Empty(); });
    if (rects.size() > kMaxRegions) {
        IRect all;
        for (auto& r : rects) all = Union(all, r);
        rects.assign(1, all);
        return;
    }
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                IRect u = Union(rects[i], rects[j]);
                if (Touches(rects[i], rects[j]) || Area(u) <= Area(rects[i]) + Area(rects[j])) {
                    rects[i] = u;
                    rects.erase(rects.begin() + long(j));
                    merged = true;
                    break;
                }
            }
    }
}

// A translucent fill blended over the canvas (SDL_FillRect only replaces pixels).
void BlendFill(SDL_Surface* canvas, const IRect& r, const DrawItem& item) {
    const uint32_t a = item.a, na = 255 - item.a;
    const uint32_t sr = item.r * a, sg = item.g * a, sb = item.b * a;
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas->pixels) + size_t(y) * canvas->pitch);
        for (int x = r.x; x < r.x + r.w; ++x) {
            uint32_t d = row[x];
            uint32_t dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff;
            dr = (sr + dr * na + 127) / 255;
            dg = (sg + dg * na + 127) / 255;
            db = (sb + db * na + 127) / 255;
            row[x] = 0xFF000000u | (dr << 16) | (dg << 8) | db;
        }
    }
}

SDL_Rect ToSdl(const IRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }
}  // namespace

CanvasRenderer::CanvasRenderer(Resources& res) : res_(res), scaled_(kScaledBudget), text_(res.Root()) {
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas_) {
        Log::Error(std::string("cannot create the drawing canvas: ") + SDL_GetError());
        return;
    }
    SDL_SetSurfaceBlendMode(canvas_, SDL_BLENDMODE_NONE);
    SDL_FillRect(canvas_, nullptr, kBackground);
}

CanvasRenderer::~CanvasRenderer() {
    // The lists hold cached surfaces; drop them before the canvas and the caches go.
    items_.clear();
    previous_.clear();
    if (canvas_) SDL_FreeSurface(canvas_);
}

void CanvasRenderer::Invalidate() { havePrevious_ = false; }

IRect CanvasRenderer::TakeChangedArea() {
    IRect r = changed_;
    changed_ = {};
    changedRegions_.clear();
    return r;
}

std::vector<IRect> CanvasRenderer::TakeChangedRegions() {
    std::vector<IRect> out;
    out.swap(changedRegions_);
    // Frames drawn since the last call may overlap one another.
    if (out.size() > 1) Merge(out);
    changed_ = {};
    return out;
}

void CanvasRenderer::Damage(std::vector<IRect>& out) const {
    const auto& was = previous_;
    const auto& now = items_;
    // The common head and tail of the two lists put the same pixels in the same order.
    size_t head = 0, n = std::min(was.size(), now.size());
    while (head < n && was[head] == now[head]) ++head;
    size_t tail = 0;
    while (tail < n - head && was[was.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
    const size_t wn = was.size() - head - tail, nn = now.size() - head - tail;
    if (wn > 0 && nn > 0 && wn * nn <= kMaxDiffCells) {
        // Items that stay, in the same order, paint the same pixels wherever nothing came or went over
        // them: only the items outside a longest common run of the two middles need redrawing. (A layer
        // switched on deep in a character otherwise repaints everything listed after it.)
        std::vector<uint16_t> len((wn + 1) * (nn + 1), 0);
        auto at = [&](size_t i, size_t j) -> uint16_t& { return len[i * (nn + 1) + j]; };
        for (size_t i = wn; i-- > 0;)
            for (size_t j = nn; j-- > 0;)
                at(i, j) = was[head + i] == now[head + j] ? uint16_t(at(i + 1, j + 1) + 1)
                                                          : std::max(at(i + 1, j), at(i, j + 1));
        size_t i = 0, j = 0;
        while (i < wn && j < nn) {
            if (was[head + i] == now[head + j]) {
                ++i, ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                out.push_back(was[head + i++].bounds);
            } else {
                out.push_back(now[head + j++].bounds);
            }
        }
        for (; i < wn; ++i) out.push_back(was[head + i].bounds);
        for (; j < nn; ++j) out.push_back(now[head + j].bounds);
    } else if (wn == nn) {
        // Same length: an item changed in place (a colour, a sprite, a position).
        for (size_t k = head; k < head + wn; ++k)
            if (!(was[k] == now[k])) {
                out.push_back(was[k].bounds);
                out.push_back(now[k].bounds);
            }
    } else {
        // Too many to match up: everything between the common head and tail changed.
        for (size_t k = head; k < was.size() - tail; ++k) out.push_back(was[k].bounds);
        for (size_t k = head; k < now.size() - tail; ++k) out.push_back(now[k].bounds);
    }
    Merge(out);
}

void CanvasRenderer::Redraw(const IRect& region) { Paint(canvas_, items_, region, true); }

void CanvasRenderer::Paint(SDL_Surface* target, const std::vector<DrawItem>& items, const IRect& region,
                           bool overlays) {
    SDL_Rect clip = ToSdl(region);
    SDL_SetClipRect(target, &clip);
    SDL_FillRect(target, &clip, kBackground);
    for (const DrawItem& item : items) {
        if (item.overlay && !overlays) continue;
        IRect r = Intersect(item.bounds, region);
        if (r.Empty()) continue;
        SDL_Rect itemClip = ToSdl(r);
        SDL_SetClipRect(target, &itemClip);
        SDL_Rect dst = ToSdl(item.dst);
        switch (item.kind) {
            case DrawItem::Kind::Blit:
            case DrawItem::Kind::BlitScaled:
                SDL_SetSurfaceColorMod(item.src, item.r, item.g, item.b);
                SDL_SetSurfaceAlphaMod(item.src, item.a);
                if (item.kind == DrawItem::Kind::Blit) SDL_BlitSurface(item.src, nullptr, target, &dst);
                else
                    SDL_BlitScaled(item.src, nullptr, target, &dst);
                break;
            case DrawItem::Kind::Fill:
                if (item.a == 255) SDL_FillRect(target, &itemClip, SDL_MapRGB(target->format, item.r, item.g, item.b));
                else
                    BlendFill(target, r, item);
                break;
        }
    }
    SDL_SetClipRect(target, nullptr);
}

void CanvasRenderer::Draw(World& world, const Gui& gui) {
    if (!canvas_) return;
    previous_.swap(items_);
    Build(world, gui);

    std::vector<IRect> regions;
    bool full = !havePrevious_;
    if (!full) {
        Damage(regions);
        // Pixels an overlay changed without changing what it lists (see Gui::Damage).
        for (const IRect& r : gui.Damaged()) regions.push_back(Intersect(r, kCanvasRect));
        Merge(regions);
        int64_t area = 0;
        for (auto& r : regions) area += Area(r);
        full = area > kFullRedrawArea;
    }
    if (full) regions.assign(1, kCanvasRect);
    havePrevious_ = true;

    int64_t pixels = 0;
    for (const IRect& r : regions) {
        Redraw(r);
        pixels += Area(r);
        changed_ = Union(changed_, r);
        changedRegions_.push_back(r);
    }
    stats_.pixelsDrawn = pixels;
    if (!regions.empty()) ++stats_.framesDrawn;
    if (full) ++stats_.fullRedraws;
    // The old list has served its comparison; let go of surfaces only it still held.
    previous_.clear();
}

bool CanvasRenderer::ReadCanvas(IRect rect, RgbImage& out) const {
    if (!canvas_) return false;
    return ReadSurface(canvas_, rect, out);
}

bool ReadSurface(const SDL_Surface* surface, IRect rect, RgbImage& out) {
    if (!surface || rect.Empty()) return false;
    out.width = rect.w;
    out.height = rect.h;
    out.pixels.assign(size_t(rect.w) * size_t(rect.h) * 3, 0);
    // Whatever lies outside the canvas reads as black.
    IRect in = Intersect(rect, IRect{0, 0, surface->w, surface->h});
    for (int y = in.y; y < in.y + in.h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                      size_t(y) * surface->pitch);
        uint8_t* o = out.pixels.data() + (size_t(y - rect.y) * size_t(rect.w) + size_t(in.x - rect.x)) * 3;
        for (int x = in.x; x < in.x + in.w; ++x) {
            uint32_t p = row[x];
            *o++ = uint8_t(p >> 16);
            *o++ = uint8_t(p >> 8);
            *o++ = uint8_t(p);
        }
    }
    return true;
}

bool CanvasRenderer::Capture(IRect rect, RgbImage& out) {
    if (!canvas_ || rect.Empty()) return false;
    // Where overlays lie, the game's own pixels are painted for the read and the screen put back after.
    IRect under;
    for (const DrawItem& item : items_)
        if (item.overlay) under = Union(under, item.bounds);
    under = Intersect(under, Intersect(rect, kCanvasRect));
    if (under.Empty()) return ReadCanvas(rect, out);
    SDL_Surface* keep = SDL_CreateRGBSurfaceWithFormat(0, under.w, under.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!keep) {
        Log::Error(std::string("cannot capture the game without its overlays: ") + SDL_GetError());
        return false;
    }
    SDL_Rect area = ToSdl(under);
    SDL_BlitSurface(canvas_, &area, keep, nullptr);
    Paint(canvas_, items_, under, false);
    bool ok = ReadCanvas(rect, out);
    SDL_SetSurfaceBlendMode(keep, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(keep, nullptr, canvas_, &area);
    SDL_FreeSurface(keep);
    return ok;
}

bool CanvasRenderer::SaveScreenshot(const std::string& file) {
    RgbImage img;
    if (!ReadCanvas(kCanvasRect, img)) {
        Log::Error("cannot save screenshot " + file + ": no canvas");
        return false;
    }
    auto png = EncodePng(img);
    if (!png) {
        Log::Error("cannot save screenshot " + file + ": " + png.error().text);
        return false;
    }
    auto result = storage::AtomicWrite(file, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()));
    if (!result) {
        Log::Error("cannot save screenshot " + file + ": " + result.error().text);
        return false;
    }
    return true;
}

}  // namespace zel::canvas

namespace zel {

std::unique_ptr<Renderer> MakeSoftwareRenderer(Resources& res) {
    auto renderer = std::make_unique<canvas::CanvasRenderer>(res);
    if (!renderer->Ok()) return nullptr;
    return renderer;
}

}  // namespace zel
