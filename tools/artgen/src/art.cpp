/*
 * Draws the art pack's shapes, fabrics and text through cairo, and moves finished surfaces to and
 * from PNG files. The path helpers only add to the current path, so the caller sets a colour and
 * fills or strokes afterwards. set() and stop() swap in white or black while the thread is in a
 * mask mode, which lets one drawing routine yield both a picture and its weight map. The mode and
 * the keep count are per thread, so they must be set on the thread that draws. fill_fabric() ties
 * the parts together: it clips to the path, has paint_pattern() fill it, shades it and strokes the
 * outline.
 */
#include "art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "pngio/Png.h"

namespace art {

// Takes 0xRRGGBB and ignores the top byte. 0xFF8FB8 gives r = 1, g = 143/255 = 0.561 and b =
// 184/255 = 0.722.
Rgb hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
// t is not clamped: 0 gives a, 1 gives b, and values outside that range run past either end.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
// The far end is a dark plum rather than pure black, so outlines and shadows keep a tint even at t
// = 1.
Rgb darken(Rgb c, double t) { return mix(c, {0.12, 0.05, 0.15}, t); }
// Weighs the channels into one brightness, then squeezes it so that neither end is reached: black
// goes to (0.15, 0.15, 0.2) and white to (0.95, 0.95, 1.0). The extra 0.05 of blue keeps the grey
// cool.
Rgb grey(Rgb c, double t) {
    double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix(c, {l * 0.8 + 0.15, l * 0.8 + 0.15, l * 0.8 + 0.2}, t);
}
namespace {
thread_local MaskMode t_mask = MaskMode::Off;
// A count rather than a flag, so that KeepColours objects can nest: when an inner one ends, the
// outer one still holds.
thread_local int t_keep = 0;

// In a mask mode: white for paint that follows the colourway, black for paint that keeps its colour.
Rgb mask_colour(Rgb c) {
    // Tested before the colour is looked at, so it overrides the rules of each mask mode.
    if (t_keep > 0) return {0, 0, 0};
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    const double l = (hi + lo) / 2, d = hi - lo;
    // Saturation as in HSL. The test on d avoids a division by zero, since the divisor is 0 for
    // pure black and pure white.
    const double sat = d < 1e-9 ? 0.0 : d / (1.0 - std::fabs(2 * l - 1));
    // Hair needs no hue: only very light, weakly coloured paint stays, and the rest follows the
    // colourway.
    if (t_mask == MaskMode::Hair) return (l > 0.93 && sat < 0.25) ? Rgb{0, 0, 0} : Rgb{1, 1, 1};
    double hue = 0;
    if (d > 1e-9) {
        // Adding 6 before the remainder keeps the hue positive when blue exceeds green. For
        // 0xFF8FB8 the quotient is -41/112 = -0.37, which becomes 5.63 and then about 338 degrees.
        if (hi == c.r) hue = std::fmod((c.g - c.b) / d + 6, 6.0);
        else if (hi == c.g)
            hue = (c.b - c.r) / d + 2;
        else
            hue = (c.r - c.g) / d + 4;
        hue *= 60;
    }
    // Gold trims (buckles, flower hearts) are darker than the pale yellows garments are made of.
    const bool gold = hue >= 38 && hue <= 56 && sat > 0.6 && l > 0.4 && l < 0.69;
    // 0xF7C948 has hue 44, saturation 0.92 and lightness 0.63, so it counts as gold: black here,
    // but white in Jewellery mode through the line below.
    if (gold && t_mask == MaskMode::Garment) return {0, 0, 0};
    // Pale tints still follow, because HSL saturation runs high near white: the cream 0xF6EEDF has
    // lightness 0.92 and saturation 0.56. Pure white has saturation 0 and stays.
    return (sat >= 0.15 && l > 0.06 && l < 0.985) ? Rgb{1, 1, 1} : Rgb{0, 0, 0};
}
}  // namespace

void set_mask_mode(MaskMode m) { t_mask = m; }
MaskMode mask_mode() { return t_mask; }
// The count belongs to the thread, so the object must be destroyed on the thread that made it.
KeepColours::KeepColours() { ++t_keep; }
KeepColours::~KeepColours() { --t_keep; }

void set(cairo_t* cr, Rgb c, double a) {
    // Only the colour is replaced. Alpha stays as given, so translucent paint blends into the map
    // with the same strength as into the picture.
    if (t_mask != MaskMode::Off) c = mask_colour(c);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}
void stop(cairo_pattern_t* p, double off, Rgb c, double a) {
    // Each stop is judged by itself, so a gradient from a following colour to a kept one becomes a
    // ramp of weights in between.
    if (t_mask != MaskMode::Off) c = mask_colour(c);
    cairo_pattern_add_color_stop_rgba(p, off, c.r, c.g, c.b, a);
}

// One step of SplitMix64: the state advances by a fixed odd constant and the result is a scrambled
// copy of it. Overflow is intended and well defined on unsigned values. Changing a constant
// changes each picture that draws random numbers.
uint64_t Rng::next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The largest
// result is therefore just below 1.
double Rng::uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double a, double b) { return a + (b - a) * uni(); }
// Truncation gives 0 to n - 1 for a positive n, because uni() stays below 1.
int Rng::pick(int n) { return static_cast<int>(uni() * n); }

// ---------------------------------------------------------------- geometry
static void catmull(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double t) {
    // A Bezier control point lies a third of the tangent away, and the tangent at p1 is half of p2
    // - p0, hence the sixth. With p0 (0,0), p1 (6,0), p2 (12,6) and t = 1 the first control point
    // is (8,1). A t of 0 gives straight segments. The path must already stand at p1.
    double k = t / 6.0;
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}

void smooth_closed(cairo_t* cr, const std::vector<Pt>& p, double tension) {
    size_t n = p.size();
    if (n < 3) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    // The indices wrap so that the curve also runs smoothly through the starting point. Adding n
    // before taking 1 away keeps the unsigned index from underflowing at i = 0.
    for (size_t i = 0; i < n; ++i) catmull(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n], tension);
    cairo_close_path(cr);
}

void smooth_open(cairo_t* cr, const std::vector<Pt>& p, bool move, double tension) {
    size_t n = p.size();
    if (n < 2) return;
    // With move off, the curve joins on to the path drawn so far, so an outline can be built from
    // several pieces.
    if (move) cairo_move_to(cr, p[0].x, p[0].y);
    else
        cairo_line_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        // The ends have no outer neighbour, so the end point stands in for it. The curve then
        // leaves the first point heading straight for the second.
        Pt a = i == 0 ? p[0] : p[i - 1];
        Pt d = i + 2 < n ? p[i + 2] : p[n - 1];
        catmull(cr, a, p[i], p[i + 1], d, tension);
    }
}

void poly(cairo_t* cr, const std::vector<Pt>& p) {
    if (p.empty()) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
    cairo_close_path(cr);
}

std::vector<Pt> mirrored(const std::vector<Pt>& left, double cx) {
    std::vector<Pt> r = left;
    // Walks the left half backwards so that the outline goes on round the shape instead of jumping
    // back to its start. With cx = 100, the points (80,10), (70,50) are followed by (130,50),
    // (120,10). A point on the axis appears twice.
    for (size_t i = left.size(); i-- > 0;) r.push_back({2 * cx - left[i].x, left[i].y});
    return r;
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 20 x 40
    // rectangle with r = 15 gets 10.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit circle becomes an ellipse through the scale. The path keeps its shape after the
    // restore, and a later stroke has an even line width because the scale is gone by then.
    // Neither radius may be 0, since cairo rejects a matrix that cannot be inverted and the
    // context stays in error.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double ro, double ri, int n, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * n; ++i) {
        // The quarter turn back puts the first outer point at the top. Corners alternate between
        // ro and ri every pi/n: 36 degrees for five points.
        double a = rot - M_PI / 2 + i * M_PI / n;
        double r = i % 2 ? ri : ro;
        if (i == 0) cairo_move_to(cr, cx + r * cos(a), cy + r * sin(a));
        else
            cairo_line_to(cr, cx + r * cos(a), cy + r * sin(a));
    }
    cairo_close_path(cr);
}

void heart_path(cairo_t* cr, double cx, double cy, double s) {
    // s: overall width; centred roughly on (cx, cy)
    double h = s * 0.5;
    cairo_new_sub_path(cr);
    // Starts at the bottom tip, goes up the left side to the dip, and down the right side with the
    // same numbers mirrored. For s = 100 the tip is 47.5 below cy, the dip 22.5 above it, and the
    // sides reach 50 either way.
    cairo_move_to(cr, cx, cy + h * 0.95);
    cairo_curve_to(cr, cx - s * 0.1, cy + h * 0.6, cx - s * 0.5, cy + h * 0.25, cx - s * 0.5, cy - h * 0.2);
    cairo_curve_to(cr, cx - s * 0.5, cy - h * 0.85, cx - s * 0.05, cy - h * 1.0, cx, cy - h * 0.45);
    cairo_curve_to(cr, cx + s * 0.05, cy - h * 1.0, cx + s * 0.5, cy - h * 0.85, cx + s * 0.5, cy - h * 0.2);
    cairo_curve_to(cr, cx + s * 0.5, cy + h * 0.25, cx + s * 0.1, cy + h * 0.6, cx, cy + h * 0.95);
    cairo_close_path(cr);
}

void flower_path(cairo_t* cr, double cx, double cy, double r, int petals) {
    for (int i = 0; i < petals; ++i) {
        double a = i * 2 * M_PI / petals;
        // Centres at 0.55 r and a radius of 0.45 r make the petals reach exactly r. Overlaps stay
        // filled because the circles all turn the same way under cairo's default winding rule.
        ellipse(cr, cx + cos(a) * r * 0.55, cy + sin(a) * r * 0.55, r * 0.45, r * 0.45);
    }
}

void diamond_path(cairo_t* cr, double cx, double cy, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy);
    cairo_line_to(cr, cx, cy + h / 2);
    cairo_line_to(cr, cx - w / 2, cy);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------- fabrics
void paint_pattern(cairo_t* cr, const Fabric& f, double x0, double y0, double x1, double y1) {
    // Must be above zero: it sets the step of the loops below, which would otherwise not advance.
    double s = f.scale;
    Rgb a = f.accent;
    switch (f.pat) {
        case Pat::Plain:
            set(cr, f.base);
            cairo_paint(cr);
            break;
        case Pat::Gradient: {
            // The blend spans y0 to y1, so the accent is reached at the bottom of the given area.
            // The second switch adds nothing for this pattern.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
            stop(g, 0, f.base);
            stop(g, 1, a);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            break;
        }
        // The other patterns lay the base colour over the whole clip here, and the second switch
        // draws their motifs on top.
        default:
            set(cr, f.base);
            cairo_paint(cr);
            break;
    }
    double step;
    switch (f.pat) {
        case Pat::Stripes:
            step = 30 * s;
            set(cr, a);
            // Starts at a multiple of the step rather than at the shape's edge, so pieces of the
            // same scale in the same coordinates line up. With x0 = 70 and a step of 30 the first
            // stripe is at 60.
            for (double x = std::floor(x0 / step) * step; x < x1; x += step)
                cairo_rectangle(cr, x, y0, step * 0.45, y1 - y0);
            cairo_fill(cr);
            break;
        case Pat::HStripes:
            step = 28 * s;
            set(cr, a);
            for (double y = std::floor(y0 / step) * step; y < y1; y += step)
                cairo_rectangle(cr, x0, y, x1 - x0, step * 0.45);
            cairo_fill(cr);
            break;
        case Pat::Dots: {
            step = 30 * s;
            set(cr, a);
            // Every second row moves by half a step to stagger the dots. The loops run a step
            // beyond the far edges so that motifs centred outside the area still show their near
            // half.
            int row = 0;
            for (double y = std::floor(y0 / step) * step; y < y1 + step; y += step, ++row)
                for (double x = std::floor(x0 / step) * step - (row % 2) * step / 2; x < x1 + step; x += step)
                    ellipse(cr, x, y, 6.5 * s, 6.5 * s);
            cairo_fill(cr);
            break;
        }
        case Pat::Checks: {
            step = 32 * s;
            set(cr, a, 0.45);
            for (double x = std::floor(x0 / step) * step; x < x1; x += step)
                cairo_rectangle(cr, x, y0, step / 2, y1 - y0);
            // Filled before the horizontal bands are added, so the crossings get two coats: 1 -
            // 0.55 * 0.55, about 0.70 opaque. One shared path would give a flat 0.45 throughout.
            cairo_fill(cr);
            set(cr, a, 0.45);
            for (double y = std::floor(y0 / step) * step; y < y1; y += step)
                cairo_rectangle(cr, x0, y, x1 - x0, step / 2);
            cairo_fill(cr);
            break;
        }
        case Pat::Florals: {
            step = 46 * s;
            // Seeded from accent and scale, so the same fabric scatters its flowers alike each
            // time. Accent 0xFF8FB8 at scale 1 sums to 1070.29, cut to 1070.
            Rng r(static_cast<uint64_t>(a.r * 1000 + a.g * 100 + a.b * 10 + s * 7));
            int row = 0;
            for (double y = std::floor(y0 / step) * step; y < y1 + step; y += step, ++row)
                for (double x = std::floor(x0 / step) * step + (row % 2) * step / 2; x < x1 + step; x += step) {
                    // Moves each flower by up to 6 scaled units each way, against a spacing of 46.
                    // x is drawn before y, and swapping them would change the picture.
                    double px = x + r.range(-6, 6) * s, py = y + r.range(-6, 6) * s;
                    set(cr, darken(f.base, 0.0));
                    // leaves
                    set(cr, hex(0x8CCB8E));
                    // Leaf, petals and centre are filled one after another, since each has its own
                    // colour and partly covers the one before.
                    ellipse(cr, px + 10 * s, py + 8 * s, 7 * s, 4 * s);
                    cairo_fill(cr);
                    set(cr, a);
                    flower_path(cr, px, py, 13 * s, 5);
                    cairo_fill(cr);
                    set(cr, hex(0xFFE27A));
                    ellipse(cr, px, py, 3.5 * s, 3.5 * s);
                    cairo_fill(cr);
                }
            break;
        }
        case Pat::Sequins: {
            Rng r(17);
            step = 13 * s;
            int row = 0;
            for (double y = std::floor(y0 / step) * step; y < y1 + step; y += step, ++row)
                for (double x = std::floor(x0 / step) * step + (row % 2) * step / 2; x < x1 + step; x += step) {
                    // The lower half of t mixes 30 to 80 percent of the accent into the base, and
                    // the upper half lightens the accent by up to 60 percent. So t = 0.2 is an
                    // even mix and t = 0.75 is lightened by 0.3.
                    double t = r.uni();
                    set(cr, t < 0.5 ? mix(f.base, a, 0.3 + t) : lighten(a, (t - 0.5) * 1.2), 0.9);
                    ellipse(cr, x, y, 5.2 * s, 5.2 * s);
                    cairo_fill(cr);
                    // About one sequin in eight gets a white glint. This draw happens for each
                    // sequin, so the sequence stays in step whichever way it falls.
                    if (r.uni() < 0.12) {
                        set(cr, {1, 1, 1}, 0.95);
                        star_path(cr, x, y, 7 * s, 1.8 * s, 4);
                        cairo_fill(cr);
                    }
                }
            break;
        }
        case Pat::Hearts: {
            step = 40 * s;
            set(cr, a);
            int row = 0;
            for (double y = std::floor(y0 / step) * step; y < y1 + step; y += step, ++row)
                for (double x = std::floor(x0 / step) * step + (row % 2) * step / 2; x < x1 + step; x += step)
                    heart_path(cr, x, y, 15 * s);
            cairo_fill(cr);
            break;
        }
        case Pat::Stars: {
            step = 40 * s;
            set(cr, a);
            int row = 0;
            for (double y = std::floor(y0 / step) * step; y < y1 + step; y += step, ++row)
                for (double x = std::floor(x0 / step) * step + (row % 2) * step / 2; x < x1 + step; x += step)
                    star_path(cr, x, y, 9 * s, 4 * s, 5);
            cairo_fill(cr);
            break;
        }
        case Pat::Lace: {
            step = 24 * s;
            set(cr, a, 0.8);
            cairo_set_line_width(cr, 2 * s);
            int row = 0;
            for (double y = std::floor(y0 / step) * step; y < y1 + step; y += step, ++row)
                for (double x = std::floor(x0 / step) * step + (row % 2) * step / 2; x < x1 + step; x += step) {
                    ellipse(cr, x, y, 7 * s, 7 * s);
                    cairo_stroke(cr);
                    // The stroke has emptied the path, so the dot in the middle of the ring needs
                    // one of its own.
                    ellipse(cr, x, y, 2 * s, 2 * s);
                    cairo_fill(cr);
                }
            break;
        }
        case Pat::Denim: {
            set(cr, lighten(f.base, 0.25), 0.35);
            cairo_set_line_width(cr, 1.5);
            // Starts a full height to the left, because the lines slant at 45 degrees and would
            // otherwise miss the lower left corner. For a 100 x 200 area at x0 = 0 the first line
            // runs from x = -200 to the corner at (0, y1). The spacing ignores the fabric's scale.
            for (double x = x0 - (y1 - y0); x < x1; x += 6) {
                cairo_move_to(cr, x, y0);
                cairo_line_to(cr, x + (y1 - y0), y1);
            }
            cairo_stroke(cr);
            break;
        }
        default: break;
    }
}

void fill_fabric(cairo_t* cr, const Fabric& f, double line) {
    // cairo_clip() uses up the path, so a copy is kept for the outline.
    cairo_path_t* path = cairo_copy_path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_save(cr);
    cairo_clip(cr);
    paint_pattern(cr, f, x0, y0, x1, y1);
    // soft roundness: darker at the sides, a light sheen left of centre. It shades the fabric under it, so
    // a weight map leaves it out: the fabric decides whether that pixel follows the colourway.
    if (t_mask == MaskMode::Off) {
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.05, 0.2, 0.16);
        cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0.10);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.05, 0.2, 0.16);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    // The clip must go before the outline is stroked, or the outer half of the line would be cut
    // off.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    if (line > 0) {
        set(cr, darken(f.base, 0.45));
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        // Without an outline the path is dropped by hand, so the caller is left with an empty path
        // either way.
        cairo_new_path(cr);
    }
}

// ---------------------------------------------------------------- text
void font(cairo_t* cr, double size, bool bold, bool italic) {
    cairo_select_font_face(cr, "DejaVu Sans", italic ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void text_centered(cairo_t* cr, const std::string& s, double cx, double cy, double size, double max_w, Rgb fill,
                   bool bold, double outline, Rgb outline_col, bool italic) {
    font(cr, size, bold, italic);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // The outline adds its width on both sides. Text 125 wide for a max_w of 100 goes from size 20
    // to 16 and is measured again, as the centring below needs the new extents.
    double w = e.width + 2 * outline;
    if (w > max_w) {
        size *= max_w / w;
        font(cr, size, bold, italic);
        cairo_text_extents(cr, s.c_str(), &e);
    }
    // Centres the ink rather than the advance width. With cx = 100, a width of 40 and a bearing of
    // 2, the origin is 78 and the ink covers 80 to 120.
    double x = cx - e.width / 2 - e.x_bearing;
    double y = cy - e.height / 2 - e.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    if (outline > 0) {
        set(cr, outline_col);
        // Half of the stroke lies inside the letters and is covered by the fill, so twice the
        // width leaves the requested outline showing.
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    set(cr, fill);
    cairo_fill(cr);
}

// ---------------------------------------------------------------- surfaces
Box alpha_bounds(cairo_surface_t* s, int threshold) {
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    // Starts inside out, so the first pixel found sets all four edges. If none is found, x1 is
    // still -1 and the default empty box is returned. Pixels are read as 32-bit words with alpha
    // on top, so the surface must be ARGB32.
    Box b{w, h, -1, -1};
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(d + y * stride);
        for (int x = 0; x < w; ++x)
            if (static_cast<int>(row[x] >> 24) > threshold) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y);
            }
    }
    if (b.x1 < 0) return Box{};
    return b;
}

void paint_fit(cairo_t* cr, cairo_surface_t* src, Box b, double x, double y, double w, double h, double max_scale) {
    if (b.empty()) return;
    // The box is inclusive, hence the added 1.
    double bw = b.x1 - b.x0 + 1, bh = b.y1 - b.y0 + 1;
    // The tightest limit wins, so the proportions hold. A 50 x 100 box in a 120 x 120 area gets
    // 1.2, becomes 60 wide and sits 30 from the left.
    double k = std::min({w / bw, h / bh, max_scale});
    cairo_save(cr);
    cairo_translate(cr, x + (w - bw * k) / 2, y + (h - bh * k) / 2);
    cairo_scale(cr, k, k);
    // Moves the box's corner to the origin. The box only places the picture and does not clip it,
    // so faint pixels outside it are painted as well.
    cairo_set_source_surface(cr, src, -b.x0, -b.y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Always 8-bit RGBA (colour type 6), straight alpha, no time stamp: cairo's premultiplied colour is
// divided out, rounded to the nearest value.
zel::Status write_png(cairo_surface_t* s, const std::string& file) {
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    if (!d || w <= 0 || h <= 0) return zel::Error{"the surface has no pixels", file};
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(d + y * stride);
        unsigned char* o = &rgba[static_cast<size_t>(y) * static_cast<size_t>(w) * 4];
        for (int x = 0; x < w; ++x, o += 4) {
            uint32_t p = src[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Alpha 0 would divide by zero, and at 255 the stored colour is already straight. A
            // red of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            // Caps a channel whose stored value exceeds its alpha, which would otherwise wrap
            // round in the byte.
            o[0] = static_cast<unsigned char>(std::min(r, 255u));
            o[1] = static_cast<unsigned char>(std::min(g, 255u));
            o[2] = static_cast<unsigned char>(std::min(b, 255u));
            o[3] = static_cast<unsigned char>(a);
        }
    }
    return zel::png::EncodeFile(file, rgba.data(), w, h, 4, static_cast<size_t>(w) * 4);
}

zel::Result<cairo_surface_t*> read_png(const std::string& file) {
    auto decoded = zel::png::DecodeFile(file, zel::png::Layout::Rgba);
    if (!decoded) return decoded.error();
    const zel::png::Image& im = *decoded;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, im.width, im.height);
    // cairo reports failure through an error surface instead of null, and that one has to be
    // destroyed too.
    if (cairo_status_t status = cairo_surface_status(s); status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return zel::Error{std::string("cannot make a surface for ") + file + ": " + cairo_status_to_string(status),
                          file};
    }
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Premultiplied as cairo's own PNG reader rounds it.
    auto times = [](unsigned a, unsigned c) {
        // Divides by 255 with rounding, using shifts only: a = 128 and c = 200 give 100, where the
        // exact value is 100.39.
        unsigned t = a * c + 0x80;
        return ((t >> 8) + t) >> 8;
    };
    for (int y = 0; y < im.height; ++y) {
        const unsigned char* in = &im.pixels[static_cast<size_t>(y) * static_cast<size_t>(im.width) * 4];
        uint32_t* out = reinterpret_cast<uint32_t*>(d + y * stride);
        for (int x = 0; x < im.width; ++x, in += 4) {
            unsigned a = in[3], r = in[0], g = in[1], b = in[2];
            // Premultiplied pixels need zero colour at zero alpha, so any colour left under
            // transparent pixels of the file is dropped.
            if (a == 0) {
                r = g = b = 0;
            } else if (a != 255) {
                r = times(a, r);
                g = times(a, g);
                b = times(a, b);
            }
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // cairo has to be told that the pixels were written behind its back before the surface is
    // drawn from.
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace art
