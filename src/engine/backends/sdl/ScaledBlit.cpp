#include "engine/backends/sdl/ScaledBlit.h"

#include <cmath>

namespace zel::canvas {

// SDL 2's scaled blit with no source rectangle, step by step: the destination clipped to the target's clip
// rectangle in floating point, the source moved by the same share, both rounded half away from zero and
// clipped once more to their surfaces.
bool PlanScaledBlit(const SDL_Surface& src, const SDL_Surface& target, const SDL_Rect& dst, SDL_Rect& from,
                    SDL_Rect& to) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return false;
    const double scaleW = double(dst.w) / src.w, scaleH = double(dst.h) / src.h;
    // One axis: the destination's ends brought inside [lo, lo + size), the source's moved by the same share.
    auto clipAxis = [](double& s0, double& s1, double& d0, double& d1, double scale, int lo, int size) {
        d0 -= lo;
        d1 -= lo;
        if (d0 < 0) {
            s0 -= d0 / scale;
            d0 = 0;
        }
        if (d1 > size) {
            s1 -= (d1 - size) / scale;
            d1 = size;
        }
        d0 += lo;
        d1 += lo;
    };
    const SDL_Rect& clip = target.clip_rect;
    double sx0 = 0, sy0 = 0, sx1 = src.w, sy1 = src.h;
    double dx0 = dst.x, dy0 = dst.y, dx1 = double(dst.x) + dst.w, dy1 = double(dst.y) + dst.h;
    clipAxis(sx0, sx1, dx0, dx1, scaleW, clip.x, clip.w);
    clipAxis(sy0, sy1, dy0, dy1, scaleH, clip.y, clip.h);
    SDL_Rect s{int(std::round(sx0)), int(std::round(sy0)), int(std::round(sx1 - sx0)), int(std::round(sy1 - sy0))};
    SDL_Rect d{int(std::round(dx0)), int(std::round(dy0)), int(std::round(dx1 - dx0)), int(std::round(dy1 - dy0))};
    const SDL_Rect whole{0, 0, src.w, src.h};
    SDL_IntersectRect(&whole, &s, &from);
    if (!SDL_IntersectRect(&clip, &d, &to)) to = {d.x, d.y, 0, 0};
    if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0) return false;
    // SDL refuses to stretch past 16-bit sizes.
    return from.w <= 0xFFFF && from.h <= 0xFFFF && to.w <= 0xFFFF && to.h <= 0xFFFF;
}

}  // namespace zel::canvas
