// Italic and outlined texts: the rim adds pixels of its colour around a fill that stays, the slant moves the
// pixels, and a text that asks for neither is drawn as it always was.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backends/sdl/Canvas.h"

namespace zel::canvas {
namespace {

struct Counts {
    int w = 0, h = 0;
    int fill = 0, rim = 0;
    std::vector<uint32_t> pixels;
};

// Opaque pixels close to the fill colour (pink) and to the rim colour (dark blue).
Counts Count(const std::shared_ptr<const OwnedSurface>& s) {
    Counts c;
    if (!s) return c;
    SDL_Surface* surface = s->surface;
    c.w = surface->w, c.h = surface->h;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            uint32_t p = row[x];
            c.pixels.push_back(p);
            int a = int(p >> 24), r = int((p >> 16) & 255), g = int((p >> 8) & 255), b = int(p & 255);
            if (a < 200) continue;
            if (std::abs(r - 255) < 40 && std::abs(g - 95) < 40 && std::abs(b - 162) < 40) ++c.fill;
            if (std::abs(r - 20) < 40 && std::abs(g - 30) < 40 && std::abs(b - 120) < 40) ++c.rim;
        }
    }
    SDL_UnlockSurface(surface);
    return c;
}

TEST(TextLook, RimAndSlantChangeOnlyTheTextsThatAskForThem) {
    const std::string text = "SPRING ISSUE";
    const int size = 30;
    TextCache plainFonts(ZEL_ASSET_ROOT);
    // The plain text, through the call every text used before looks existed.
    Counts plain = Count(plainFonts.Get(text, size, true, 255, 95, 162, 0, 1));
    ASSERT_GT(plain.fill, 0);
    ASSERT_EQ(plain.rim, 0);

    TextLook rimmed{true, false, 3.0f / 30.0f, 20, 30, 120, 255};
    TextLook clear = rimmed;
    clear.outlineA = 0;
    struct Case {
        const char* name;
        TextLook look;
        bool samePixels;  // as the plain text
        bool moreRim;     // more rim-coloured pixels, by the rim's width on every side
    } cases[] = {
        {"no look", TextLook{true}, true, false},
        {"rim of no width", TextLook{true, false, 0, 20, 30, 120, 255}, true, false},
        {"see-through rim", clear, true, false},
        {"rim", rimmed, false, true},
        {"italic", TextLook{true, true}, false, false},
        {"italic with a rim", TextLook{true, true, 3.0f / 30.0f, 20, 30, 120, 255}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A cache of its own, so no case is answered with another's surface.
        TextCache fonts(ZEL_ASSET_ROOT);
        Counts got = Count(fonts.Get(text, size, c.look, 255, 95, 162, 0, 1));
        ASSERT_GT(got.w, 0);
        if (c.samePixels) {
            EXPECT_EQ(got.w, plain.w);
            EXPECT_EQ(got.h, plain.h);
            EXPECT_EQ(got.pixels, plain.pixels);
            continue;
        }
        EXPECT_NE(got.pixels, plain.pixels);
        // The fill is kept whole (the slant may lose a few edge pixels to its shear).
        EXPECT_GT(got.fill, plain.fill * 8 / 10);
        if (c.moreRim) {
            EXPECT_GT(got.rim, plain.fill / 2);
            EXPECT_GE(got.w, plain.w + 2 * 3);
            EXPECT_GE(got.h, plain.h + 2 * 3);
        } else {
            EXPECT_EQ(got.rim, 0);
        }
    }
}

// A rimmed text fitted to a box stays inside it: the rim counts in the wrap and the shrinking.
TEST(TextLook, RimmedTextFitsItsBox) {
    TextCache fonts(ZEL_ASSET_ROOT);
    TextLook rimmed{true, false, 4.0f / 48.0f, 255, 255, 255, 255};
    struct Case {
        const char* text;
        int w, h;
    } cases[] = {{"dress up & shine", 560, 70}, {"vista-se e brilhe", 560, 70}, {"Anziehen und strahlen", 520, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int px = 48;
        auto s = fonts.Fit(c.text, px, TextCache::FloorSize(48), rimmed, 142, 91, 216, c.w, c.h, 1);
        ASSERT_TRUE(s);
        EXPECT_LE(s->surface->w, c.w);
        EXPECT_LE(s->surface->h, c.h);
        EXPECT_LE(fonts.WidestWord(c.text, px, true) + 2 * rimmed.OutlineAt(px), c.w);
    }
}

}  // namespace
}  // namespace zel::canvas
