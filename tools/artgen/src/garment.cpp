// The pieces the wardrobe's garment families share.
#include "garment.hpp"

namespace art::wardrobe {

void gem(cairo_t* cr, double x, double y, double r, Rgb c) {
    diamond_path(cr, x, y, r * 2, r * 2.4);
    set(cr, c);
    cairo_fill_preserve(cr);
    set(cr, darken(c, 0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, x - r * 0.3, y - r * 0.4, r * 0.3, r * 0.3);
    set(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
}

}  // namespace art::wardrobe
