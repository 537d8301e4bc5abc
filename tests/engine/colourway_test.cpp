// Colourways of a picture: the path that names one, the art pack's table, the colour matrix, and the
// loader's recolouring under a weight map, which must give the same pixels whenever it is made again.
#include <SDL.h>

#include <fstream>

#include "engine/resources/ColourwayMath.h"
#include "render_support.h"

namespace zel::test {
namespace {

namespace cw = colourway;

TEST(ColourwayPath, OnlyAMarkAndOneColourway1To7NameAColourway) {
    struct Case {
        const char* path;
        bool colourway;
        const char* base;
        int way;
    } cases[] = {
        {"Sprites/a/E-rochie5~3", true, "Sprites/a/E-rochie5", 3},
        {"Sprites/a/E-rochie5~7", true, "Sprites/a/E-rochie5", 7},
        {"Sprites/a/E-rochie5~0", false, "", 0},
        {"Sprites/a/E-rochie5~8", false, "", 0},
        {"Sprites/a/E-rochie5~12", false, "", 0},
        {"Sprites/a/E-rochie5~", false, "", 0},
        {"Sprites/a/E-rochie5", false, "", 0},
        {"~1", true, "", 1},
    };
    for (const Case& c : cases) {
        std::string base;
        int way = 0;
        EXPECT_EQ(cw::SplitPath(c.path, base, way), c.colourway) << c.path;
        if (c.colourway) {
            EXPECT_EQ(base, c.base) << c.path;
            EXPECT_EQ(way, c.way) << c.path;
        }
    }
    EXPECT_EQ(cw::PathOf("P", 0), "P") << "own colours: the plain path";
    EXPECT_EQ(cw::PathOf("P", 4), "P~4");
    EXPECT_EQ(cw::PathOf("P", 9), "P");
}

TEST(ColourwayTable, ReadsWhatTheArtGeneratorWritesAndNothingElse) {
    cw::Table t;
    t.hue = 0.35;
    t.atX = 12;
    t.atY = 40;
    for (size_t i = 0; i < t.colours.size(); ++i) t.colours[i] = 0x102030u * static_cast<uint32_t>(i + 1);
    auto back = cw::ParseTable(cw::TableText(t));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->colours, t.colours);
    EXPECT_DOUBLE_EQ(back->hue, 0.35);
    EXPECT_EQ(back->atX, 12);
    EXPECT_EQ(back->atY, 40);
    const std::string good = cw::TableText(t);
    for (const std::string& bad : {std::string(), std::string("zelvorin-colourways 2\n"),
                                   good.substr(0, good.size() - 8), good.substr(0, good.find("hue")) + "hue x\n",
                                   good + "", std::string(good).replace(good.find("at 12"), 5, "at -1")}) {
        if (bad == good) continue;
        EXPECT_FALSE(cw::ParseTable(bad).has_value()) << bad;
    }
}

// M * own is the new colour; its shades stay in proportion; greys stay where the colour has a hue.
TEST(ColourwayMatrix, TakesTheOwnColourAndItsShadesToTheNewOne) {
    const uint32_t own = 0xFF8FB8, target = 0x6FB5EE;
    const cw::Matrix M = cw::MatrixFor(own, target, 1.0);
    auto apply = [&M](uint32_t rgb) {
        uint32_t px = 0xFF000000u | rgb;
        const uint8_t w = 255;
        cw::Apply(M, &px, 1, &w, 1);
        return px & 0xFFFFFF;
    };
    auto near = [](uint32_t a, uint32_t b) {
        for (int sh : {16, 8, 0})
            if (std::abs(int((a >> sh) & 255) - int((b >> sh) & 255)) > 2) return false;
        return true;
    };
    EXPECT_TRUE(near(apply(own), target)) << std::hex << apply(own);
    // An outline at 60 % of the colour becomes 60 % of the new one.
    EXPECT_TRUE(near(apply(0x99566E), 0x436D8F)) << std::hex << apply(0x99566E);
    EXPECT_TRUE(near(apply(0xFFFFFF), 0xFFFFFF));
    EXPECT_TRUE(near(apply(0x808080), 0x808080));
    // Weight 0 keeps a pixel, and a clear pixel is never touched.
    uint32_t kept[2] = {0xFFFF8FB8u, 0x00FF8FB8u};
    const uint8_t weights[2] = {0, 255};
    cw::Apply(M, kept, 2, weights, 1);
    EXPECT_EQ(kept[0], 0xFFFF8FB8u);
    EXPECT_EQ(kept[1], 0x00FF8FB8u);
}

using ColourwayLoad = RenderTest;

TEST_F(ColourwayLoad, AColourwayIsMadeFromItsPictureMapAndTableAndMadeAlikeAgain) {
    // A picture: its left half own pink, its right half gold (kept by the map).
    WritePicture(root, "Sprites/p", 8, 4,
                 [](int x, int) { return x < 4 ? Solid(0xFF, 0x8F, 0xB8) : Solid(0xF7, 0xC9, 0x48); });
    {
        std::vector<uint8_t> map(6 * 4 * 3);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                for (int c = 0; c < 3; ++c) map[(size_t(y) * 6 + size_t(x)) * 3 + size_t(c)] = x + 2 < 4 ? 255 : 0;
        // Cut to columns 2-7, as the art generator cuts a map to the painted part.
        ASSERT_TRUE(png::EncodeFile(root + "/Sprites/p-mask.png", map.data(), 6, 4, 3, 18));
        cw::Table t;
        t.colours = {0xFF8FB8, 0x6FB5EE, 0x3D4270, 0xEF5D6A, 0xFFD45C, 0x6ED3A6, 0xB18CF0, 0xF6EEDF};
        t.atX = 2;
        std::ofstream(root + "/Sprites/p.colours") << cw::TableText(t);
    }
    auto pixel = [](const SpriteData& s, int x) {
        return static_cast<const uint32_t*>(s.surface->pixels)[x] & 0xFFFFFF;
    };
    auto blue = res->Sprite("Sprites/p~1");
    ASSERT_TRUE(blue && blue->surface);
    EXPECT_EQ(pixel(*blue, 0), 0xFF8FB8u) << "left of where the map starts: as drawn";
    EXPECT_EQ(pixel(*blue, 2), 0x6FB5EEu) << "under the map: the new colour";
    EXPECT_EQ(pixel(*blue, 5), 0xF7C948u) << "gold kept";
    auto own = res->Sprite("Sprites/p");
    EXPECT_EQ(pixel(*own, 2), 0xFF8FB8u) << "the plain path is the picture as drawn";
    int w = 0, h = 0;
    EXPECT_TRUE(res->SpriteSize("Sprites/p~1", w, h));
    EXPECT_EQ(w, 8);
    // Dropped from the cache and made again: the same pixels.
    std::vector<uint32_t> first(static_cast<const uint32_t*>(blue->surface->pixels),
                                static_cast<const uint32_t*>(blue->surface->pixels) + 32);
    blue.reset();
    res->ClearCache();
    auto again = res->Sprite("Sprites/p~1");
    ASSERT_TRUE(again && again->surface);
    EXPECT_EQ(std::vector<uint32_t>(static_cast<const uint32_t*>(again->surface->pixels),
                                    static_cast<const uint32_t*>(again->surface->pixels) + 32),
              first);
    EXPECT_EQ(res->Colourways("Sprites/p~3")->colours[3], 0xEF5D6Au);
    // Without its map the picture stays in its own colours, with one warning.
    std::filesystem::remove(root + "/Sprites/p-mask.png");
    res->ClearCache();
    auto plain = res->Sprite("Sprites/p~2");
    ASSERT_TRUE(plain && plain->surface);
    EXPECT_EQ(pixel(*plain, 2), 0xFF8FB8u);
}

}  // namespace
}  // namespace zel::test
