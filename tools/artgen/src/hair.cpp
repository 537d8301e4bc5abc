/*
 * Paints one hairstyle over a figure the caller has already drawn, in layers from back to front.
 * The hair shapes are paths in fixed canvas coordinates, and hair_fill turns each into gradient,
 * strands and outline and leaves the path empty. The layers behind the head are collected in a
 * cairo group from which the head and body are cut out, so the figure seems to stand in front of
 * them. The cap, side locks, plaits and ribbons then go straight onto the canvas, so there the
 * order of calls decides what covers what.
 */
#include "hair.hpp"

#include <cmath>

#include "figure.hpp"

namespace art {

using namespace fig;

namespace {

// Works on the current path of cr, with y0 and y1 as the top and bottom of the colour gradient.
// Clipping and drawing the strands use the path up, so a copy is kept for the outline and freed
// here.
void hair_fill(cairo_t* cr, const Hair& h, double y0, double y1, double line = 3) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    stop(g, 0, lighten(h.col, 0.08));
    stop(g, 0.55, h.col);
    stop(g, 1, h.tip);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // strands
    cairo_save(cr);
    cairo_clip(cr);
    double x0, yy0, x1, yy1;
    // The extents bound the clipped shape, so strands start every 22 px across it and run its full
    // height. A shape 100 px wide gets five, at 10, 32, 54, 76 and 98 px from its left edge.
    cairo_clip_extents(cr, &x0, &yy0, &x1, &yy1);
    set(cr, darken(h.col, 0.3), 0.35);
    cairo_set_line_width(cr, 2.5);
    for (double x = x0 + 10; x < x1; x += 22) {
        cairo_move_to(cr, x, yy0);
        cairo_curve_to(cr, x + 12, yy0 + (yy1 - yy0) * 0.3, x - 12, yy0 + (yy1 - yy0) * 0.7, x + 4, yy1);
    }
    cairo_stroke(cr);
    // The clip has to go before the outline is stroked, or the outer half of the line would be cut
    // away.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    set(cr, darken(h.col, 0.5));
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Closed outline with little round bumps (curls) along it.
void curly_outline(cairo_t* cr, const std::vector<Pt>& pts, double bump) {
    // Needs at least one point, since pts[0] is read unchecked. The last point joins back to the
    // first through the modulo below.
    size_t n = pts.size();
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i < n; ++i) {
        Pt a = pts[i], b = pts[(i + 1) % n];
        double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        // Two points in the same place have no direction, and dividing by their distance would
        // give no usable normal.
        if (l < 1e-6) continue;
        // outward normal for a clockwise (screen) outline
        double nx = dy / l, ny = -dx / l;
        // Both control points are pushed out by bump, so the curve itself bulges by three quarters
        // of it: 26 gives 19.5 px. An edge running right from (0, 0) to (10, 0) has the normal (0,
        // -1) and bulges up the screen. A negative bump bends the edges inwards instead.
        cairo_curve_to(cr, a.x + nx * bump, a.y + ny * bump, b.x + nx * bump, b.y + ny * bump, b.x, b.y);
        (void)mx;
        (void)my;
    }
    cairo_close_path(cr);
}

// Spaces n points evenly by angle, starting at the right-hand end. As y grows downwards, a rising
// angle runs clockwise on the screen, the direction curly_outline needs for bumps that point
// outwards.
std::vector<Pt> ellipse_pts(double cx, double cy, double rx, double ry, int n, bool clockwise) {
    std::vector<Pt> p;
    for (int i = 0; i < n; ++i) {
        double a = (clockwise ? 1 : -1) * i * 2 * M_PI / n;
        p.push_back({cx + rx * cos(a), cy + ry * sin(a)});
    }
    return p;
}

// Points run from left to right and begin and end at the same two places in every style, level
// with y 340. Curly shares the points of Straight; draw_hair makes the difference by bending the
// edges between them.
std::vector<Pt> fringe_line(Fringe f) {
    switch (f) {
        case Fringe::Side:
            return {{203, 340}, {206, 260}, {218, 204}, {250, 184}, {300, 188},
                    {350, 204}, {392, 222}, {424, 244}, {434, 290}, {437, 340}};
        case Fringe::Parted:
            return {{203, 340}, {207, 262}, {228, 200}, {270, 160}, {320, 142},
                    {370, 160}, {412, 200}, {433, 262}, {437, 340}};
        case Fringe::Curly:
        case Fringe::Straight:
        default:
            return {{203, 340}, {206, 262}, {212, 212}, {238, 208}, {262, 200}, {290, 208}, {320, 201},
                    {350, 208}, {378, 200}, {402, 208}, {428, 212}, {434, 262}, {437, 340}};
    }
}

// Builds the left half from the crown down to the tips and mirrors it about CX. A length of 0
// means a short cut and draws nothing.
void back_mass(cairo_t* cr, const Hair& h) {
    if (h.length <= 0) return;
    std::vector<Pt> l{{320, 102}, {262, 108}, {222, 134}, {200, 182}, {194, 250}, {192, 330}};
    double L = h.length;
    int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        // Squaring t keeps the hair narrow near the head and opens it towards the ends. With
        // length 690 and spread 40, step 3 has t = 0.5 and gives (182, 510), and step 6 gives
        // (152, 690). The wave is one and a half periods of 10 px and is back at zero at the tips,
        // so it does not change the width there.
        double t = double(i) / steps;
        double y = 330 + (L - 330) * t;
        double x = 192 - h.spread * t * t;
        if (h.wavy) x += 10 * sin(t * 3 * M_PI);
        l.push_back({x, y});
    }
    l.push_back({CX - 70, L + 6});
    l.push_back({CX - 10, L - 10});
    std::vector<Pt> p = mirrored(l, CX);
    smooth_closed(cr, p, 0.8);
    hair_fill(cr, h, 100, L);
    if (h.wavy) {  // curl tips at the ends
        for (int side = 0; side < 2; ++side) {
            double x = 192 - h.spread + 10 * sin(3 * M_PI);
            if (side) x = W - x;
            // d points from the outer edge towards the middle, so one set of offsets curls both
            // tips inwards.
            double d = side ? -1 : 1;
            set(cr, darken(h.tip, 0.5));
            cairo_set_line_width(cr, 3);
            cairo_arc(cr, x + d * 26, L - 6, 18, 0, 2 * M_PI);
            cairo_new_path(cr);
            cairo_move_to(cr, x + d * 8, L - 40);
            cairo_curve_to(cr, x + d * 30, L - 20, x + d * 40, L - 50, x + d * 56, L - 30);
            cairo_stroke(cr);
        }
    }
}

// The gradient covers the plain ellipse; bumps beyond its top or bottom take the nearest end
// colour.
void blob(cairo_t* cr, const Hair& h, double cx, double cy, double rx, double ry, double bump) {
    curly_outline(cr, ellipse_pts(cx, cy, rx, ry, 18, true), bump);
    hair_fill(cr, h, cy - ry, cy + ry);
}

void tie(cairo_t* cr, const Hair& h, double x, double y, double r) {
    // A ribbon keeps its colour whatever colour the hair is.
    KeepColours keep;
    ellipse(cr, x, y, r, r * 0.8);
    set(cr, h.tie);
    cairo_fill_preserve(cr);
    set(cr, darken(h.tie, 0.4));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ellipse(cr, x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.2);
    set(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
}

void bow(cairo_t* cr, Rgb c, double x, double y, double s) {
    KeepColours keep;
    // Both loops start and end at the knot and form one path, so they are filled and outlined
    // together. The knot is painted last to cover the point where they meet.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * s * 0.6, y - s * 0.7, x + side * s * 1.1, y - s * 0.5, x + side * s * 1.05, y);
        cairo_curve_to(cr, x + side * s * 1.1, y + s * 0.5, x + side * s * 0.6, y + s * 0.7, x, y);
        cairo_close_path(cr);
    }
    set(cr, c);
    cairo_fill_preserve(cr);
    set(cr, darken(c, 0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, x, y, s * 0.22, s * 0.28);
    set(cr, lighten(c, 0.2));
    cairo_fill_preserve(cr);
    set(cr, darken(c, 0.4));
    cairo_stroke(cr);
}

void pigtail(cairo_t* cr, const Hair& h, bool left) {
    std::vector<Pt> p{{214, 222}, {170, 236}, {142, 300}, {140, 400}, {156, 500},
                      {186, 572}, {200, 520}, {196, 420}, {200, 320}, {222, 262}};
    if (h.wavy)
        p = {{214, 222}, {168, 240}, {150, 310}, {162, 400}, {140, 480},
             {176, 570}, {200, 500}, {188, 410}, {206, 320}, {224, 262}};
    // The points describe the left side; the right one is the same list reflected across the
    // canvas width.
    if (!left)
        for (auto& q : p) q.x = W - q.x;
    smooth_closed(cr, p, 0.9);
    hair_fill(cr, h, 220, 570);
    // Drawn after the hair so that the ribbon covers the root of the tail.
    tie(cr, h, left ? 208 : W - 208, 232, 16);
}

void braid(cairo_t* cr, const Hair& h, bool left) {
    double x = 226, y = 320;
    for (int i = 0; i < 9; ++i) {
        double yy = y + i * 38;
        double xx = x + i * 3.2;
        // The links are 48 px high but only 38 px apart, so each covers the bottom 10 px of the
        // one above. Their half-width shrinks from 26 to 19.6 px towards the end.
        double w = 26 - i * 0.8;
        ellipse(cr, left ? xx : W - xx, yy, w, 24);
        hair_fill(cr, h, yy - 24, yy + 24, 2.5);
    }
    // The last link ends at y 648 and the tuft starts at 654. The tie, 11.2 px high either way
    // from 654, hides the gap, which is why it is drawn last.
    double ty = y + 9 * 38 - 8;
    double tx = x + 9 * 3.2;
    std::vector<Pt> tuft{{tx - 14, ty}, {tx - 18, ty + 40}, {tx, ty + 56}, {tx + 18, ty + 40}, {tx + 14, ty}};
    if (!left)
        for (auto& q : tuft) q.x = W - q.x;
    smooth_closed(cr, tuft);
    hair_fill(cr, h, ty, ty + 56, 2.5);
    tie(cr, h, left ? tx : W - tx, ty, 14);
}

}  // namespace

// The body must already be on the canvas, because the cap and the locks are painted over it. The
// group opened next keeps the cut-out from erasing that body: it removes pixels of the back hair
// alone.
void draw_hair(cairo_t* cr, const Hair& h) {
    // ---- behind the head and body
    cairo_push_group(cr);
    // An afro takes the place of the whole back hair, so length and spread have no effect on it.
    if (h.extra == Extra::Afro) {
        blob(cr, h, CX, 250, 190, 176, 26);
    } else {
        if (h.extra == Extra::Puffs) {
            blob(cr, h, 212, 148, 74, 70, 16);
            blob(cr, h, W - 212, 148, 74, 70, 16);
        }
        if (h.extra == Extra::TopBun) {
            ellipse(cr, CX, 82, 54, 48);
            hair_fill(cr, h, 34, 130);
        }
        if (h.extra == Extra::TwinBuns) {
            for (double x : {222.0, W - 222.0}) {
                ellipse(cr, x, 128, 46, 44);
                hair_fill(cr, h, 84, 172);
            }
        }
        if (h.extra == Extra::Ponytail) {
            std::vector<Pt> p{{392, 130}, {452, 120}, {500, 170}, {506, 270}, {486, 380}, {500, 470},
                              {470, 560}, {452, 470}, {440, 360}, {436, 240}, {410, 170}};
            smooth_closed(cr, p, 0.9);
            hair_fill(cr, h, 120, 560);
        }
        // Comes after buns, puffs and ponytail, so it covers their roots where they overlap.
        back_mass(cr, h);
    }
    // the head and body sit in front of the back hair
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    set(cr, {0, 0, 0});
    // This operator looks at the source's alpha only, so the black set above just means "erase
    // fully".
    head_path(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    fig::each_part(cr, [&](Part p) {
        // Every part by its outline alone, so that no margin stands above the shoulders or along the arms,
        // where a garment ends with the body (grown every way by 14 px, the wall showed through there as a
        // white halo). Below the arms the torso is grown sideways, so that the sides of tops and dresses stay
        // in front of the hair that shows between arm and body.
        cairo_path_t* path = cairo_copy_path(cr);
        cairo_set_line_width(cr, 8);
        // An 8 px stroke centred on the outline clears another 4 px outside it. The head gets the
        // fill alone.
        if (p != Head) cairo_stroke_preserve(cr);
        cairo_fill(cr);
        if (p == Torso) {
            cairo_save(cr);
            cairo_rectangle(cr, 0, 560, W, 1280 - 560);
            cairo_clip(cr);
            // Fifteen copies shifted from -14 to 14 px widen the torso sideways without making it
            // taller, which a thicker stroke would do. The clip limits this to y 560 and below.
            for (double dx = -14; dx <= 14; dx += 2) {
                cairo_save(cr);
                cairo_translate(cr, dx, 0);
                cairo_new_path(cr);
                cairo_append_path(cr, path);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            cairo_restore(cr);
        }
        cairo_path_destroy(path);
        cairo_new_path(cr);
    });
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Popping the group also brings back the drawing state from before it was opened.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);

    // ---- the cap over the crown with its fringe
    std::vector<Pt> fr = fringe_line(h.fringe);
    cairo_save(cr);
    cairo_new_path(cr);
    // The clip is the area above the fringe line, closed by a box that reaches beyond the head.
    // The ellipse filled through it therefore loses its lower part and becomes a cap ending at the
    // fringe.
    if (h.fringe == Fringe::Curly)
        curly_outline(
            cr,
            [&] {
                std::vector<Pt> p = fr;
                std::vector<Pt> q;
                // Clockwise order makes the negative bump point up into the hair, so the fringe is
                // scooped out by up to 9 px between its points. The box sides bend too, but they
                // lie outside the cap.
                for (auto it = p.rbegin(); it != p.rend(); ++it) q.push_back(*it);  // right to left = clockwise
                q.push_back({160, 330});
                q.push_back({160, 30});
                q.push_back({480, 30});
                q.push_back({480, 330});
                return q;
            }(),
            -12);
    else {
        cairo_move_to(cr, 160, 340);
        smooth_open(cr, fr, false, 0.8);
        cairo_line_to(cr, 480, 340);
        cairo_line_to(cr, 480, 20);
        cairo_line_to(cr, 160, 20);
        cairo_close_path(cr);
    }
    cairo_clip(cr);
    ellipse(cr, CX, 246, 126, 144);
    hair_fill(cr, h, 100, 340, 3);
    // shine band on the crown
    cairo_new_path(cr);
    cairo_arc(cr, CX, 250, 108, M_PI * 1.2, M_PI * 1.42);
    set(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    // fringe edge line
    cairo_save(cr);
    // hair_fill outlined the ellipse, not the clip edge, so the fringe still lacks its dark line.
    // Clipping to the same ellipse stops that line at the edge of the cap.
    ellipse(cr, CX, 246, 126, 144);
    cairo_clip(cr);
    if (h.fringe != Fringe::Curly) {
        smooth_open(cr, fr, true, 0.8);
        set(cr, darken(h.col, 0.5));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // ---- side locks framing the face
    if (h.length > 0 && h.extra != Extra::Afro) {
        // Painted after the cap so that the locks cover the ends of the fringe.
        for (int side = 0; side < 2; ++side) {
            std::vector<Pt> p{{206, 220}, {196, 300}, {198, 390}, {214, 446}, {228, 400}, {222, 320}, {220, 250}};
            if (h.wavy) p = {{206, 220}, {194, 300}, {206, 370}, {200, 440}, {226, 430}, {224, 360}, {220, 250}};
            if (side)
                for (auto& q : p) q.x = W - q.x;
            smooth_closed(cr, p, 0.9);
            hair_fill(cr, h, 220, 446, 2.5);
        }
    }
    // ---- in front
    if (h.extra == Extra::Pigtails) {
        pigtail(cr, h, true);
        pigtail(cr, h, false);
    }
    if (h.extra == Extra::Braids) {
        braid(cr, h, true);
        braid(cr, h, false);
    }
    if (h.extra == Extra::Bow) bow(cr, h.tie, 404, 134, 46);
    // The tail lies behind the head, but its ribbon belongs on top of the hair at the tail's root.
    if (h.extra == Extra::Ponytail) tie(cr, h, 418, 140, 15);
}

}  // namespace art
