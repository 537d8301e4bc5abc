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
    double sx0 = 0, sy0 = 0, sx1 = src.w, sy1 = src.h;
    const SDL_Rect& clip = target.clip_rect;
    double dx0 = dst.x - clip.x, dy0 = dst.y - clip.y;
    double dx1 = dx0 + dst.w, dy1 = dy0 + dst.h;
    if (dx0 < 0) {
        sx0 -= dx0 / scaleW;
        dx0 = 0;
    }
    if (dx1 > clip.w) {
        sx1 -= (dx1 - clip.w) / scaleW;
        dx1 = clip.w;
    }
    if (dy0 < 0) {
        sy0 -= dy0 / scaleH;
        dy0 = 0;
    }
    if (dy1 > clip.h) {
        sy1 -= (dy1 - clip.h) / scaleH;
        dy1 = clip.h;
    }
    dx0 += clip.x;
    dx1 += clip.x;
    dy0 += clip.y;
    dy1 += clip.y;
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
