// The retained software canvas: compare this frame's display list with the last one and redraw only the
// rectangles where they differ. Also the headless renderer, which is this canvas with no window.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <string_view>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/render/Gui.h"
#include "engine/backends/sdl/Canvas.h"
#include "engine/backends/sdl/ScaledBlit.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace zel::canvas {

namespace {
// Debug builds check every frame found unchanged against a listing made anyway (CanvasRenderer::Draw).
#ifdef NDEBUG
constexpr bool kCheckUnchanged = false;
#else
constexpr bool kCheckUnchanged = true;
#endif

// The colour behind everything (and the letterbox bars around the canvas in a window).
constexpr uint32_t kBackground = 0xFF000000u;
// Above this share of the canvas, one whole redraw beats many clipped passes.
constexpr int64_t kFullRedrawArea = int64_t(kCanvasWidth) * kCanvasHeight * 55 / 100;
// At most this many pieces are redrawn in a frame; more (a shower of sparkles) are joined into clusters.
constexpr size_t kMaxRegions = 48;
// Changed middles of two display lists up to this many item pairs are matched up item by item.
constexpr size_t kMaxDiffCells = 512u * 512u;
// Cached pre-scaled copies of sprites.
constexpr size_t kScaledBudget = 160u << 20;

// Adds `r` to `out`, joining it with every rectangle whose union with it costs no more than drawing both
// (two that overlap are otherwise drawn each: a pixel drawn twice comes out the same). When `out` holds
// as many pieces as a frame draws, `r` joins the one it grows least instead.
void AddRegion(std::vector<IRect>& out, IRect r) {
    for (;;) {
        bool joined = false;
        for (size_t k = 0; k < out.size(); ++k) {
            const IRect u = Union(out[k], r);
            if (Area(u) <= Area(out[k]) + Area(r)) {
                r = u;
                out.erase(out.begin() + long(k));
                joined = true;
                break;
            }
        }
        if (joined) continue;
        if (out.size() < kMaxRegions) {
            out.push_back(r);
            return;
        }
        size_t best = 0;
        int64_t growth = std::numeric_limits<int64_t>::max();
        for (size_t k = 0; k < out.size(); ++k) {
            const int64_t g = Area(Union(out[k], r)) - Area(out[k]);
            if (g < growth) growth = g, best = k;
        }
        r = Union(out[best], r);
        out.erase(out.begin() + long(best));
    }
}

// The changed rectangles as at most kMaxRegions pieces to redraw: a shower of sparkles across a wide
// panel redraws the sparkles' neighbourhoods, not the whole box around all of them.
void Merge(std::vector<IRect>& rects) {
    std::vector<IRect> out;
    out.reserve(std::min(rects.size(), kMaxRegions));
    for (const IRect& r : rects)
        if (!r.Empty()) AddRegion(out, r);
    rects.swap(out);
}

#if defined(__wasm_simd128__)
// The browser build's SDL blends with plain C (its SIMD blitters are for x86 and ARM only): where a sprite
// is drawn with its own alpha and no tint, the canvas does the same sums itself, four pixels at a time.
// These are SDL's BlitRGBtoRGBPixelAlpha sums exactly (red and blue together, green alone, opaque and
// clear pixels special), so the pixels are the ones SDL's blit gives there, bit for bit.
inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
    const uint32_t alpha = s >> 24;
    if (alpha == 0) return d;
    if (alpha == 255) return s;
    uint32_t dalpha = d >> 24;
    const uint32_t s1 = s & 0xff00ff;
    uint32_t d1 = d & 0xff00ff;
    d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
    s &= 0xff00;
    d &= 0xff00;
    d = (d + ((s - d) * alpha >> 8)) & 0xff00;
    dalpha = alpha + (dalpha * (alpha ^ 0xFF) >> 8);
    return d1 | d | (dalpha << 24);
}

void BlendRow(const uint32_t* src, uint32_t* dst, int n) {
    const v128_t rb = wasm_u32x4_splat(0xff00ffu), gm = wasm_u32x4_splat(0xff00u), ff = wasm_u32x4_splat(0xffu);
    const v128_t zero = wasm_u32x4_splat(0);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const v128_t s = wasm_v128_load(src + i);
        const v128_t alpha = wasm_u32x4_shr(s, 24);
        const v128_t opaque = wasm_i32x4_eq(alpha, ff), clear = wasm_i32x4_eq(alpha, zero);
        if (wasm_i32x4_all_true(opaque)) {
            wasm_v128_store(dst + i, s);
            continue;
        }
        if (wasm_i32x4_all_true(clear)) continue;
        const v128_t d = wasm_v128_load(dst + i);
        const v128_t s1 = wasm_v128_and(s, rb), d1 = wasm_v128_and(d, rb);
        const v128_t r1 =
            wasm_v128_and(wasm_i32x4_add(d1, wasm_u32x4_shr(wasm_i32x4_mul(wasm_i32x4_sub(s1, d1), alpha), 8)), rb);
        const v128_t s2 = wasm_v128_and(s, gm), d2 = wasm_v128_and(d, gm);
        const v128_t r2 =
            wasm_v128_and(wasm_i32x4_add(d2, wasm_u32x4_shr(wasm_i32x4_mul(wasm_i32x4_sub(s2, d2), alpha), 8)), gm);
        const v128_t da = wasm_u32x4_shr(d, 24);
        const v128_t ra = wasm_i32x4_add(alpha, wasm_u32x4_shr(wasm_i32x4_mul(da, wasm_v128_xor(alpha, ff)), 8));
        v128_t out = wasm_v128_or(wasm_v128_or(r1, r2), wasm_i32x4_shl(ra, 24));
        out = wasm_v128_bitselect(s, out, opaque);
        out = wasm_v128_bitselect(d, out, clear);
        wasm_v128_store(dst + i, out);
    }
    for (; i < n; ++i) dst[i] = BlendPixel(src[i], dst[i]);
}

// x / 255 for 0 <= x <= 255 * 255 + 127, four lanes at a time: (x + 1 + (x >> 8)) >> 8 gives the same.
inline v128_t Div255(v128_t x) {
    return wasm_u32x4_shr(wasm_i32x4_add(wasm_i32x4_add(x, wasm_u32x4_splat(1)), wasm_u32x4_shr(x, 8)), 8);
}

// A tinted or faded sprite blended over the canvas: SDL's generated ARGB8888 blit with colour and alpha
// modulation and blending (SDL_Blit_ARGB8888_ARGB8888_Modulate_Blend), its sums exactly. A modulation of
// 255 and the premultiplication of an opaque pixel leave a channel as it is (x * 255 / 255 is x), so the
// sums need no branch on SDL's flags.
void ModulateBlendRow(const uint32_t* src, uint32_t* dst, int n, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    const v128_t ff = wasm_u32x4_splat(0xffu);
    const v128_t vr = wasm_u32x4_splat(mr), vg = wasm_u32x4_splat(mg), vb = wasm_u32x4_splat(mb),
                 va = wasm_u32x4_splat(ma);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const v128_t s = wasm_v128_load(src + i), d = wasm_v128_load(dst + i);
        const v128_t sa = Div255(wasm_i32x4_mul(wasm_u32x4_shr(s, 24), va));
        const v128_t na = wasm_i32x4_sub(ff, sa);
        auto channel = [&](int shift, v128_t mod) {
            const v128_t sc = wasm_v128_and(wasm_u32x4_shr(s, uint32_t(shift)), ff);
            const v128_t dc = wasm_v128_and(wasm_u32x4_shr(d, uint32_t(shift)), ff);
            const v128_t pre = Div255(wasm_i32x4_mul(Div255(wasm_i32x4_mul(sc, mod)), sa));
            return wasm_i32x4_shl(wasm_i32x4_add(pre, Div255(wasm_i32x4_mul(na, dc))), uint32_t(shift));
        };
        const v128_t outA = wasm_i32x4_add(sa, Div255(wasm_i32x4_mul(na, wasm_u32x4_shr(d, 24))));
        wasm_v128_store(dst + i, wasm_v128_or(wasm_v128_or(wasm_i32x4_shl(outA, 24), channel(16, vr)),
                                              wasm_v128_or(channel(8, vg), channel(0, vb))));
    }
    for (; i < n; ++i) dst[i] = ModulateBlendPixel(src[i], dst[i], mr, mg, mb, ma);
}

// `src` blended at `at` (its top-left corner) into `target` within `clip`, when SDL would take its
// per-pixel alpha blit or its modulated blend for it (ARGB8888 both, blended, no colour key, no run-length
// coding): false leaves it to SDL.
bool BlendBlit(SDL_Surface* src, SDL_Surface* target, const SDL_Rect& at, const SDL_Rect& clip, const DrawItem& item) {
    if (!SdlBlendsPerPixel(src, target)) return false;
    const bool plain = item.r == 255 && item.g == 255 && item.b == 255 && item.a == 255;
    const IRect area = Intersect(Intersect(IRect{at.x, at.y, src->w, src->h}, IRect{clip.x, clip.y, clip.w, clip.h}),
                                 IRect{0, 0, target->w, target->h});
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                             size_t(y - at.y) * size_t(src->pitch)) +
                           (area.x - at.x);
        auto* to =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + size_t(y) * size_t(target->pitch)) +
            area.x;
        if (plain) BlendRow(from, to, area.w);
        else
            ModulateBlendRow(from, to, area.w, item.r, item.g, item.b, item.a);
    }
    return true;
}

// SDL_FillRect of a 32-bit surface, as wide stores (SDL's own is a loop of single words there).
void FillWords(SDL_Surface* target, const SDL_Rect& r, uint32_t color) {
    if (target->format->BytesPerPixel != 4 || SDL_MUSTLOCK(target)) {
        SDL_FillRect(target, &r, color);
        return;
    }
    const SDL_Rect& c = target->clip_rect;
    const IRect area = Intersect(IRect{r.x, r.y, r.w, r.h}, IRect{c.x, c.y, c.w, c.h});
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + size_t(y) * size_t(target->pitch)) +
            area.x;
        std::fill(row, row + area.w, color);
    }
}

// BlendFill's sums four pixels at a time: x / 255 is (x + 1 + (x >> 8)) >> 8 for every x these sums reach
// (up to 255 * 255 + 127).
void BlendFillRow(uint32_t* row, int n, uint32_t sr, uint32_t sg, uint32_t sb, uint32_t na) {
    const v128_t vr = wasm_u32x4_splat(sr + 127), vg = wasm_u32x4_splat(sg + 127), vb = wasm_u32x4_splat(sb + 127);
    const v128_t vna = wasm_u32x4_splat(na), ff = wasm_u32x4_splat(0xffu);
    const v128_t opaque = wasm_u32x4_splat(0xFF000000u);
    auto div255 = [](v128_t x) { return Div255(x); };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const v128_t d = wasm_v128_load(row + i);
        const v128_t dr = wasm_v128_and(wasm_u32x4_shr(d, 16), ff);
        const v128_t dg = wasm_v128_and(wasm_u32x4_shr(d, 8), ff);
        const v128_t db = wasm_v128_and(d, ff);
        const v128_t r = div255(wasm_i32x4_add(vr, wasm_i32x4_mul(dr, vna)));
        const v128_t g = div255(wasm_i32x4_add(vg, wasm_i32x4_mul(dg, vna)));
        const v128_t b = div255(wasm_i32x4_add(vb, wasm_i32x4_mul(db, vna)));
        wasm_v128_store(
            row + i, wasm_v128_or(wasm_v128_or(opaque, wasm_i32x4_shl(r, 16)), wasm_v128_or(wasm_i32x4_shl(g, 8), b)));
    }
    for (; i < n; ++i) {
        const uint32_t d = row[i];
        const uint32_t dr = (sr + ((d >> 16) & 0xff) * na + 127) / 255;
        const uint32_t dg = (sg + ((d >> 8) & 0xff) * na + 127) / 255;
        const uint32_t db = (sb + (d & 0xff) * na + 127) / 255;
        row[i] = 0xFF000000u | (dr << 16) | (dg << 8) | db;
    }
}
#endif

// A translucent fill blended over the canvas (SDL_FillRect only replaces pixels).
void BlendFill(SDL_Surface* canvas, const IRect& r, const DrawItem& item) {
    const uint32_t a = item.a, na = 255 - item.a;
    const uint32_t sr = item.r * a, sg = item.g * a, sb = item.b * a;
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas->pixels) + size_t(y) * canvas->pitch);
#if defined(__wasm_simd128__)
        BlendFillRow(row + r.x, r.w, sr, sg, sb, na);
        continue;
#endif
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

CanvasRenderer::CanvasRenderer(Resources& res) : res_(res), scaled_(res, kScaledBudget), text_(res.Root()) {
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
#if defined(__wasm_simd128__)
    // One row of a stretched sprite's source pixels, gathered for blending.
    static thread_local std::vector<uint32_t> scaledRow;
    FillWords(target, clip, kBackground);
#else
    SDL_FillRect(target, &clip, kBackground);
#endif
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
#if defined(__wasm_simd128__)
                if (item.kind == DrawItem::Kind::Blit && BlendBlit(item.src, target, dst, itemClip, item)) break;
                if (item.kind == DrawItem::Kind::BlitScaled &&
                    ScaledBlendBlit(item.src, target, dst, scaledRow, [&](const uint32_t* from, uint32_t* to, int n) {
                        ModulateBlendRow(from, to, n, item.r, item.g, item.b, item.a);
                    }))
                    break;
#endif
                if (item.kind == DrawItem::Kind::Blit) SDL_BlitSurface(item.src, nullptr, target, &dst);
                else
                    SDL_BlitScaled(item.src, nullptr, target, &dst);
                break;
            case DrawItem::Kind::Fill:
                if (item.a == 255) {
#if defined(__wasm_simd128__)
                    FillWords(target, itemClip, SDL_MapRGB(target->format, item.r, item.g, item.b));
#else
                    SDL_FillRect(target, &itemClip, SDL_MapRGB(target->format, item.r, item.g, item.b));
#endif
                } else
                    BlendFill(target, r, item);
                break;
        }
    }
    SDL_SetClipRect(target, nullptr);
}

void CanvasRenderer::Draw(World& world, const Gui& gui) {
    if (!canvas_) return;
    ForgetUnused();
    const bool unchanged = Unchanged(world, gui);
    if (unchanged) {
        ++stats_.framesUnchanged;
        stats_.pixelsDrawn = 0;
        if (!kCheckUnchanged) {
            // A frame with nothing to draw has a moment for a picture that is likely to be shown soon.
            PrepareNext();
            return;
        }
    }
    previous_.swap(items_);
    Build(world, gui);
    // Debug builds list the frame anyway and hold the two lists side by side: a drawn field changed
    // without being counted shows here, not as a screen that fails to update in a release build.
    if (unchanged)
        ZEL_ASSERT(items_ == previous_,
                   "a frame with nothing counted as changed drew otherwise: a drawn field "
                   "was changed without Appearance::Changed (engine/scene/Look.h)");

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
    // A frame with nothing to draw has a moment for a picture that is likely to be shown soon.
    if (regions.empty()) PrepareNext();
    // The old list has served its comparison; let go of surfaces only it still held.
    previous_.clear();
}

Status CanvasRenderer::ReadCanvas(IRect rect, RgbImage& out) const {
    if (!canvas_) return Error{"the drawing canvas could not be made", ""};
    return ReadSurface(canvas_, rect, out);
}

Status ReadSurface(const SDL_Surface* surface, IRect rect, RgbImage& out) {
    if (!surface) return Error{"there is no surface to read", ""};
    if (rect.Empty()) return Error{"the rectangle to read is empty", ""};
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
    return {};
}

Status CanvasRenderer::Capture(IRect rect, RgbImage& out) {
    if (!canvas_) return Error{"the drawing canvas could not be made", ""};
    if (rect.Empty()) return Error{"the rectangle to read is empty", ""};
    // Where overlays lie, the game's own pixels are painted for the read and the screen put back after.
    IRect under;
    for (const DrawItem& item : items_)
        if (item.overlay) under = Union(under, item.bounds);
    under = Intersect(under, Intersect(rect, kCanvasRect));
    if (under.Empty()) return ReadCanvas(rect, out);
    SDL_Surface* keep = SDL_CreateRGBSurfaceWithFormat(0, under.w, under.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!keep) {
        const std::string why = std::string("cannot capture the game without its overlays: ") + SDL_GetError();
        Log::Error(why);
        return Error{why, ""};
    }
    SDL_Rect area = ToSdl(under);
    SDL_BlitSurface(canvas_, &area, keep, nullptr);
    Paint(canvas_, items_, under, false);
    Status read = ReadCanvas(rect, out);
    SDL_SetSurfaceBlendMode(keep, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(keep, nullptr, canvas_, &area);
    SDL_FreeSurface(keep);
    return read;
}

// Screenshots saved as JPEG (the page's launch pictures): fine enough that the game's own first frame,
// drawn over one, does not visibly change it.
constexpr int kScreenshotJpegQuality = 90;

Status CanvasRenderer::SaveScreenshot(const std::string& file) {
    auto refuse = [&file](const std::string& why) {
        Log::Error("cannot save screenshot " + file + ": " + why);
        return Status(Error{why, file});
    };
    RgbImage img;
    if (!ReadCanvas(kCanvasRect, img)) return refuse("no canvas");
    // The name says the format: ".jpg"/".jpeg" (any case) a JPEG, everything else a PNG.
    auto ext = std::filesystem::path(file).extension().string();
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto bytes = (ext == ".jpg" || ext == ".jpeg") ? EncodeJpeg(img, kScreenshotJpegQuality) : EncodePng(img);
    if (!bytes) return refuse(bytes.error().text);
    auto result =
        storage::AtomicWrite(file, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!result) return refuse(result.error().text);
    return {};
}

}  // namespace zel::canvas

namespace zel {

std::unique_ptr<Renderer> MakeSoftwareRenderer(Resources& res) {
    auto renderer = std::make_unique<canvas::CanvasRenderer>(res);
    if (!renderer->Ok()) return nullptr;
    return renderer;
}

}  // namespace zel
