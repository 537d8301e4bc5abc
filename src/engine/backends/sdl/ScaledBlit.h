#pragma once
// A sprite stretched and blended over a surface the way SDL_BlitScaled does it (SDL's clipping and
// rounding of the two rectangles, then its nearest-pixel walk in 16.16 steps), with the blending of each row
// left to the caller: the browser build blends four pixels at a time where SDL blends one.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace zel::canvas {

// SDL's generated ARGB8888 blit with colour and alpha modulation and blending, for one pixel: modulate,
// premultiply by the modulated alpha, then source plus what the alpha leaves of the destination.
inline uint32_t ModulateBlendPixel(uint32_t s, uint32_t d, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    uint32_t sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff, sa = s >> 24;
    sr = sr * mr / 255;
    sg = sg * mg / 255;
    sb = sb * mb / 255;
    sa = sa * ma / 255;
    sr = sr * sa / 255;
    sg = sg * sa / 255;
    sb = sb * sa / 255;
    const uint32_t dr = sr + (255 - sa) * ((d >> 16) & 0xff) / 255;
    const uint32_t dg = sg + (255 - sa) * ((d >> 8) & 0xff) / 255;
    const uint32_t db = sb + (255 - sa) * (d & 0xff) / 255;
    const uint32_t da = sa + (255 - sa) * (d >> 24) / 255;
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

// Whether SDL blends `src` onto `target` pixel by pixel with the sums above (ARGB8888 both, blended, no
// colour key, no run-length coding, neither locked): the case the canvas may blend itself.
inline bool SdlBlendsPerPixel(SDL_Surface* src, SDL_Surface* target) {
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888 || target->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (SDL_GetSurfaceBlendMode(src, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
    return !SDL_HasColorKey(src) && !SDL_HasSurfaceRLE(src) && !SDL_MUSTLOCK(src) && !SDL_MUSTLOCK(target);
}

// Where SDL_BlitScaled(src, nullptr, target, &dst) reads and writes: `from` in the source, `to` in the
// target (within its clip rectangle). False when it would write nothing.
bool PlanScaledBlit(const SDL_Surface& src, const SDL_Surface& target, const SDL_Rect& dst, SDL_Rect& from,
                    SDL_Rect& to);

// SDL_BlitScaled of an ARGB8888 sprite with blending onto an ARGB8888 surface, each row's source pixels
// gathered in SDL's order into `scratch` and handed to `blendRow(source, destination, count)`. False (nothing
// done) where SDL would take another way (see SdlBlendsPerPixel) or stretches nothing.
template <class BlendRow>
bool ScaledBlendBlit(SDL_Surface* src, SDL_Surface* target, const SDL_Rect& dst, std::vector<uint32_t>& scratch,
                     BlendRow&& blendRow) {
    if (!SdlBlendsPerPixel(src, target)) return false;
    if (dst.w == src->w && dst.h == src->h) return false;
    SDL_Rect from, to;
    if (!PlanScaledBlit(*src, *target, dst, from, to)) return true;
    // SDL's walk: the pixel centre of each destination column and row, in 16.16 steps of the source.
    const uint32_t incx = (uint32_t(from.w) << 16) / uint32_t(to.w);
    const uint32_t incy = (uint32_t(from.h) << 16) / uint32_t(to.h);
    scratch.resize(size_t(to.w));
    uint32_t posy = incy / 2;
    for (int y = 0; y < to.h; ++y, posy += incy) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                            size_t(from.y + int(posy >> 16)) * size_t(src->pitch)) +
                          from.x;
        uint32_t posx = incx / 2;
        for (int x = 0; x < to.w; ++x, posx += incx) scratch[size_t(x)] = row[posx >> 16];
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                size_t(to.y + y) * size_t(target->pitch)) +
                    to.x;
        blendRow(scratch.data(), out, to.w);
    }
    return true;
}

}  // namespace zel::canvas
