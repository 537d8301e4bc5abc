// Colourways of the wardrobe: for every item (and every girl's own hairstyle) a weight map of its layer
// and of its thumbnail, drawn by the same code in a mask mode (art.hpp), and a table of eight colours,
// its own main colour first. The game recolours a picture at load from these (engine/resources/
// ColourwayMath.h); the contact sheets here recolour them the same way for review.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/resources/ColourwayMath.h"
#include "figure.hpp"
#include "girls.hpp"
#include "pngio/Png.h"

namespace art {

namespace {

namespace cw = zel::colourway;

// Both the code that names the maps and tables and the contact sheets that read them back build
// their paths from these two prefixes, so a change here moves both sides together.
const std::string kDress = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
const std::string kThumbs = "Sprites/PREZENTARE ELEMENTE/";

// stem and thumb get the item's number, 1 to 12, appended: item 3 of the third entry is the layer
// "rochii/E-rochie3" with the thumbnail "B-rochie3". The folder also names the category's contact
// sheet.
struct Cat {
    const char* folder;
    const char* stem;
    const char* thumb;
};
// Indexed by category number minus 1, so the order has to match the numbers used by ModeOf(),
// PaletteOf() and draw_item().
const Cat kCats[11] = {
    {"coafuri", "E-coafura", "B-coafura"},
    {"coliere", "E-colier", "B-colier"},
    {"rochii", "E-rochie", "B-rochie"},
    {"bluze", "E-bluza", "B-bluza"},
    {"fuste", "E-fusta", "B-fusta"},
    {"pantaloni", "E-pantaloni", "B-pantaloni"},
    {"pantalonasi", "E-pantalonasi", "B-pantalonasi"},
    {"colanti", "E-colanti", "B-colanti"},
    {"pantofi", "E-pantofi", "B-pantofi"},
    {"posete", "E-poseta", "B-poseta"},
    {"coronite", "E-coronita", "B-coronita"},
};

// PaletteOf() makes the same split by category number, so both have to change together.
MaskMode ModeOf(int category) {
    if (category == 1) return MaskMode::Hair;
    if (category == 2 || category == 11) return MaskMode::Jewellery;
    return MaskMode::Garment;
}

// The colours a category's items come in besides their own, in the order the swatches show them. Each
// item takes the seven farthest from its own colour (a pink dress gets no second pink).
const std::vector<uint32_t>& PaletteOf(int category) {
    // Static, because callers receive a reference. Each list needs at least cw::kCount - 1
    // colours, since TableOf() only removes entries and never adds any.
    static const std::vector<uint32_t> hair = {0xF1E2AE, 0xE2AE55, 0xC9622F, 0x7A4226, 0x2E2438,
                                               0xFF9CC8, 0xB49AE8, 0x7FB8F0, 0x8CE0C0};
    static const std::vector<uint32_t> jewellery = {0xF7C948, 0xD5DAE6, 0xF0AE9C, 0xE0475E,
                                                    0x4F7FE0, 0x3FB985, 0xA66BE0, 0xFFE9F0};
    static const std::vector<uint32_t> garment = {0xFF8FB8, 0xEF5D6A, 0xFFD45C, 0x6ED3A6, 0x6FB5EE,
                                                  0xB18CF0, 0x3D4270, 0xF6EEDF, 0xFFA46B};
    if (category == 1) return hair;
    if (category == 2 || category == 11) return jewellery;
    return garment;
}

// Straight-line distance between two colours in RGB, on the 0 to 255 scale: 0xFF0000 and 0xFC0400
// differ by 3 and 4 and are 5 apart.
double Distance(uint32_t a, uint32_t b) {
    double d = 0;
    for (int sh : {16, 8, 0}) {
        const double x = double((a >> sh) & 255) - double((b >> sh) & 255);
        d += x * x;
    }
    return std::sqrt(d);
}

// Draws on a canvas of the figure's size, whatever size the picture itself has. The caller owns
// the surface and must destroy it.
cairo_surface_t* Render(const DrawFn& draw, MaskMode mode) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fig::W, fig::H);
    cairo_t* cr = cairo_create(s);
    set_mask_mode(mode);
    draw(cr);
    // Goes back to Off rather than to the earlier mode, so this must not be called from within
    // another mask drawing.
    set_mask_mode(MaskMode::Off);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// The item's own main colour: the most common colour among the pixels that follow the colourway.
uint32_t MainColour(const DrawFn& draw, MaskMode mode) {
    // The same drawing is rendered twice, once in its colours and once as a mask, so that the two
    // can be compared pixel by pixel. Both surfaces have the same size and format, which is why
    // one stride serves for both.
    cairo_surface_t* art = Render(draw, MaskMode::Off);
    cairo_surface_t* mask = Render(draw, mode);
    const int w = cairo_image_surface_get_width(art), h = cairo_image_surface_get_height(art);
    const int stride = cairo_image_surface_get_stride(art);
    const unsigned char* a = cairo_image_surface_get_data(art);
    const unsigned char* m = cairo_image_surface_get_data(mask);
    std::map<uint32_t, std::array<double, 4>> bins;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(a + y * stride)[x];
            const uint32_t q = reinterpret_cast<const uint32_t*>(m + y * stride)[x];
            const unsigned al = p >> 24;
            // Only nearly opaque pixels that are nearly white in the mask count. This leaves out
            // soft edges, and it means the premultiplied colour can be taken as it is.
            if (al < 250 || ((q >> 16) & 255) < 250) continue;
            const unsigned r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Groups similar shades by the top five bits of each channel: 0xFF8FB8 falls into
            // group (31, 17, 23). Each group holds its pixel count and channel sums, so the result
            // is the average of real pixels and not a rounded group colour.
            auto& bin = bins[((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)];
            bin[0] += 1;
            bin[1] += r;
            bin[2] += g;
            bin[3] += b;
        }
    cairo_surface_destroy(art);
    cairo_surface_destroy(mask);
    const std::array<double, 4>* best = nullptr;
    // The map is walked in key order and only a larger count replaces the best, so a tie goes to
    // the lowest key and the outcome is the same on every run.
    for (const auto& [key, bin] : bins)
        if (!best || bin[0] > (*best)[0]) best = &bin;
    // Nothing in the drawing follows the colourway, so a fixed pink stands in and the division by
    // the count below is not reached.
    if (!best) return 0xFF8FB8;
    auto c = [&](int i) { return static_cast<uint32_t>(std::lround((*best)[static_cast<size_t>(i)] / (*best)[0])); };
    return (c(1) << 16) | (c(2) << 8) | c(3);
}

cw::Table TableOf(int category, const DrawFn& draw, int w, int h) {
    cw::Table t;
    // Hair gets a lower hue value than the other categories. It is stored in the table and handed
    // to cw::MatrixFor() when a picture is recoloured.
    t.hue = category == 1 ? 0.35 : 1.0;
    t.colours[0] = MainColour(draw, ModeOf(category));
    // Where the weight map (cut to the painted part, as main.cpp writes it) sits in the picture.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(mask);
    set_mask_mode(ModeOf(category));
    draw(cr);
    set_mask_mode(MaskMode::Off);
    cairo_destroy(cr);
    // Threshold 0 counts even the faintest pixel. The box has to agree with the cut made when the
    // map is written, or the map would be applied in the wrong place.
    const Box b = alpha_bounds(mask, 0);
    cairo_surface_destroy(mask);
    // With nothing painted, the position keeps the table's default values.
    if (!b.empty()) {
        t.atX = b.x0;
        t.atY = b.y0;
    }
    // A copy, because the shared palette must stay whole for the next item.
    std::vector<uint32_t> rest = PaletteOf(category);
    // Drop the palette colours nearest to her own until seven are left, keeping the palette's order.
    while (rest.size() > cw::kCount - 1) {
        // For an own colour of exactly 0xFF8FB8 the garment list first loses that same pink at
        // distance 0, then 0xFFA46B at about 80. Erasing from the middle leaves the others in
        // swatch order.
        auto nearest = std::min_element(rest.begin(), rest.end(), [&](uint32_t x, uint32_t y) {
            return Distance(x, t.colours[0]) < Distance(y, t.colours[0]);
        });
        rest.erase(nearest);
    }
    // Slot 0 holds the item's own colour, so the palette starts at slot 1.
    std::copy(rest.begin(), rest.end(), t.colours.begin() + 1);
    return t;
}

void AddOne(std::vector<Picture>& pictures, std::vector<TextFile>& tables, int category, const std::string& layer,
            const std::string& thumb, const DrawFn& draw, const DrawFn& drawThumb) {
    // Nothing is drawn here. The closures below hold copies of the drawing functions and run
    // later, when the references passed in may be gone.
    const MaskMode mode = ModeOf(category);
    pictures.push_back({layer + "-mask", fig::W, fig::H,
                        [draw, mode](cairo_t* cr) {
                            // Set inside the closure because the mode is per thread: it has to be
                            // switched on by the thread that does the drawing.
                            set_mask_mode(mode);
                            draw(cr);
                            set_mask_mode(MaskMode::Off);
                        },
                        true});
    tables.push_back(
        {layer + ".colours", [category, draw] { return cw::TableText(TableOf(category, draw, fig::W, fig::H)); }});
    // Own hairstyles have no thumbnail. They pass an empty name and a null drawThumb, which must
    // not get as far as the closures below.
    if (thumb.empty()) return;
    // The 180 must agree with the size given to draw_item_thumb() in add_colourways() and with the
    // one TableOf() measures below.
    pictures.push_back({thumb + "-mask", 180, 180,
                        [drawThumb, mode](cairo_t* cr) {
                            set_mask_mode(mode);
                            drawThumb(cr);
                            set_mask_mode(MaskMode::Off);
                        },
                        true});
    // The thumbnail's colours are its item's; only the map's place differs.
    tables.push_back({thumb + ".colours", [category, draw, drawThumb] {
                          cw::Table t = TableOf(category, draw, fig::W, fig::H);
                          // Only the position is taken from this table. Its colours come from the
                          // small drawing and could differ from the item's, and the thumbnail must
                          // be recoloured exactly like its layer.
                          const cw::Table at = TableOf(category, drawThumb, 180, 180);
                          t.atX = at.atX;
                          t.atY = at.atY;
                          return cw::TableText(t);
                      }});
}

}  // namespace

void add_colourways(std::vector<Picture>& pictures, std::vector<TextFile>& tables) {
    // 11 categories of 12 items give 132 items, each with two maps and two tables. k and n are
    // captured by value, since the closures outlive the loops.
    for (int k = 1; k <= 11; ++k)
        for (int n = 1; n <= 12; ++n) {
            const Cat& c = kCats[k - 1];
            AddOne(
                pictures, tables, k, kDress + c.folder + "/" + c.stem + std::to_string(n),
                kThumbs + c.thumb + std::to_string(n), [k, n](cairo_t* cr) { draw_item(cr, k, n); },
                [k, n](cairo_t* cr) { draw_item_thumb(cr, k, n, 180, 180, 10); });
        }
    for (int i = 0; i < 5; ++i) {
        // The closure keeps this pointer, so the list behind girls() must stay in place until the
        // pictures are drawn. It needs at least five entries, in the order of the file numbers.
        const Girl* g = &girls()[static_cast<size_t>(i)];
        AddOne(
            pictures, tables, 1, kDress + "coafuri/pers" + std::to_string(i + 1) + "-coafura0", "",
            [g](cairo_t* cr) { draw_own_hair(cr, *g); }, nullptr);
    }
}

namespace {

// A picture of the pack recoloured into colourway `way` as the game does it; null when it cannot be read.
cairo_surface_t* Recoloured(const std::string& root, const std::string& base, int way) {
    auto art = zel::png::DecodeFile(root + "/" + base + ".png", zel::png::Layout::NativeArgb);
    if (!art) return nullptr;
    // Way 0 is the item's own colour, so the picture is used as it was read and neither map nor
    // table has to exist.
    if (way > 0) {
        auto mask = zel::png::DecodeFile(root + "/" + base + "-mask.png", zel::png::Layout::Rgb);
        std::FILE* f = std::fopen((root + "/" + base + ".colours").c_str(), "rb");
        std::string text;
        if (f) {
            char buf[512];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            std::fclose(f);
        }
        auto table = cw::ParseTable(text);
        // From way 1 on, both the map and a table that parses are required. A table file that
        // cannot be opened just leaves the text empty for the parser.
        if (!mask || !table) return nullptr;
        auto M = cw::MatrixFor(table->colours[0], table->colours[static_cast<size_t>(way)], table->hue);
        // The map covers only the painted part, so its first pixel belongs at (atX, atY): with 40
        // and 25 it acts on column 40 of row 25. Rows and columns past the picture's lower and
        // right edges are left out.
        for (int y = 0; y < mask->height && table->atY + y < art->height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(art->pixels.data()) + size_t(table->atY + y) * size_t(art->width);
            cw::Apply(M, row + table->atX, size_t(std::min(mask->width, art->width - table->atX)),
                      mask->pixels.data() + size_t(y) * size_t(mask->width) * 3, 3);
        }
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art->width, art->height);
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < art->height; ++y)
        for (int x = 0; x < art->width; ++x) {
            uint32_t p =
                reinterpret_cast<const uint32_t*>(art->pixels.data())[size_t(y) * size_t(art->width) + size_t(x)];
            const uint32_t a = p >> 24;
            // The decoded pixels carry straight colour, which is what the matrix worked on, so
            // multiplying by alpha comes last. Adding 127 rounds to nearest: 200 at alpha 128
            // gives 100.
            auto pre = [a](uint32_t v) { return (v * a + 127) / 255; };
            p = (a << 24) | (pre((p >> 16) & 255) << 16) | (pre((p >> 8) & 255) << 8) | pre(p & 255);
            reinterpret_cast<uint32_t*>(d + y * stride)[x] = p;
        }
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace

int colourway_sheets(const std::string& root, const std::string& prefix) {
    // Cells on the podium's wall colours in turn, so every colourway is seen against light and dark walls.
    static const uint32_t kWalls[4] = {0xFFE4EE, 0xCFE8FF, 0x5A3A6E, 0xFFF6D8};
    constexpr int Cell = 132, Label = 120;
    int failures = 0;
    for (int k = 1; k <= 11; ++k) {
        const Cat& c = kCats[k - 1];
        std::vector<std::string> bases;
        for (int n = 1; n <= 12; ++n) bases.push_back(kDress + c.folder + "/" + c.stem + std::to_string(n));
        // Only the hair category has the five own hairstyles, which makes its sheet 17 rows
        // instead of 12.
        if (k == 1)
            for (int i = 1; i <= 5; ++i) bases.push_back(kDress + "coafuri/pers" + std::to_string(i) + "-coafura0");
        const int rows = static_cast<int>(bases.size());
        cairo_surface_t* sheet =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Label + cw::kCount * Cell, rows * Cell);
        cairo_t* cr = cairo_create(sheet);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (int r = 0; r < rows; ++r) {
            const std::string name = bases[static_cast<size_t>(r)].substr(bases[static_cast<size_t>(r)].rfind('/') + 1);
            text_centered(cr, name, Label / 2.0, r * Cell + Cell / 2.0, 14, Label - 8, hex(0x333333), true);
            // The original is read first to get the box. Using that one box for the whole row
            // keeps the item at the same place and size in each cell.
            cairo_surface_t* own = Recoloured(root, bases[static_cast<size_t>(r)], 0);
            if (!own) {
                // One failure stands for the whole row, which keeps its label and stays otherwise
                // blank.
                ++failures;
                continue;
            }
            Box b = alpha_bounds(own);
            cairo_surface_destroy(own);
            for (int way = 0; way < cw::kCount; ++way) {
                const double x = Label + way * Cell, y = r * Cell;
                set(cr, hex(kWalls[(way + r) % 4]));
                // Two pixels are left free on each side, so white gaps separate the cells. The
                // wall colour shifts by one from row to row, so a given colourway meets all four
                // walls within four rows.
                cairo_rectangle(cr, x + 2, y + 2, Cell - 4, Cell - 4);
                cairo_fill(cr);
                cairo_surface_t* img = Recoloured(root, bases[static_cast<size_t>(r)], way);
                if (!img) {
                    // The cell keeps its wall colour without a picture, and the remaining cells
                    // are still drawn.
                    ++failures;
                    continue;
                }
                // Leaves 6 pixels of margin, a 120 x 120 area, and enlarges small items at most
                // fourfold.
                paint_fit(cr, img, b, x + 6, y + 6, Cell - 12, Cell - 12, 4);
                cairo_surface_destroy(img);
            }
        }
        cairo_destroy(cr);
        // A sheet that cannot be written is counted, and the other categories still get theirs.
        if (!write_png(sheet, prefix + "-" + c.folder + ".png")) ++failures;
        cairo_surface_destroy(sheet);
    }
    // Reduces the count to 0 for full success or 1 for one or more failures.
    return failures ? 1 : 0;
}

}  // namespace art
