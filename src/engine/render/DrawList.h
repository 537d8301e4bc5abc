#pragma once
// What an element hands the renderer to draw: pictures, filled rectangles and text runs, in canvas pixels
// with a top-left origin, written into a sink in drawing order. Each element draws itself from these
// (Component::Emit), so the renderer only rasterises them and a new element needs nothing of it.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Types.h"

namespace zel {

class Resources;
struct SpriteData;

// The byte a colour channel or alpha in 0..1 is drawn with (an alpha whose byte is 0 draws nothing).
inline uint8_t ColorByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): v is in 0..1 here, so adding a half rounds
    return uint8_t(v * 255.0f + 0.5f);
}

// A canvas coordinate or size rounded to the nearest pixel.
inline int RoundPixel(float v) { return int(std::lround(v)); }

// Where an element's drawing goes among the other elements of its node, lower first (equal: in component
// order). What changes how the rest of the node draws (a clip, a shade) comes before anything is drawn.
struct DrawStage {
    static constexpr int kNone = -1;  // draws nothing: left out of the listing
    static constexpr int kState = 0;
    static constexpr int kPicture = 100;
    static constexpr int kControl = 200;
    static constexpr int kLabel = 300;
    static constexpr int kEffect = 400;
};

// A picture stretched into `full` (the whole picture, transparent borders included), mirrored when `flip`,
// tinted (alpha included) and cut to `crop`.
struct SpriteRun {
    const std::string& path;
    // As DrawSink::Picture resolved `path`; nothing is drawn when it is null or not drawable.
    std::shared_ptr<const SpriteData> picture;
    IRect full;
    bool flip = false;
    Color tint{};
    IRect crop{0, 0, kCanvasWidth, kCanvasHeight};
    // What draws it, the same object on every frame (null: nothing remembered), so that a size which
    // changes every frame is not resampled each time and an unchanged one finds its copy at once.
    const void* owner = nullptr;
};

// A text in the game's font: wrapped into `box` and made smaller, down to a floor, until it fits, aligned
// in it (0 left, 1 centre, 2 right) and centred vertically; a box of no size takes it at its size on one
// line, centred on the box's corner. The player's text size applies on top of `pixelSize`.
struct TextRun {
    const std::string& text;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    Color color{};
    IRect box;
    int align = 1;
    // A rim `outlineRatio` pixels wide per pixel of the drawn size, of `outline` colour (0: no rim).
    Color outline{0, 0, 0, 0};
    float outlineRatio = 0;
};

// Where a text run went and at which pixel size (nothing when it was not drawn).
struct TextPlaced {
    IRect rect;
    int pixelSize = 0;
};

// Takes one node's drawing at a time, as the renderer walks the tree: a clip or shade set while drawing a
// node holds for the rest of it and everything below it, and is undone after its subtree.
class DrawSink {
public:
    virtual ~DrawSink() = default;
    // The picture `path` names (null when it names none), remembered for `owner` so that an unchanged
    // frame looks nothing up by path (null owner: looked up every time).
    virtual std::shared_ptr<const SpriteData> Picture(const void* owner, const std::string& path) = 0;
    virtual void DrawSprite(const SpriteRun& run) = 0;
    virtual void DrawRect(IRect rect, Color fill) = 0;
    virtual TextPlaced DrawText(const TextRun& run) = 0;
    // A picture `owner` is likely to draw next at `full` (mirrored when `flip`): a renderer may make it
    // ready ahead when it has a moment (drawing it later then finds it ready); by default nothing is done.
    virtual void Prepare(const void* owner, const std::string& path, IRect full, bool flip) {
        (void)owner, (void)path, (void)full, (void)flip;
    }
    // Cuts the rest of this node's drawing and all of its subtree's to `rect`; once nothing is left of the
    // clip, none of it is listed.
    virtual void ClipTo(IRect rect) = 0;
    // The resources the pictures come from (node rectangles take a sprite's size from them).
    virtual Resources& Res() = 0;

    // The node's alpha with its ancestors' (0..1).
    float Alpha() const { return alpha_; }
    // How much darker the pictures of this node and its subtree are shown (1: as they are).
    float Shade() const { return shade_; }
    void SetShade(float shade) { shade_ = shade; }
    // The button a finger holds down, if any (never in a picture of one node drawn off screen).
    const void* Held() const { return held_; }

protected:
    float alpha_ = 1.0f;
    float shade_ = 1.0f;
    const void* held_ = nullptr;
};

}  // namespace zel
