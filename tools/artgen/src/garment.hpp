// What the wardrobe's garment families share: the ease of clothes over the body, a fabric shorthand,
// the gems, and the skirt a dress is made with. Every garment is drawn on the girl canvas (figure.hpp);
// each family draws its categories' items 1..12 in a file of its own.
#pragma once

#include <cstdint>

#include "figure.hpp"

namespace art::wardrobe {

constexpr double E = 8;  // ease: how far clothes stand off the body

inline Fabric fab(uint32_t base, uint32_t accent, Pat p, double scale = 1.0) { return Fabric{hex(base), hex(accent), p, scale}; }

// A faceted gem with a glint, centred at (x, y).
void gem(cairo_t* cr, double x, double y, double r, Rgb c);

struct Skirt {
    double waist = 636;
    double hem;
    double hw;      // half-width at the hem
    int style;      // 0 A-line, 1 tiered, 2 tutu (scalloped), 3 pencil, 4 pleated, 5 bubble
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
