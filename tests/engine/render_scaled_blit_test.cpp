// A stretched sprite blended by the canvas's own walk gives SDL_BlitScaled's pixels exactly: the same
// rectangles after clipping and rounding, the same source pixel for each destination pixel, the same sums.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/backends/sdl/ScaledBlit.h"

namespace zel::canvas {
namespace {

// The main test draws one random source onto two identically filled targets, through
// SDL_BlitScaled and through ScaledBlendBlit, then compares the whole targets, so a pixel written
// outside the clip fails as a wrong blend does. Surfaces made here are 32-bit ARGB, which lets
// Fill and Pixels read a row as uint32_t; the caller frees them.
SDL_Surface* Argb(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

// Every pixel a different colour and alpha (some clear, some opaque), so a wrong source pixel shows.
void Fill(SDL_Surface* s, uint32_t seed) {
    // The same seed and size give the same pixels, which is how both targets start out alike.
    std::mt19937 rng(seed);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x) {
            uint32_t v = uint32_t(rng());
            // Taken before v is altered: about a fifth of the pixels become clear but keep their
            // colour, a fifth become opaque, and the rest keep a random alpha.
            const uint32_t pick = v % 5;
            if (pick == 0) v &= 0x00FFFFFFu;
            if (pick == 1) v |= 0xFF000000u;
            row[x] = v;
        }
    }
}

std::vector<uint32_t> Pixels(const SDL_Surface* s) {
    std::vector<uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        // Takes w pixels of each row, leaving out any padding up to the pitch.
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

struct Case {
    const char* what;
    int srcW, srcH;
    SDL_Rect dst, clip;
    // Colour and alpha modulation; 255 leaves a channel as it is.
    uint8_t r, g, b, a;
};

TEST(ScaledBlit, EveryPixelIsSdlsAcrossSizesClipsAndTints) {
    const Case cases[] = {
        {"enlarged, whole", 37, 23, {11, 7, 90, 61}, {0, 0, 160, 120}, 255, 255, 255, 255},
        {"shrunk, whole", 97, 71, {20, 30, 41, 29}, {0, 0, 160, 120}, 255, 255, 255, 255},
        {"one way up, one down", 40, 40, {5, 5, 131, 17}, {0, 0, 160, 120}, 255, 255, 255, 255},
        {"clipped left and top", 50, 30, {-13, -9, 77, 53}, {0, 0, 160, 120}, 255, 255, 255, 255},
        {"clipped right and bottom", 50, 30, {120, 90, 77, 53}, {0, 0, 160, 120}, 255, 255, 255, 255},
        {"inside a small clip", 64, 64, {10, 10, 133, 101}, {47, 33, 19, 27}, 255, 255, 255, 255},
        {"clip cuts a fraction of a source pixel", 7, 5, {3, 2, 100, 97}, {21, 13, 60, 41}, 255, 255, 255, 255},
        {"faded", 33, 33, {0, 0, 70, 70}, {0, 0, 160, 120}, 255, 255, 255, 128},
        {"tinted and faded", 33, 19, {9, 4, 61, 88}, {0, 0, 160, 120}, 250, 128, 3, 200},
        {"clipped away", 20, 20, {170, 10, 30, 30}, {0, 0, 160, 120}, 255, 255, 255, 255},
    };
    // The first case fills its source from seed 1 and both targets from seed 2; the next case
    // starts at 3.
    uint32_t seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* src = Argb(c.srcW, c.srcH);
        SDL_Surface* ours = Argb(160, 120);
        SDL_Surface* sdls = Argb(160, 120);
        ASSERT_TRUE(src && ours && sdls);
        Fill(src, seed++);
        Fill(ours, seed);
        Fill(sdls, seed++);
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(src, c.r, c.g, c.b);
        SDL_SetSurfaceAlphaMod(src, c.a);
        for (SDL_Surface* t : {ours, sdls}) SDL_SetClipRect(t, &c.clip);

        // SDL_BlitScaled writes the clipped rectangle back into its argument, so it gets a copy
        // and c.dst stays whole for the second blit.
        SDL_Rect dst = c.dst;
        ASSERT_EQ(SDL_BlitScaled(src, nullptr, sdls, &dst), 0) << SDL_GetError();
        std::vector<uint32_t> scratch;
        const bool done = ScaledBlendBlit(src, ours, c.dst, scratch, [&](const uint32_t* from, uint32_t* to, int n) {
            for (int i = 0; i < n; ++i) to[i] = ModulateBlendPixel(from[i], to[i], c.r, c.g, c.b, c.a);
        });
        // True is expected even for the case clipped away (x 170 on a target 160 wide): having
        // nothing to draw still counts as handled.
        EXPECT_TRUE(done);
        EXPECT_TRUE(Pixels(ours) == Pixels(sdls));
        SDL_FreeSurface(src);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
}

TEST(ScaledBlit, LeavesToSdlWhatItWouldDrawAnotherWay) {
    SDL_Surface* src = Argb(10, 10);
    SDL_Surface* target = Argb(40, 40);
    ASSERT_TRUE(src && target);
    std::vector<uint32_t> scratch;
    // A refusal must come before any blending, since the caller would then draw the sprite through
    // SDL.
    auto never = [](const uint32_t*, uint32_t*, int) { ADD_FAILURE() << "blended"; };
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    EXPECT_FALSE(ScaledBlendBlit(src, target, SDL_Rect{0, 0, 10, 10}, scratch, never)) << "not stretched";
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    EXPECT_FALSE(ScaledBlendBlit(src, target, SDL_Rect{0, 0, 20, 20}, scratch, never)) << "copied, not blended";
    // Blending is restored so that the colour key is the only reason left to refuse.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetColorKey(src, SDL_TRUE, 0);
    EXPECT_FALSE(ScaledBlendBlit(src, target, SDL_Rect{0, 0, 20, 20}, scratch, never)) << "colour key";
    SDL_FreeSurface(src);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace zel::canvas
