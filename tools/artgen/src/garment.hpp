// What the wardrobe's garment families share: the ease of clothes over the body, fabric and stroke
// shorthands, the trims and ornaments several garments wear, and the skirt a dress is made with. Every garment is drawn
// on the girl canvas (figure.hpp); each family draws its categories' items 1..12 in a file of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "figure.hpp"

namespace art::wardrobe {

constexpr double E = 8;  // ease: how far clothes stand off the body

inline Fabric fab(uint32_t base, uint32_t accent, Pat p, double scale = 1.0) {
    return Fabric{hex(base), hex(accent), p, scale};
}
// A plain fabric of one colour (bands, cuffs, bows).
inline Fabric plain(Rgb c) { return Fabric{c, c, Pat::Plain}; }

// x measured on the viewer's left, or mirrored onto the right half of the canvas.
inline double side_x(double x, bool left) { return left ? x : fig::W - x; }

// The rainbow of the bead necklace and the rainbow crown, outside in.
inline constexpr uint32_t kRainbow[6] = {0xFF6F91, 0xFFB86B, 0xFFE27A, 0x8CE0A0, 0x7FC8F8, 0xB388FF};

// ---------------------------------------------------------------- strokes and fills
// Fills the current path and outlines it (the path is consumed).
void fill_outlined(cairo_t* cr, Rgb fill, Rgb line, double width);
// A cord, strap or band along the current path: a wide darker line under a narrower one (consumed).
void stroke_two_tone(cairo_t* cr, Rgb under, double under_width, Rgb over, double over_width);
// Adds a line through the points to the current path: a move to the first, lines to the rest.
void polyline(cairo_t* cr, const std::vector<Pt>& p);

// ---------------------------------------------------------------- trims and ornaments
// A band of plain colour round the waist, `hw` to each side of the centre line.
void waist_band(cairo_t* cr, double hw, double top, double height, double radius, Rgb c);
// The outline of a gold belt buckle, stroked.
void buckle(cairo_t* cr, double x, double y, double w, double h, double radius);
// `n` scallops along a hem at height y, from x0 across `width`, continuing the current path.
void scallops(cairo_t* cr, double x0, double width, int n, double y);
// A bow's two loops from the knot at (x, y) (closed sub-paths): each loop rises through (near, near_h)
// and (far, far_h) to its tip `tip` out from the knot, and comes back the same way below.
void bow_loops(cairo_t* cr, double x, double y, double near, double near_h, double far, double far_h, double tip);
// Two dark eyes `dx` either side of x (the faces on bags and slippers).
void two_eyes(cairo_t* cr, double x, double y, double dx, double rx, double ry);
// The yellow heart of a flower.
void flower_centre(cairo_t* cr, double x, double y, double r);
// A crescent moon: the disc at (x, y) less the disc at (cut_x, cut_y), as a new path filled even-odd
// (put the fill rule back to winding once it is filled).
void crescent_path(cairo_t* cr, double x, double y, double r, double cut_x, double cut_y, double cut_r);
// A faceted gem with a glint, centred at (x, y).
void gem(cairo_t* cr, double x, double y, double r, Rgb c);

struct Skirt {
    double waist = 636;
    double hem;
    double hw;  // half-width at the hem
    int style;  // 0 A-line, 1 tiered, 2 tutu (scalloped), 3 pencil, 4 pleated, 5 bubble
    Fabric f;
    Rgb band = hex(0xFFFFFF);
};

void draw_skirt(cairo_t* cr, const Skirt& s, bool band = true);

// Item n (1..12) of each category, by family.
// wardrobe_tops.cpp
void dress_item(cairo_t* cr, int n);
void blouse_item(cairo_t* cr, int n);
// wardrobe_bottoms.cpp
void skirt_item(cairo_t* cr, int n);
void trousers_item(cairo_t* cr, int n);
void shorts_item(cairo_t* cr, int n);
void tights_item(cairo_t* cr, int n);
// wardrobe_shoes.cpp
void shoes_item(cairo_t* cr, int n);
// wardrobe_bags.cpp
void bag_item(cairo_t* cr, int n);
// wardrobe_jewellery.cpp
void necklace_item(cairo_t* cr, int n);
void crown_item(cairo_t* cr, int n);

}  // namespace art::wardrobe
