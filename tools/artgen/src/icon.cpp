// The game's application icon: the first girl's face and hair on a pastel tile with a gold star.
// Drawn as vectors at each size, so the small icons stay sharp instead of being shrunk from the large one.
#include <algorithm>

#include "art.hpp"
#include "figure.hpp"
#include "girls.hpp"

namespace art {

void draw_icon(cairo_t* cr, int size) {
    const double s = size;
    // the tile: a rounded square with a soft radial gradient and a thin white rim
    const double m = s * 0.04, r = s * 0.2;
    rounded_rect(cr, m, m, s - 2 * m, s - 2 * m, r);
    cairo_pattern_t* bg = cairo_pattern_create_radial(s * 0.5, s * 0.42, s * 0.05, s * 0.5, s * 0.5, s * 0.7);
    stop(bg, 0, pal::blush);
    stop(bg, 0.55, pal::rose);
    stop(bg, 1, pal::pink);
    cairo_set_source(cr, bg);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bg);
    set(cr, pal::white, 0.9);
    cairo_set_line_width(cr, std::max(1.0, s * 0.018));
    cairo_stroke(cr);

    // the girl, head and shoulders, cut to the tile
    cairo_save(cr);
    rounded_rect(cr, m, m, s - 2 * m, s - 2 * m, r);
    cairo_clip(cr);
    const Girl& g = girls()[0];
    // the canvas square from x 70..570, y 40..540 fills the tile
    const double k = s / 500.0;
    cairo_scale(cr, k, k);
    cairo_translate(cr, -70, -40);
    draw_body(cr, g);
    draw_tshirt(cr, g, true);
    draw_own_hair(cr, g);
    cairo_restore(cr);

    // a gold star in the top right corner
    star_path(cr, s * 0.78, s * 0.22, s * 0.13, s * 0.055, 5);
    set(cr, pal::gold);
    cairo_fill_preserve(cr);
    set(cr, pal::white);
    cairo_set_line_width(cr, std::max(1.0, s * 0.014));
    cairo_stroke(cr);
}

}  // namespace art
