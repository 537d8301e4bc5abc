#pragma once
// The canvas shown in a window of another size: the letterbox it sits in, and a filtered scale of any part
// of it into 32-bit window pixels. The filter is bilinear with pixel centres mapped as a GPU samples a
// stretched texture, so a window drawn piece by piece shows what one drawn whole through a GL renderer does.
#include <cstdint>
#include <vector>

#include "engine/core/Types.h"

namespace zel::canvas {

// The smallest window the game is shown in (a quarter of the canvas each way): below it the text is too
// small to read, so the window refuses to be made or dragged smaller.
constexpr int kMinWindowWidth = 270, kMinWindowHeight = 480;

// The largest 9:16 rectangle centred in a w x h area (the rest are black bars).
IRect Letterbox(int w, int h);

class CanvasScaler {
public:
    // The canvas (kCanvasWidth x kCanvasHeight) lands in `box`, window pixels.
    void Setup(IRect box);
    const IRect& Box() const { return box_; }
    // The window pixels whose colour depends on the canvas rectangle `r`: the filter reaches one canvas
    // pixel further, so this is the scaled rectangle and a border. Empty when `r` is.
    IRect Affected(const IRect& r) const;
    // Writes the window rectangle `out` (cut to the box) from the canvas. Pitches are in bytes; the canvas's
    // pixels are 0xAARRGGBB words (the window gets opaque ones), the window's the same or, once
    // SetWindowOrder(true), 0xAABBGGRR (red in the low byte: a browser's canvas).
    void Scale(const uint32_t* canvas, int canvasPitch, uint32_t* window, int windowPitch, IRect out);
    void SetWindowOrder(bool redLow) { redLow_ = redLow; }

private:
    struct Tap {
        int i0 = 0, i1 = 0;  // the two source pixels
        uint32_t w = 0;      // weight of i1, 0..256
    };
    static void Build(std::vector<Tap>& taps, int dst, int src);
    IRect box_;
    bool redLow_ = false;
    std::vector<Tap> xs_, ys_;
    std::vector<uint32_t> rowA_, rowB_;   // two canvas rows scaled across, for the rows being blended
    std::vector<uint32_t> left_, right_;  // the pixels each column reads from one canvas row
    std::vector<uint16_t> xw_;            // each column's weight, once per channel
};

}  // namespace zel::canvas
