// The pieces the wardrobe's garment families share.
#include "garment.hpp"

#include <cmath>

namespace art::wardrobe {

using namespace fig;

void fill_outlined(cairo_t* cr, Rgb fill, Rgb line, double width) {
    set(cr, fill);
    // Keeps the path for the outline, whose inner half then covers the edge of the fill.
    cairo_fill_preserve(cr);
    set(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The under colour shows on each side by half the difference in widths: 10 under 6 leaves a border
// of 2.
void stroke_two_tone(cairo_t* cr, Rgb under, double under_width, Rgb over, double over_width) {
    set(cr, under);
    cairo_set_line_width(cr, under_width);
    cairo_stroke_preserve(cr);
    set(cr, over);
    cairo_set_line_width(cr, over_width);
    cairo_stroke(cr);
}

// An empty list leaves the path as it was.
void polyline(cairo_t* cr, const std::vector<Pt>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (i == 0) cairo_move_to(cr, p[i].x, p[i].y);
        else
            cairo_line_to(cr, p[i].x, p[i].y);
    }
}

void waist_band(cairo_t* cr, double hw, double top, double height, double radius, Rgb c) {
    rounded_rect(cr, CX - hw, top, 2 * hw, height, radius);
    fill_fabric(cr, plain(c), 2.5);
}

void buckle(cairo_t* cr, double x, double y, double w, double h, double radius) {
    rounded_rect(cr, x, y, w, h, radius);
    set(cr, pal::gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// The path must already stand at the hem's start, since each curve begins where the last one
// ended. With x0 200, width 100 and n 4, the second scallop spans 225 to 250. Its lowest point is
// y + 13, because the curve does not reach its control points.
void scallops(cairo_t* cr, double x0, double width, int n, double y) {
    for (int i = 0; i < n; ++i) {
        double a = x0 + width * i / n, b = x0 + width * (i + 1) / n;
        cairo_curve_to(cr, a, y + 18, b, y + 18, b, y - 2);
    }
}

// The near and far values place Bezier control points, so with both heights at 20 a loop peaks at
// 15.
void bow_loops(cairo_t* cr, double x, double y, double near, double near_h, double far, double far_h, double tip) {
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + s * near, y - near_h, x + s * far, y - far_h, x + s * tip, y);
        cairo_curve_to(cr, x + s * far, y + far_h, x + s * near, y + near_h, x, y);
        cairo_close_path(cr);
    }
}

void two_eyes(cairo_t* cr, double x, double y, double dx, double rx, double ry) {
    ellipse(cr, x - dx, y, rx, ry);
    ellipse(cr, x + dx, y, rx, ry);
    set(cr, hex(0x3A2A3A));
    cairo_fill(cr);
}

void flower_centre(cairo_t* cr, double x, double y, double r) {
    ellipse(cr, x, y, r, r);
    set(cr, hex(0xFFD54F));
    cairo_fill(cr);
}

void crescent_path(cairo_t* cr, double x, double y, double r, double cut_x, double cut_y, double cut_r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // Without this Cairo would join the two circles with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cut_x, cut_y, cut_r, 2 * M_PI, 0);
    // Even-odd leaves out the area covered by both discs, which is what cuts the crescent.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

void gem(cairo_t* cr, double x, double y, double r, Rgb c) {
    diamond_path(cr, x, y, r * 2, r * 2.4);
    fill_outlined(cr, c, darken(c, 0.4), 2);
    // With r 10 the glint sits 3 left of the centre and 4 above it, with a radius of 3.
    ellipse(cr, x - r * 0.3, y - r * 0.4, r * 0.3, r * 0.3);
    set(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
}

}  // namespace art::wardrobe
