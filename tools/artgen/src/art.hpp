// Shared drawing kit of the art generator: colours, a seeded random source, path helpers,
// fabric fills, text, and the registry of pictures and sounds the pack is made of.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace art {

// ---------------------------------------------------------------- colours
struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb hex(uint32_t v);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);  // towards white
Rgb darken(Rgb c, double t);   // towards black
Rgb grey(Rgb c, double t);     // towards a soft grey (muted look)
void set(cairo_t* cr, Rgb c, double a = 1.0);
void stop(cairo_pattern_t* p, double off, Rgb c, double a = 1.0);

// ---------------------------------------------------------------- colourway weight maps
// While a thread draws in a mask mode, set() and stop() paint white where the art's colour follows the
// garment's colourway and black where it stays, so the same drawing code yields the weight map of its
// picture (colourways.cpp). Garments keep whites, greys, near-blacks and gold; jewellery recolours its
// gold as well; hair recolours everything but white glints. Off (the default) draws the art as it is.
enum class MaskMode { Off, Garment, Jewellery, Hair };
void set_mask_mode(MaskMode m);
MaskMode mask_mode();
// Within its lifetime everything this thread paints stays in its own colours in every colourway (the
// ribbons in a hairstyle, the head under a hairstyle's thumbnail).
struct KeepColours {
    KeepColours();
    ~KeepColours();
    KeepColours(const KeepColours&) = delete;
    KeepColours& operator=(const KeepColours&) = delete;
};

// ---------------------------------------------------------------- random
// Small, fully specified generator so that every run draws the same pictures.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next();
    double uni();                      // [0, 1)
    double range(double a, double b);  // [a, b)
    int pick(int n);                   // 0 .. n-1
};

// ---------------------------------------------------------------- geometry
struct Pt {
    double x, y;
};

// Smooth curve through the points (Catmull-Rom turned into cubic Beziers).
void smooth_closed(cairo_t* cr, const std::vector<Pt>& p, double tension = 1.0);
void smooth_open(cairo_t* cr, const std::vector<Pt>& p, bool move = true, double tension = 1.0);
void poly(cairo_t* cr, const std::vector<Pt>& p);                  // closed polygon
std::vector<Pt> mirrored(const std::vector<Pt>& left, double cx);  // left half + mirrored right half reversed
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star_path(cairo_t* cr, double cx, double cy, double ro, double ri, int n, double rot = 0);
void heart_path(cairo_t* cr, double cx, double cy, double size);
void flower_path(cairo_t* cr, double cx, double cy, double r, int petals);
void diamond_path(cairo_t* cr, double cx, double cy, double w, double h);

// ---------------------------------------------------------------- fabrics
enum class Pat { Plain, Stripes, HStripes, Dots, Florals, Gradient, Sequins, Checks, Hearts, Stars, Lace, Denim };

struct Fabric {
    Rgb base;
    Rgb accent;
    Pat pat = Pat::Plain;
    double scale = 1.0;
};

// Fills the current path with the fabric (with soft shading) and strokes a darker outline.
// The path is consumed.
void fill_fabric(cairo_t* cr, const Fabric& f, double line = 3.0);
// Fills the whole current clip with the fabric's pattern.
void paint_pattern(cairo_t* cr, const Fabric& f, double x0, double y0, double x1, double y1);

// ---------------------------------------------------------------- text
void font(cairo_t* cr, double size, bool bold = true, bool italic = false);
// Draws text centred at (cx, cy), shrinking it to fit max_w. Optional outline.
void text_centered(cairo_t* cr, const std::string& s, double cx, double cy, double size, double max_w, Rgb fill,
                   bool bold = true, double outline = 0, Rgb outline_col = {1, 1, 1}, bool italic = false);

// ---------------------------------------------------------------- surfaces
struct Box {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
    bool empty() const { return x1 < x0; }
};
Box alpha_bounds(cairo_surface_t* s, int threshold = 8);
// Paints the content of src (its box b) scaled to fit into the rectangle, centred.
void paint_fit(cairo_t* cr, cairo_surface_t* src, Box b, double x, double y, double w, double h, double max_scale = 10);
zel::Status write_png(cairo_surface_t* s, const std::string& file);
// A PNG as a new cairo surface (the caller destroys it); the error's context is the file.
zel::Result<cairo_surface_t*> read_png(const std::string& file);

// ---------------------------------------------------------------- registry
using DrawFn = std::function<void(cairo_t*)>;

struct Picture {
    std::string path;  // resource path, no extension
    int w, h;
    DrawFn draw;
    // A colourway weight map: written as an opaque grey RGB PNG whose value is the share of each pixel's
    // colour that follows the colourway (the drawing's white over its alpha).
    bool weight_map = false;
};

// A small text file of the pack (a colourway table), written beside the pictures.
struct TextFile {
    std::string path;  // resource path with its extension
    std::function<std::string()> make;
};

struct Sound {
    std::string path;
    std::function<std::vector<int16_t>()> make;  // mono samples at kRate
};

constexpr int kRate = 22050;

void add_girls(std::vector<Picture>& out);
void add_wardrobe(std::vector<Picture>& out);
void add_scenery(std::vector<Picture>& out);
void add_ui(std::vector<Picture>& out);
void add_sounds(std::vector<Sound>& out);
// Every wardrobe item's and own hairstyle's weight maps (layer and thumbnail) and colourway tables.
void add_colourways(std::vector<Picture>& pictures, std::vector<TextFile>& tables);
// The contact sheets of every item in every colourway, one per category, from the pack in `root` (read
// back and recoloured as the game does): `prefix` + "-" + category folder + ".png".
int colourway_sheets(const std::string& root, const std::string& prefix);

// The wardrobe items, for reuse by the category tabs: draws item n (1..12) of category k (1..11)
// on the girl canvas.
void draw_item(cairo_t* cr, int category, int n);
// Draws the item's thumbnail (centred, transparent) into a w x h area at the origin.
void draw_item_thumb(cairo_t* cr, int category, int n, double w, double h, double pad);

// The application icon, size x size pixels.
void draw_icon(cairo_t* cr, int size);

// Pastel palette shared by screens and buttons.
namespace pal {
inline const Rgb pink = hex(0xFF8FB8);
inline const Rgb rose = hex(0xFFC2D6);
inline const Rgb blush = hex(0xFFE4EE);
inline const Rgb lilac = hex(0xC9A7F2);
inline const Rgb lavender = hex(0xE6D9FF);
inline const Rgb mint = hex(0xA8E6CF);
inline const Rgb sky = hex(0xA9D8FF);
inline const Rgb lemon = hex(0xFFF1A8);
inline const Rgb peach = hex(0xFFCBA4);
inline const Rgb coral = hex(0xFF8A80);
inline const Rgb berry = hex(0xC2185B);
inline const Rgb plum = hex(0x7B3F9E);
inline const Rgb ink = hex(0x5A3A6E);
inline const Rgb white = hex(0xFFFFFF);
inline const Rgb gold = hex(0xF7C948);
}  // namespace pal

}  // namespace art
