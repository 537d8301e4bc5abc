#pragma once
// The software canvas shared by the headless and window renderers: a display list built each frame,
// compared with the last one, and only the changed rectangles redrawn onto a 1080x1920 ARGB8888 surface.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gui.h"
#include "engine/render/Renderer.h"

struct SDL_Surface;
// NOLINTNEXTLINE(bugprone-reserved-identifier): SDL_ttf's own name for its font type
typedef struct _TTF_Font TTF_Font;

namespace zel {

class Node;
struct SpriteData;

namespace canvas {

// An SDL surface owned by a cache and shared with the display lists that still show it.
struct OwnedSurface {
    SDL_Surface* surface = nullptr;
    explicit OwnedSurface(SDL_Surface* s) : surface(s) {}
    ~OwnedSurface();
    OwnedSurface(const OwnedSurface&) = delete;
    OwnedSurface& operator=(const OwnedSurface&) = delete;
    size_t Bytes() const;
};

inline IRect Intersect(const IRect& a, const IRect& b) {
    int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    int x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
    int y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
inline IRect Union(const IRect& a, const IRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    int x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
    int x1 = a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w;
    int y1 = a.y + a.h > b.y + b.h ? a.y + a.h : b.y + b.h;
    return {x0, y0, x1 - x0, y1 - y0};
}
inline int64_t Area(const IRect& r) { return r.Empty() ? 0 : int64_t(r.w) * r.h; }
inline constexpr IRect kCanvasRect{0, 0, kCanvasWidth, kCanvasHeight};

// One drawing step. Two items that compare equal put the same pixels in the same place.
struct DrawItem {
    enum class Kind : uint8_t { Blit, BlitScaled, Fill };
    Kind kind = Kind::Blit;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool overlay = false;  // a platform overlay: painted on screen, left out of captures
    SDL_Surface* src = nullptr;
    IRect dst;                         // where the whole source surface lands (stretched for BlitScaled)
    IRect bounds;                      // the canvas pixels this item can change (dst cut by its crop and the canvas)
    std::shared_ptr<const void> keep;  // holds `src` alive while a list refers to it

    bool operator==(const DrawItem& o) const {
        return kind == o.kind && overlay == o.overlay && r == o.r && g == o.g && b == o.b && a == o.a && src == o.src &&
               dst == o.dst && bounds == o.bounds;
    }
};

// Reads `rect` of an ARGB8888 surface into RGB; what lies outside the surface reads as black.
Status ReadSurface(const SDL_Surface* surface, IRect rect, RgbImage& out);

// Good-quality resampled (and mirrored) copies of sprites, cached by (path, size, mirror) within a budget.
class ScaledSprites {
public:
    // The copies' bytes count in the resources' budget too; unused copies go when it runs over.
    ScaledSprites(Resources& res, size_t budgetBytes);
    ~ScaledSprites();
    ScaledSprites(const ScaledSprites&) = delete;
    ScaledSprites& operator=(const ScaledSprites&) = delete;
    // The opaque part of `data` drawn at full size w x h; `offset` is where it sits inside that w x h box.
    std::shared_ptr<const OwnedSurface> Find(const std::string& path, int w, int h, bool flip, IRect& offset);
    std::shared_ptr<const OwnedSurface> Make(const std::string& path, const SpriteData& data, int w, int h, bool flip,
                                             IRect& offset);
    size_t Bytes() const { return bytes_; }
    void Clear();
    // Lets unused copies go, least recently used first (none a display list still holds), while the
    // resources' budget cannot take `incoming` more bytes or this cache is over its own.
    void Trim(size_t incoming);

private:
    Resources& res_;
    struct Entry {
        std::shared_ptr<const OwnedSurface> surface;
        IRect offset;
        std::list<std::string>::iterator pos;
    };
    size_t budget_;
    size_t bytes_ = 0;
    std::list<std::string> lru_;
    std::unordered_map<std::string, Entry> entries_;
};

// Where the opaque part of a sprite lands inside a w x h box (mirrored when `flip`).
IRect PlaceOpaque(const SpriteData& data, int w, int h, bool flip);
// A new ARGB8888 surface: `src` resampled to w x h (area average down, bilinear up), optionally mirrored.
SDL_Surface* Resample(const SDL_Surface* src, int w, int h, bool flip);

// How a text's letters are drawn besides their size and colour. `outlineRatio` is the rim's width per pixel
// of the drawn size (0: no rim), so a text made smaller to fit keeps the same look.
struct TextLook {
    bool bold = false;
    bool italic = false;
    float outlineRatio = 0;
    uint8_t outlineR = 0, outlineG = 0, outlineB = 0, outlineA = 0;
    // The rim's width in pixels at `pixelSize` (at least 1 when there is a rim at all).
    int OutlineAt(int pixelSize) const;
};

// Rendered texts, cached by (text, size, look, colour, wrap width, alignment).
class TextCache {
public:
    // The game's fonts come from the asset root's fonts/ folder when it has them (a browser build packs
    // them there), else from the system's DejaVu.
    explicit TextCache(std::string assetRoot = "");
    // The most the texts keep: a few screens' worth. A long session shows ever new texts (toasts, counts,
    // names), and those no screen shows any more go first.
    static constexpr size_t kBudget = 8u << 20;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    // align: 0 left, 1 centre, 2 right. Null when the text is empty or no font could be opened.
    std::shared_ptr<const OwnedSurface> Get(const std::string& text, int pixelSize, bool bold, uint8_t r, uint8_t g,
                                            uint8_t b, int wrapWidth, int align);
    // The same with italic letters and an outline: the outline pass drawn first, the fill blended over it,
    // so the text is 2 * the rim's width wider and taller. `wrapWidth` holds the rim too.
    std::shared_ptr<const OwnedSurface> Get(const std::string& text, int pixelSize, const TextLook& look, uint8_t r,
                                            uint8_t g, uint8_t b, int wrapWidth, int align);
    // The text wrapped to a box of w x h pixels, at the largest size from `pixelSize` down to `floor` at which
    // it fits: no longer than the box and no word wider than it (a word the wrap would have to break). At the
    // floor it is drawn even when it does not fit. `pixelSize` returns the size drawn. A box of no size
    // takes the text at its size, on one line.
    std::shared_ptr<const OwnedSurface> Fit(const std::string& text, int& pixelSize, int floor, bool bold, uint8_t r,
                                            uint8_t g, uint8_t b, int w, int h, int align);
    std::shared_ptr<const OwnedSurface> Fit(const std::string& text, int& pixelSize, int floor, const TextLook& look,
                                            uint8_t r, uint8_t g, uint8_t b, int w, int h, int align);
    // The width of the widest word of `text` at that size (0 when no font could be opened).
    int WidestWord(const std::string& text, int pixelSize, bool bold, bool italic = false);
    // The smallest size a text drawn at `ownSize` may be made to fit a language's longer words.
    static int FloorSize(int ownSize);
    void Clear();
    size_t Bytes() const { return bytes_; }
    // Lets unused texts go, least recently used first (none a display list still holds), until `incoming`
    // more bytes fit in kBudget.
    void Trim(size_t incoming);

private:
    // A font object per size, face, slant and rim width (setting a style or rim on a font drops its glyphs).
    TTF_Font* Font(int pixelSize, bool bold, bool italic = false, int outline = 0);
    bool ttf_ = false;
    bool warned_ = false;
    std::string assetRoot_;
    std::unordered_map<int, TTF_Font*> fonts_;  // key: ((size * 2 + bold) * 2 + italic) * 64 + outline
    size_t bytes_ = 0;
    std::list<std::string> lru_;
    struct Entry {
        std::shared_ptr<const OwnedSurface> surface;
        std::list<std::string>::iterator pos;
    };
    std::unordered_map<std::string, Entry> entries_;
    // WidestWord's answers: a text is fitted every frame it is shown, its words measured once.
    std::unordered_map<std::string, int> widest_;
};

// The elements draw themselves into it (a DrawSink): it lists what they emit and rasterises only that.
class CanvasRenderer : public Renderer, private DrawSink {
public:
    explicit CanvasRenderer(Resources& res);
    ~CanvasRenderer() override;
    bool Ok() const { return canvas_ != nullptr; }

    void Draw(World& world, const Gui& gui) override;
    Status Capture(IRect rect, RgbImage& out) override;
    Status CaptureNode(Node& node, Vec2 size, IRect into, const std::string& backdrop, RgbImage& out) override;
    Status SaveScreenshot(const std::string& file) override;
    void Invalidate() override;
    RenderStats Stats() const override { return stats_; }
    bool PreparingAhead() const override { return !toPrepare_.empty(); }
    bool Invalidated() const override { return !havePrevious_; }

    SDL_Surface* CanvasSurface() const { return canvas_; }
    // The part of the canvas changed since the last call (window backends upload only that): one
    // rectangle around it all, or the redrawn rectangles themselves. Either call takes both.
    IRect TakeChangedArea();
    std::vector<IRect> TakeChangedRegions();
    const std::vector<DrawItem>& DisplayList() const { return items_; }

protected:
    Resources& res_;

private:
    // Display list building (DisplayList.cpp): each active node's drawing components, in tree order, emit
    // into the renderer as a DrawSink.
    void Build(World& world, const Gui& gui);
    // Nothing drawn changed since the last listing (engine/scene/Look.h): the same list would come out.
    bool Unchanged(const World& world, const Gui& gui) const;
    // Every 24th frame, lets go of what the last listings no longer drew.
    void ForgetUnused();
    void AddNode(Node* node, float parentAlpha);
    void AddGui(const Gui& gui);
    std::shared_ptr<const SpriteData> Picture(const void* owner, const std::string& path) override;
    void DrawSprite(const SpriteRun& run) override;
    void DrawRect(IRect rect, Color fill) override;
    TextPlaced DrawText(const TextRun& run) override;
    void ClipTo(IRect rect) override;
    void Prepare(const void* owner, const std::string& path, IRect full, bool flip) override;
    // Makes the scaled copy of the first picture waiting to be made ready ahead.
    void PrepareNext();
    Resources& Res() override { return res_; }
    // A sprite stretched into `full` (its whole picture, transparent borders included), cut to `crop`.
    // `owner` identifies the thing drawing it, so a size that changes every frame is not resampled each time.
    void AddSprite(const std::string& path, const std::shared_ptr<const SpriteData>& data, IRect full, bool flip,
                   Color tint, IRect crop, const void* owner);
    void AddFill(IRect rect, Color color);
    // Returns where the text went and at which size (nothing when not drawn).
    TextPlaced AddTextBox(const std::string& text, int pixelSize, const TextLook& look, Color color, IRect box,
                          int align);

    // Drawing (SoftwareRenderer.cpp).
    void Damage(std::vector<IRect>& out) const;
    void Redraw(const IRect& region);
    // Paints `items` (without the overlays unless asked) into `region` of `target`, background first.
    static void Paint(SDL_Surface* target, const std::vector<DrawItem>& items, const IRect& region, bool overlays);
    // The canvas's pixels in `rect`, as they are.
    Status ReadCanvas(IRect rect, RgbImage& out) const;

    SDL_Surface* canvas_ = nullptr;
    ScaledSprites scaled_;
    TextCache text_;
    std::vector<DrawItem> items_, previous_;
    bool havePrevious_ = false;
    RenderStats stats_;
    IRect changed_;
    std::vector<IRect> changedRegions_;
    int64_t frame_ = 0;         // listings made
    int64_t draws_ = 0;         // frames drawn, listed or found unchanged
    IRect clip_ = kCanvasRect;  // the masks around the node being listed
    bool overlay_ = false;      // the interface items being listed are platform overlays
    bool offscreen_ = false;    // listing a picture of one node (CaptureNode): no size histories
    // What the renderer remembers of each thing it draws (an image, a slider's part, an interface item),
    // so a frame that draws it as before looks nothing up by path and builds no cache key.
    struct Memo {
        // The size drawn at on frame `frame`; `animating` while it changed (no scaled copy then).
        int w = 0, h = 0;
        int64_t frame = -1;  // none yet (frames count from 1)
        bool animating = false;
        int64_t used = 0;  // the last frame that listed it
        // The picture its path named when last resolved.
        std::string path;
        std::shared_ptr<const SpriteData> data;
        // Its shape alone, once it is drawn only through a scaled copy (data is then let go).
        std::shared_ptr<const SpriteData> stub;
        // The scaled copy last drawn for it, of which picture, size and mirroring.
        const SpriteData* copyOf = nullptr;
        int copyW = 0, copyH = 0;
        bool copyFlip = false;
        IRect offset;
        std::shared_ptr<const OwnedSurface> copy;
        // The picture it is likely to draw next (DrawSink::Prepare), at which size and mirroring, and its
        // copy made ahead with the shape it is of (held here until drawn or no longer coming). `comingDone`
        // once the attempt was made (a picture that cannot be had is not tried every frame).
        std::string comingPath;
        int comingW = 0, comingH = 0;
        bool comingFlip = false;
        bool comingDone = false;
        std::shared_ptr<const SpriteData> comingStub;
        std::shared_ptr<const OwnedSurface> comingCopy;
        IRect comingOffset;
    };
    // The decoded picture `path` names, for `owner` (null owner: looked up every time).
    std::shared_ptr<const SpriteData> Resolve(const void* owner, const std::string& path);
    // What the last listing was made from, for Unchanged; `settled_` unless a listing of the same things
    // could come out otherwise (a size animated until now is drawn at rest with its filtered copy). A
    // picture that arrives later (a browser's pack) comes with a whole redraw (Invalidate).
    struct Listed {
        int64_t serial = -1;
        unsigned language = 0;
        int textSize = 0;
        const void* held = nullptr;
        std::vector<Gui::Item> gui;
    } listed_;
    bool settled_ = false;
    // A second build within one game frame (a whole redraw asked for at once) draws as the first did.
    bool rebuild_ = false;
    double lastBuildTime_ = -1;
    std::unordered_map<const void*, Memo> memo_;
    // The things whose coming picture waits to be made ready, as this frame's listing found them.
    std::vector<const void*> toPrepare_;
};

}  // namespace canvas
}  // namespace zel
