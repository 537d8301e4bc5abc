#pragma once

#include <string>
#include <vector>

#include "art.hpp"
#include "hair.hpp"

namespace art {

struct Girl {
    std::string name;
    Rgb skin, eyes, lips;
    Hair hair;  // her own hairstyle
    Rgb shirt;  // her default t-shirt and name plate colour
};

const std::vector<Girl>& girls();  // character numbers 1..5 in order
void draw_body(cairo_t* cr, const Girl& g);
void draw_blink(cairo_t* cr, const Girl& g, int kind);
void draw_own_hair(cairo_t* cr, const Girl& g);
void draw_tshirt(cairo_t* cr, const Girl& g, bool cut_hair);

}  // namespace art
