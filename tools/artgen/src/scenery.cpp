// Podium decor (walls, floors, lights, confetti), the magazine cover layers, screen backgrounds
// and the logo.
#include <cmath>

#include "art.hpp"

namespace art {

namespace {

// Draws the decor, cover and screen artwork as cairo vector painting, with each variant picked by
// a number. add_scenery pairs an output name and canvas size with a callback that holds the
// variant number, so nothing is painted until that callback runs. Walls, floors, lights, confetti
// and cover layers share one canvas size and coordinate system, so they line up when stacked;
// screen backgrounds and the logo use sizes of their own. Scattered details come from Rng objects
// with fixed seeds, so adding, removing or reordering a draw moves everything placed after it. The
// painters build a path, set a source, then fill or stroke, which also empties the path for the
// next shape.
constexpr int DW = 1000, DH = 1300;  // decor and cover canvas
// 845 of 1300 leaves a floor 455 units deep. The floor painters derive their heights from this
// value, so the horizon moves with it.
constexpr double FloorTop = 845;     // floor covers the lower ~35%

// Paints the entire clip region, not just the band from y0 to y1: a cairo gradient pads with its
// end colours by default. Callers that want a smaller area have to clip first, as floor_ does.
void vgrad(cairo_t* cr, double y0, double y1, Rgb a, Rgb b) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    stop(g, 0, a);
    stop(g, 1, b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context took its own reference in cairo_set_source, so dropping this one here is correct
    // and keeps the pattern from leaking.
    cairo_pattern_destroy(g);
}

// ---------------------------------------------------------------- walls
void wall(cairo_t* cr, int n) {
    // add_scenery asks for 0 to 6, so the default branch is variant 6; any other number would draw
    // the curtains too.
    switch (n) {
        case 0: vgrad(cr, 0, DH, hex(0xFFF3F8), hex(0xF6E3EE)); break;
        case 1: {  // candy stripes
            vgrad(cr, 0, DH, hex(0xFFE4EE), hex(0xFFD0E2));
            set(cr, {1, 1, 1}, 0.55);
            // Stripes start at 0, 80, ... 960, so the thirteenth ends exactly at the right edge,
            // 1000. They are gathered in one path and filled once.
            for (int x = 0; x < DW; x += 80) cairo_rectangle(cr, x, 0, 40, DH);
            cairo_fill(cr);
            break;
        }
        case 2: {  // floral wallpaper
            vgrad(cr, 0, DH, hex(0xE6F7EF), hex(0xD3EFE2));
            paint_pattern(cr, Fabric{hex(0xE6F7EF), hex(0xFFC2D6), Pat::Florals, 2.0}, 0, 0, DW, DH);
            set(cr, hex(0xE6F7EF), 0.35);
            // Covers the finished pattern with its own ground colour at 35%, which fades the
            // flowers back so that the wall stays quiet behind a figure.
            cairo_paint(cr);
            break;
        }
        case 3: {  // pastel bricks
            set(cr, hex(0xF3D9E6));
            cairo_paint(cr);
            Rng r(3);
            // Bricks sit on a 120 by 50 grid, each drawn 112 by 42 with an inset of 4, so the base
            // colour shows as mortar 8 wide. Odd rows shift right by 60; starting at i = -1 puts a
            // brick at x = -60 there, without which the first 60 units would stay bare. Bricks
            // wholly off the canvas still use up a random number for their shade.
            for (int row = 0; row * 50 < DH; ++row)
                for (int i = -1; i * 120 < DW + 120; ++i) {
                    double x = i * 120 + (row % 2) * 60;
                    rounded_rect(cr, x + 4, row * 50 + 4, 112, 42, 6);
                    set(cr, mix(hex(0xFFE9F1), hex(0xEBC6DA), r.uni() * 0.6));
                    cairo_fill(cr);
                }
            break;
        }
        case 4: {  // sky with clouds
            vgrad(cr, 0, DH, hex(0x9FD6FF), hex(0xFFE0EE));
            Rng r(4);
            for (int i = 0; i < 7; ++i) {
                double x = r.range(0, DW), y = r.range(80, 700), s = r.range(0.7, 1.4);
                set(cr, {1, 1, 1}, 0.85);
                // Four overlapping puffs at -75, -25, 25 and 75 times s, with the odd ones raised
                // by 24 times s. They share one path and one fill, so the 85% white does not get
                // denser where they overlap.
                for (int k = 0; k < 4; ++k) ellipse(cr, x + (k - 1.5) * 50 * s, y - (k % 2) * 24 * s, 60 * s, 40 * s);
                cairo_fill(cr);
            }
            break;
        }
        case 5: {  // hearts on lilac
            vgrad(cr, 0, DH, hex(0xEBDDFF), hex(0xD9C6FA));
            paint_pattern(cr, Fabric{hex(0xEBDDFF), hex(0xFFFFFF), Pat::Hearts, 2.4}, 0, 0, DW, DH);
            set(cr, hex(0xEBDDFF), 0.45);
            cairo_paint(cr);
            break;
        }
        default: {  // stage curtains
            vgrad(cr, 0, DH, hex(0x6A3FA0), hex(0x3E2466));
            for (int s = 0; s < 2; ++s) {
                for (int i = 0; i < 5; ++i) {
                    // The left curtain runs from 0 to 300 and the right one from 1000 back to 700,
                    // leaving the purple backdrop open between them. The gradient uses canvas
                    // coordinates, so each fold needs its own to get a bright middle and dark
                    // sides.
                    double x = s ? DW - i * 60 - 60 : i * 60;
                    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + 60, 0);
                    stop(g, 0, hex(0xB0305A));
                    stop(g, 0.5, hex(0xE85A8A));
                    stop(g, 1, hex(0xB0305A));
                    cairo_rectangle(cr, x, 0, 60, DH);
                    cairo_set_source(cr, g);
                    cairo_fill(cr);
                    cairo_pattern_destroy(g);
                }
            }
            cairo_rectangle(cr, 0, 0, DW, 90);
            set(cr, hex(0xC8406E));
            cairo_fill(cr);
            // Ten half circles of radius 50 hang edge to edge from y = 90. Cairo's y axis points
            // down, so an arc from 0 to pi is the lower half.
            for (int i = 0; i < 10; ++i) {
                cairo_arc(cr, 50 + i * 100, 90, 50, 0, M_PI);
                set(cr, hex(0xC8406E));
                cairo_fill(cr);
            }
            set(cr, hex(0xF7C948));
            // Drawn last so that the gold trim, from 84 to 92, hides the seam where the scallops
            // join the band.
            cairo_rectangle(cr, 0, 84, DW, 8);
            cairo_fill(cr);
            break;
        }
    }
}

// ---------------------------------------------------------------- floors
void floor_shape(cairo_t* cr) { cairo_rectangle(cr, 0, FloorTop, DW, DH - FloorTop); }

// Lines converging to a vanishing point above the floor.
void perspective_lines(cairo_t* cr, int n, Rgb c, double a) {
    set(cr, c, a);
    cairo_set_line_width(cr, 3);
    // Gives 2n + 1 lines spaced 40 apart at the back edge and 190 at the front. Extended upwards
    // they meet about 121 above the floor: 40 * 455 / 150. Outer lines run far past the canvas
    // sides on purpose, so the front corners are crossed as well.
    for (int i = -n; i <= n; ++i) {
        cairo_move_to(cr, DW / 2.0 + i * 40, FloorTop);
        cairo_line_to(cr, DW / 2.0 + i * 190, DH);
    }
    // One stroke for the whole set keeps the translucent colour even where lines touch.
    cairo_stroke(cr);
}

void floor_(cairo_t* cr, int n) {
    cairo_save(cr);
    floor_shape(cr);
    // Variants paint with cairo_paint, which would cover the wall area too; the clip holds them to
    // the floor and leaves the upper part of the picture untouched. The save above and the restore
    // below bound its reach.
    cairo_clip(cr);
    switch (n) {
        case 0: vgrad(cr, FloorTop, DH, hex(0xF0DCE6), hex(0xE3C6D6)); break;
        case 1: {  // wooden planks
            vgrad(cr, FloorTop, DH, hex(0xE8C49A), hex(0xC99A6A));
            perspective_lines(cr, 14, hex(0x9A6A40), 0.5);
            break;
        }
        case 2: {  // checker tiles in perspective
            set(cr, hex(0xFFFFFF));
            cairo_paint(cr);
            // The scale k measures distance from this point, at y = 345. It is 500 / 955, about
            // 0.52, at the back edge and 1 at the front, so a tile 150 wide in front narrows to
            // about 79 at the horizon.
            const double vx = DW / 2.0, vy = FloorTop - 500;  // vanishing point
            auto at = [&](double u, double v) {               // u: tile column on the front edge, v: 0 far .. 1 near
                double y = FloorTop + (DH - FloorTop) * v;
                double k = (y - vy) / (DH - vy);
                return Pt{vx + u * 150 * k, y};
            };
            // Row boundaries get further apart towards the viewer, from 0.14 deep to about 0.24,
            // to suggest depth. The last one goes slightly past 1 so that no sliver of white is
            // left along the bottom edge.
            const double rows[] = {0, 0.14, 0.31, 0.52, 0.76, 1.0001};
            for (int r = 0; r < 5; ++r)
                for (int u = -8; u < 8; ++u) {
                    // Compares with 0 because u goes negative: -3 % 2 is -1 in C++, so a test for
                    // 1 would lose coloured tiles left of the centre. Skipped squares stay white
                    // from the paint above.
                    if ((u + r) % 2 == 0) continue;
                    Pt a = at(u, rows[r]), b = at(u + 1, rows[r]), c = at(u + 1, rows[r + 1]), d = at(u, rows[r + 1]);
                    poly(cr, {a, b, c, d});
                }
            set(cr, hex(0xF7B6D2));
            cairo_fill(cr);
            break;
        }
        case 3: {  // red carpet runway
            vgrad(cr, FloorTop, DH, hex(0xF3E6EE), hex(0xE6D2DE));
            cairo_move_to(cr, DW / 2.0 - 140, FloorTop);
            cairo_line_to(cr, DW / 2.0 + 140, FloorTop);
            cairo_line_to(cr, DW / 2.0 + 360, DH);
            cairo_line_to(cr, DW / 2.0 - 360, DH);
            cairo_close_path(cr);
            set(cr, hex(0xE0405F));
            // The path is kept because the gold border strokes the same outline. The carpet widens
            // from 280 at the back to 720 at the front.
            cairo_fill_preserve(cr);
            set(cr, hex(0xF7C948));
            cairo_set_line_width(cr, 10);
            cairo_stroke(cr);
            break;
        }
        case 4: {  // marble
            vgrad(cr, FloorTop, DH, hex(0xFAF7FC), hex(0xE8E2F0));
            Rng r(44);
            set(cr, hex(0xC9BEDB), 0.5);
            cairo_set_line_width(cr, 2.5);
            for (int i = 0; i < 14; ++i) {
                double x = r.range(0, DW), y = r.range(FloorTop, DH);
                cairo_move_to(cr, x, y);
                // Each vein wanders right in four steps of 40 to 120, rising or falling by up to
                // 30 a step. One that climbs above the floor is cut by the clip.
                for (int k = 0; k < 4; ++k) {
                    x += r.range(40, 120);
                    y += r.range(-30, 30);
                    cairo_line_to(cr, x, y);
                }
                cairo_stroke(cr);
            }
            // Tile joints go over the veins, so the veins seem to lie in the stone.
            perspective_lines(cr, 6, hex(0xD8CCE8), 0.6);
            break;
        }
        case 5: {  // grass with flowers
            vgrad(cr, FloorTop, DH, hex(0xB8E8A8), hex(0x8CCB7E));
            Rng r(55);
            for (int i = 0; i < 60; ++i) {
                double x = r.range(0, DW), y = r.range(FloorTop + 20, DH);
                // Flowers grow with nearness: about 6.7 across the scale at the farthest allowed
                // y, 865, and about 21 at the front edge.
                double s = 6 + (y - FloorTop) / 30;
                flower_path(cr, x, y, s, 5);
                set(cr, i % 3 == 0 ? hex(0xFFFFFF) : i % 3 == 1 ? hex(0xFFC2D6) : hex(0xFFE27A));
                cairo_fill(cr);
            }
            break;
        }
        default: {  // glossy stage boards
            vgrad(cr, FloorTop, DH, hex(0x4A2E70), hex(0x2E1A4A));
            perspective_lines(cr, 10, hex(0x7A5AA8), 0.6);
            // A round reflection centred 200 below the horizon. Its outer stop is fully
            // transparent and pads outwards, so painting the whole clip leaves no visible edge at
            // radius 420.
            cairo_pattern_t* g =
                cairo_pattern_create_radial(DW / 2.0, FloorTop + 200, 10, DW / 2.0, FloorTop + 200, 420);
            stop(g, 0, hex(0xFFFFFF), 0.35);
            stop(g, 1, hex(0xFFFFFF), 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            break;
        }
    }
    // a soft edge where the floor meets the wall
    cairo_pattern_t* g = cairo_pattern_create_linear(0, FloorTop, 0, FloorTop + 40);
    // Comes after the switch, so every variant gets the same contact shadow: 25% at the horizon,
    // gone 40 units lower.
    cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.1, 0.3, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.1, 0.3, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Drawn after the restore because this strip straddles the horizon, from 842 to 848; inside
    // the floor clip its upper half would be missing.
    cairo_rectangle(cr, 0, FloorTop - 3, DW, 6);
    set(cr, {1, 1, 1}, 0.7);
    cairo_fill(cr);
}

// ---------------------------------------------------------------- lights
void glow(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
    // The colour fades to zero alpha exactly at the radius of the filled circle, so no rim shows.
    // Call it with an empty path: cairo_arc draws a line from the current point if there is one,
    // and that wedge would be filled too.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    stop(g, 0, c, a);
    stop(g, 1, c, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void lights(cairo_t* cr, int n) {
    // Only the disco and bokeh variants draw from this generator; the others are pure geometry.
    Rng r(100 + n);
    switch (n) {
        case 1:  // two spotlights
            for (int s = 0; s < 2; ++s) {
                double x = s ? DW - 120 : 120;
                cairo_move_to(cr, x - 30, 0);
                cairo_line_to(cr, x + 30, 0);
                // The lamps sit at 120 and 880, and their beams land around 470 and 530, each 520
                // wide. That makes them overlap between 270 and 730 at the bottom, and since they
                // are filled separately the overlap is brighter.
                cairo_line_to(cr, DW / 2.0 + (s ? 30 : -30) + 260, 1250);
                cairo_line_to(cr, DW / 2.0 + (s ? 30 : -30) - 260, 1250);
                cairo_close_path(cr);
                cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1250);
                stop(g, 0, hex(0xFFF6C8), 0.55);
                stop(g, 1, hex(0xFFF6C8), 0.08);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
            break;
        case 2: {  // fairy-light garlands
            for (int row = 0; row < 2; ++row) {
                double y0 = 60 + row * 150;
                cairo_move_to(cr, 0, y0);
                // With both control points 120 lower than the ends, the cord's height is y0 + 360
                // * t * (1 - t), a sag of 90 in the middle. The bulbs below use that same formula
                // as 4 * 90, so a change to the 120 here has to be matched there.
                cairo_curve_to(cr, 300, y0 + 120, 700, y0 + 120, DW, y0);
                set(cr, hex(0x6A5A7A), 0.8);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                static const uint32_t cs[4] = {0xFFE27A, 0xFF8FB8, 0x8FD3F5, 0xA8E6CF};
                // Runs from 1 to 13 of 14 so that no bulb sits on the canvas edge. Each hangs 14
                // under the cord, and its halo is painted first so that the solid bulb stays
                // crisp.
                for (int i = 1; i < 14; ++i) {
                    double t = i / 14.0;
                    double x = DW * t;
                    double y = y0 + 4 * 90 * t * (1 - t) * 1.0;
                    glow(cr, x, y + 14, 40, hex(cs[i % 4]), 0.6);
                    ellipse(cr, x, y + 14, 9, 12);
                    set(cr, hex(cs[i % 4]));
                    cairo_fill(cr);
                }
            }
            break;
        }
        case 3:  // disco sparkles
            glow(cr, DW / 2.0, 110, 160, hex(0xFFFFFF), 0.5);
            cairo_save(cr);
            ellipse(cr, DW / 2.0, 110, 70, 70);
            // The mirror tiles form a square grid of 9 by 9, a little larger than the ball. The
            // clip trims them to the circle and has to be undone before the sparkles, which lie
            // outside it.
            cairo_clip(cr);
            for (int y = 40; y < 190; y += 18)
                for (int x = 430; x < 580; x += 18) {
                    cairo_rectangle(cr, x, y, 16, 16);
                    set(cr, mix(hex(0xB8B8D8), hex(0xFFFFFF), r.uni()));
                    cairo_fill(cr);
                }
            cairo_restore(cr);
            for (int i = 0; i < 40; ++i) {
                double x = r.range(20, DW - 20), y = r.range(220, 1250), s = r.range(10, 26);
                // An inner radius of only a fifth of the outer one turns the four-pointed star
                // into a thin glint.
                star_path(cr, x, y, s, s * 0.2, 4);
                set(cr, {1, 1, 1}, r.range(0.5, 0.9));
                cairo_fill(cr);
            }
            break;
        case 4:  // soft bokeh
            for (int i = 0; i < 34; ++i) {
                double x = r.range(0, DW), y = r.range(0, 1300), s = r.range(30, 90);
                static const uint32_t cs[4] = {0xFFC2D6, 0xFFF1A8, 0xC9E8FF, 0xE6D9FF};
                // Each disc is filled by itself, so overlapping ones blend and tint each other.
                ellipse(cr, x, y, s, s);
                set(cr, hex(cs[i % 4]), r.range(0.18, 0.4));
                cairo_fill(cr);
            }
            break;
        case 5:  // neon arch
            // The tube's glow is three strokes on top of each other: wide and faint, medium, then
            // narrow and opaque. The pink radius also shrinks from 430 to 418, which moves the
            // core inwards, while the blue arch keeps one radius.
            for (int k = 0; k < 3; ++k) {
                cairo_new_path(cr);
                // With y pointing down, the arc from pi to 2 pi is the upper half of the circle,
                // so the arch opens downwards.
                cairo_arc(cr, DW / 2.0, 700, 430 - k * 6, M_PI, 2 * M_PI);
                set(cr, hex(0xFF5FA2), k == 0 ? 0.25 : k == 1 ? 0.5 : 1.0);
                cairo_set_line_width(cr, k == 0 ? 34 : k == 1 ? 18 : 7);
                cairo_stroke(cr);
            }
            for (int k = 0; k < 3; ++k) {
                cairo_new_path(cr);
                cairo_arc(cr, DW / 2.0, 700, 380, M_PI, 2 * M_PI);
                set(cr, hex(0x6FD6FF), k == 0 ? 0.25 : k == 1 ? 0.5 : 1.0);
                cairo_set_line_width(cr, k == 0 ? 30 : k == 1 ? 16 : 6);
                cairo_stroke(cr);
            }
            break;
        default:  // sun rays from above
            for (int i = 0; i < 12; ++i) {
                // Twelve thin wedges, 0.025 radians each, start at 0.15 pi and step by 0.06 pi, so
                // the last begins at 0.81 pi. They fan out downwards from a point 100 above the
                // canvas.
                double a0 = M_PI * (0.15 + i * 0.06), a1 = a0 + 0.025;
                cairo_move_to(cr, DW / 2.0, -100);
                cairo_line_to(cr, DW / 2.0 + 1600 * cos(a0), -100 + 1600 * sin(a0));
                cairo_line_to(cr, DW / 2.0 + 1600 * cos(a1), -100 + 1600 * sin(a1));
                cairo_close_path(cr);
            }
            {
                // One gradient lights all wedges at once. It reaches zero at 1400, short of the
                // 1600 long rays, so their cut ends cannot be seen.
                cairo_pattern_t* g = cairo_pattern_create_radial(DW / 2.0, -100, 0, DW / 2.0, -100, 1400);
                stop(g, 0, hex(0xFFF6C8), 0.4);
                stop(g, 1, hex(0xFFF6C8), 0);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
            glow(cr, DW / 2.0, 0, 300, hex(0xFFF6C8), 0.6);
            break;
    }
}

// ---------------------------------------------------------------- confetti
void confetti(cairo_t* cr, int n) {
    // Here n must be 1 to 6, because it also picks the colour row as n - 1. Position, angle,
    // colour and size are drawn in that order for each piece.
    Rng r(200 + n);
    static const uint32_t sets[6][5] = {
        {0xFF6F91, 0xFFE27A, 0x7FC8F8, 0xA8E6CF, 0xC9A7F2}, {0xFF8FB8, 0xFFC2D6, 0xFFFFFF, 0xFF6F91, 0xF7C948},
        {0xF7C948, 0xFFE27A, 0xFFFFFF, 0xFFD54F, 0xFFB86B}, {0x7FC8F8, 0xB388FF, 0xFFFFFF, 0xA9D8FF, 0xE6D9FF},
        {0xA8E6CF, 0xFFE27A, 0xFF8FB8, 0xFFFFFF, 0x8CE0A0}, {0xFF6F91, 0xB388FF, 0x7FC8F8, 0xFFE27A, 0xFFFFFF}};
    int count = 110;
    for (int i = 0; i < count; ++i) {
        double x = r.range(10, DW - 10), y = r.range(10, DH - 10), a = r.range(0, M_PI);
        Rgb c = hex(sets[n - 1][r.pick(5)]);
        double s = r.range(10, 20);
        cairo_save(cr);
        // Moving first and rotating second lets each shape be built around its own origin and turn
        // in place. The other order would swing its position around the canvas corner.
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        switch (n) {
            case 1: cairo_rectangle(cr, -s / 2, -s / 4, s, s / 2); break;
            case 2: heart_path(cr, 0, 0, s * 1.3); break;
            case 3: star_path(cr, 0, 0, s * 0.8, s * 0.35, 5); break;
            case 4: ellipse(cr, 0, 0, s * 0.45, s * 0.45); break;
            case 5:  // curly streamers
                cairo_move_to(cr, -s, 0);
                cairo_curve_to(cr, -s / 2, -s, 0, s, s / 2, 0);
                cairo_curve_to(cr, s * 0.8, -s / 2, s, s / 2, s * 1.4, 0);
                set(cr, c);
                cairo_set_line_width(cr, 5);
                // The stroke uses up the path, so the shared fill after the switch has nothing to
                // paint for a streamer; it stays an open curl.
                cairo_stroke(cr);
                break;
            default:
                // Variant 6 cycles through star, heart and paper slip by the piece's index.
                if (i % 3 == 0) star_path(cr, 0, 0, s * 0.7, s * 0.3, 5);
                else if (i % 3 == 1)
                    heart_path(cr, 0, 0, s);
                else
                    cairo_rectangle(cr, -s / 2, -s / 4, s, s / 2);
                break;
        }
        set(cr, c);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// ---------------------------------------------------------------- magazine
void frame(cairo_t* cr, int n) {
    static const uint32_t cs[8] = {0xFFFFFF, 0xFF8FB8, 0xF7C948, 0xC9A7F2, 0xA8E6CF, 0x7FC8F8, 0xFF6F91, 0xFFE27A};
    Rgb c = hex(cs[n - 1]);
    double b = n % 2 ? 34 : 22;  // border thickness
    // Under the even-odd rule the area inside both rectangles counts as outside, so only the ring
    // between them is coloured and the photo area stays clear.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, DW, DH);
    rounded_rect(cr, b, b, DW - 2 * b, DH - 2 * b, n >= 5 ? 40 : 8);
    switch (n) {
        case 2: fill_fabric(cr, Fabric{c, hex(0xFFFFFF), Pat::Dots, 1.2}, 0); break;
        case 4: fill_fabric(cr, Fabric{c, hex(0xFFFFFF), Pat::Stripes, 0.8}, 0); break;
        case 6: fill_fabric(cr, Fabric{c, hex(0xFFFFFF), Pat::Stars, 0.9}, 0); break;
        case 8: fill_fabric(cr, Fabric{c, hex(0xFF8FB8), Pat::Hearts, 0.9}, 0); break;
        // Takes the odd variants, which are plain; the even ones have a pattern. Those odd frames
        // are also the thick ones, 34 against 22.
        default:
            set(cr, c);
            cairo_fill(cr);
            break;
    }
    // The rule is context state, so it goes back to cairo's default before the corner ornaments
    // are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // inner line
    rounded_rect(cr, b + 8, b + 8, DW - 2 * b - 16, DH - 2 * b - 16, n >= 5 ? 34 : 4);
    set(cr, n == 1 ? hex(0xFF8FB8) : hex(0xFFFFFF), 0.9);
    cairo_set_line_width(cr, 4);
    if (n == 3 || n == 7) {
        double d[] = {14, 10};
        cairo_set_dash(cr, d, 2, 0);
    }
    cairo_stroke(cr);
    // Turns dashes off again; otherwise the ornament outlines of variants 3 and 7 would be broken
    // up as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    // corner ornaments
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks left or right and the high bit top or bottom: 0 is top left, 1
        // top right, 2 bottom left, 3 bottom right. With a border of 34 the centres are at 44 and
        // 956 across.
        double x = i % 2 ? DW - b - 10 : b + 10, y = i / 2 ? DH - b - 10 : b + 10;
        switch (n) {
            case 3: star_path(cr, x, y, 30, 12, 5); break;
            case 5: flower_path(cr, x, y, 30, 5); break;
            case 7: heart_path(cr, x, y, 50); break;
            case 8: star_path(cr, x, y, 26, 11, 5); break;
            default: diamond_path(cr, x, y, 30, 40); break;
        }
        set(cr, n == 3 || n == 8 ? hex(0xFFFFFF) : darken(c, 0.15));
        cairo_fill_preserve(cr);
        set(cr, darken(c, 0.45));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

const char* const kTitles[8] = {"Pasteluna", "GLIMMERA", "Twirlette", "STARVELI",
                                "Chiqua",    "Floriq",   "BELLUNIA",  "Zelvorin Style"};

void title(cairo_t* cr, int n) {
    static const uint32_t cs[8] = {0xFF5FA2, 0xFFFFFF, 0x8E5BD8, 0xF7C948, 0xE53970, 0x3FAE8A, 0x4A7FD0, 0xFF8A80};
    Rgb c = hex(cs[n - 1]);
    // The white and gold titles, 2 and 4, get a dark plum outline, since a white one would be lost
    // against them.
    Rgb o = n == 2 || n == 4 ? hex(0x5A3A6E) : hex(0xFFFFFF);
    bool italic = n % 3 == 0;
    cairo_save(cr);
    text_centered(cr, kTitles[n - 1], DW / 2.0 + 4, 154, 170, DW - 120, darken(c, 0.5), true, 0, o, italic);
    cairo_restore(cr);
    // a shadow then the word
    cairo_push_group(cr);
    text_centered(cr, kTitles[n - 1], DW / 2.0, 148, 170, DW - 120, c, true, 7, o, italic);
    // The word and its outline were drawn on a temporary surface; this makes it the source, so
    // they land on the shadow as one layer.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // The small line above the masthead ("SPRING ISSUE") is the game's text, drawn in the player's language
    // (game/magazine/CoverWords.cpp); the title itself is a name and stays painted.
}

void subtitle(cairo_t* cr, int n) {
    static const uint32_t cs[8] = {0xFF5FA2, 0x8E5BD8, 0xE53970, 0x4A7FD0, 0xFF8A80, 0x3FAE8A, 0xF7A928, 0xC2185B};
    Rgb c = hex(cs[n - 1]);
    // Odd variants go left, centred at 230, and even ones right, at 770; 1 to 4 sit at y = 900 and
    // 5 to 8 at 1010. With an outer radius of 190 the badge keeps 40 clear of the nearer side.
    bool left = n % 2 == 1;
    double x = left ? 230 : DW - 230;
    double y = n <= 4 ? 900 : 1010;
    // a burst badge behind the cover line
    star_path(cr, x, y + 40, 190, 160, 16, 0.1);
    set(cr, {1, 1, 1}, 0.88);
    cairo_fill_preserve(cr);
    set(cr, c);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The cover line on the badge is the game's text (game/magazine/CoverWords.cpp, same places and colours),
    // so it reads in the player's language.
}

void filter(cairo_t* cr, int n) {
    // Every filter covers the whole canvas with a translucent colour, so what lies underneath
    // still shows through. Variants 1 to 6 are flat tints between 22% and 28%.
    switch (n) {
        case 1:
            set(cr, hex(0xFF9FC4), 0.25);
            cairo_paint(cr);
            break;
        case 2:
            set(cr, hex(0xFFC88A), 0.25);
            cairo_paint(cr);
            break;
        case 3:
            set(cr, hex(0xC9A7F2), 0.28);
            cairo_paint(cr);
            break;
        case 4:
            set(cr, hex(0x9BE3BE), 0.22);
            cairo_paint(cr);
            break;
        case 5:
            set(cr, hex(0xFFE27A), 0.22);
            cairo_paint(cr);
            break;
        case 6:
            set(cr, hex(0x9FD6FF), 0.25);
            cairo_paint(cr);
            break;
        case 7: {  // dreamy vignette
            // The outer radius is the distance from centre to corner, the root of 500² + 650²,
            // about 820, so the purple is strongest exactly in the corners. Within 300 of the
            // centre the tint stays at the first stop's 20%.
            cairo_pattern_t* g = cairo_pattern_create_radial(DW / 2.0, DH / 2.0, 300, DW / 2.0, DH / 2.0, 820);
            stop(g, 0, hex(0xFFE4EE), 0.2);
            stop(g, 1, hex(0xB36FB0), 0.35);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            break;
        }
        default: {  // sunset gradient
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, DH);
            stop(g, 0, hex(0xFF9FC4), 0.32);
            stop(g, 1, hex(0xFFD27A), 0.22);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            break;
        }
    }
}

// ---------------------------------------------------------------- screen backgrounds and logo
void background(cairo_t* cr, int kind) {
    // The column index is the kind, 0 to 5, in the order of the name list in add_scenery. This
    // painter works on a 1080 by 1920 canvas, hence the literal sizes instead of DW and DH.
    static const uint32_t top[6] = {0xFFD6E8, 0xE6D9FF, 0xFFE9F2, 0xD9F0FF, 0xFFF1D6, 0xFBEFF6};
    static const uint32_t bottom[6] = {0xE6D9FF, 0xFFD6E8, 0xE9D9FF, 0xFFE4EE, 0xFFD6E8, 0xEDE3FA};
    vgrad(cr, 0, 1920, hex(top[kind]), hex(bottom[kind]));
    Rng r(300 + kind);
    if (kind == 5) {  // the gallery picture's backdrop: quiet, so the cover stands out
        for (int i = 0; i < 10; ++i) {
            double x = r.range(0, 1080), y = r.range(0, 1920), s = r.range(60, 160);
            ellipse(cr, x, y, s, s);
            set(cr, {1, 1, 1}, r.range(0.15, 0.3));
            cairo_fill(cr);
        }
        // Leaves before the motifs, so the chain of shapes below never sees kind 5 and its last
        // branch serves kind 3 alone.
        return;
    }
    // soft bokeh
    for (int i = 0; i < 26; ++i) {
        double x = r.range(0, 1080), y = r.range(0, 1920), s = r.range(40, 140);
        ellipse(cr, x, y, s, s);
        set(cr, {1, 1, 1}, r.range(0.12, 0.3));
        cairo_fill(cr);
    }
    // sprinkled motifs
    for (int i = 0; i < 40; ++i) {
        double x = r.range(30, 1050), y = r.range(30, 1890), s = r.range(16, 34);
        // Kinds 0 and 4 draw one extra random number per motif for the last argument, so their
        // sequence differs from the other kinds.
        if (kind == 0 || kind == 4) star_path(cr, x, y, s, s * 0.42, 5, r.range(0, 1));
        else if (kind == 1)
            heart_path(cr, x, y, s * 1.6);
        else if (kind == 2)
            flower_path(cr, x, y, s, 5);
        else
            star_path(cr, x, y, s, s * 0.2, 4);
        set(cr, {1, 1, 1}, 0.5);
        cairo_fill(cr);
    }
    if (kind == 2) {  // dress-up: a soft stage glow behind the girl
        // Painted after the motifs, so it also softens those near the centre, which leaves the
        // middle calmer than the edges.
        cairo_pattern_t* g = cairo_pattern_create_radial(540, 900, 50, 540, 900, 600);
        stop(g, 0, hex(0xFFFFFF), 0.55);
        stop(g, 1, hex(0xFFFFFF), 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
}

void logo(cairo_t* cr) {
    // a puffy pink word with a white rim, a crown on the Z and sparkles
    rounded_rect(cr, 30, 90, 740, 320, 160);
    set(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
    // the shadow takes the same rim as the word so both are fitted to the same size
    text_centered(cr, "Zelvorin", 406, 256, 190, 680, hex(0xB0306A), true, 10, hex(0xB0306A), true);
    cairo_push_group(cr);
    text_centered(cr, "Zelvorin", 400, 250, 190, 680, hex(0xFF5FA2), true, 10, {1, 1, 1}, true);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // glossy highlight on the letters
    cairo_save(cr);
    // The gloss has to match the painted letters, so the fitting is worked out again here: measure
    // at size 190, then shrink to fit the 680 limit less 20 for the rim of 10 on each side. A
    // width of 880 gives k = 0.75 and size 142.5; a word that already fits keeps k = 1.
    font(cr, 190, true, true);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Zelvorin", &e);
    double k = std::min(1.0, (680 - 20) / e.width);
    font(cr, 190 * k, true, true);
    // The extents belong to the old size, so they are measured again before centring.
    cairo_text_extents(cr, "Zelvorin", &e);
    // Cairo places text by its origin, not its ink, so the bearings are subtracted. With a width
    // of 660 and an x bearing of 5 the origin is 65 and the ink runs from 70 to 730, centred on
    // 400.
    cairo_move_to(cr, 400 - e.width / 2 - e.x_bearing, 250 - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, "Zelvorin");
    // The letter shapes become the clip, so the white gradient falls only on them. The restore
    // below lifts it, or the crown and sparkles would be cut to the letters.
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 160, 0, 260);
    stop(g, 0, {1, 1, 1}, 0.55);
    stop(g, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The line under the name ("dress up & shine") is the scenes' text (Logo/Tagline), in the player's language.
    // crown
    cairo_move_to(cr, 110, 110);
    cairo_line_to(cr, 122, 60);
    cairo_line_to(cr, 146, 92);
    cairo_line_to(cr, 166, 48);
    cairo_line_to(cr, 186, 92);
    cairo_line_to(cr, 210, 60);
    cairo_line_to(cr, 222, 110);
    cairo_close_path(cr);
    fill_fabric(cr, Fabric{hex(0xF7C948), hex(0xF7C948), Pat::Plain}, 4);
    // Each entry is x, y and size. The first one names std::tuple so that the list's element type
    // can be deduced; the rest convert to it.
    for (auto [x, y, s] :
         {std::tuple{700.0, 90.0, 34.0}, {742.0, 160.0, 20.0}, {60.0, 380.0, 26.0}, {640.0, 440.0, 22.0}}) {
        star_path(cr, x, y, s, s * 0.3, 4);
        set(cr, hex(0xFFE27A));
        cairo_fill_preserve(cr);
        set(cr, hex(0xE0A800));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

}  // namespace

void add_scenery(std::vector<Picture>& out) {
    for (int n = 0; n <= 6; ++n) {
        // The number is captured by value because the callback outlives the loop variable. It also
        // forms the file name, so name and drawing agree.
        out.push_back({"Sprites/decorat/pereti/pereti" + std::to_string(n), DW, DH, [n](cairo_t* cr) { wall(cr, n); }});
        out.push_back(
            {"Sprites/decorat/podele/podea" + std::to_string(n), DW, DH, [n](cairo_t* cr) { floor_(cr, n); }});
    }
    // Counts from 1, unlike walls and floors, because confetti looks up its colours at n - 1. The
    // cover layers below do the same with tables of eight.
    for (int n = 1; n <= 6; ++n) {
        out.push_back(
            {"Sprites/decorat/lumini/lumini" + std::to_string(n), DW, DH, [n](cairo_t* cr) { lights(cr, n); }});
        out.push_back(
            {"Sprites/decorat/confetti/confetti" + std::to_string(n), DW, DH, [n](cairo_t* cr) { confetti(cr, n); }});
    }
    for (int n = 1; n <= 8; ++n) {
        std::string s = std::to_string(n);
        out.push_back({"Sprites/revista/rame/ramaRevista" + s, DW, DH, [n](cairo_t* cr) { frame(cr, n); }});
        out.push_back({"Sprites/revista/titluri/titlu" + s, DW, DH, [n](cairo_t* cr) { title(cr, n); }});
        out.push_back({"Sprites/revista/subtitlu/subtitlu" + s, DW, DH, [n](cairo_t* cr) { subtitle(cr, n); }});
        out.push_back({"Sprites/revista/filtre/filtru" + s, DW, DH, [n](cairo_t* cr) { filter(cr, n); }});
    }
    // The position is the kind passed to background, so reordering these names would swap
    // pictures: index 2 gets the stage glow and index 5 the quiet backdrop.
    const char* bgs[6] = {"bg-start", "bg-menu", "bg-dressup", "bg-photo", "bg-cover", "bg-gallery"};
    for (int k = 0; k < 6; ++k)
        out.push_back({std::string("Sprites/ui/") + bgs[k], 1080, 1920, [k](cairo_t* cr) { background(cr, k); }});
    out.push_back({"Sprites/ui/logo", 800, 500, [](cairo_t* cr) { logo(cr); }});
}

}  // namespace art
