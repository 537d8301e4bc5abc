// Buttons, tabs, panels, bars, effects and advert placeholders.
#include <cmath>

#include "art.hpp"
#include "girls.hpp"

namespace art {

namespace {

// ---------------------------------------------------------------- glyphs, drawn in a box [-1, 1]
void gline(cairo_t* cr, double x0, double y0, double x1, double y1) {
    // Adds one segment to the current path and draws nothing. The move starts a new subpath, so
    // several calls can be gathered and painted by a single stroke, as the ribs of "trash" and the
    // joints of "walls" are.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Only adds an open path; glyph() strokes it. The y axis points down here, so a positive turn runs
// clockwise: with dir 1 the tip (0.4, 0) lands on (0, 0.4), which is below the centre. The restore
// undoes the turn, but the points already added stay where they were put.
void chevron(cairo_t* cr, double dir) {  // dir 0 right, 1 down, 2 left, 3 up
    cairo_save(cr);
    cairo_rotate(cr, dir * M_PI / 2);
    cairo_move_to(cr, -0.25, -0.6);
    cairo_line_to(cr, 0.4, 0);
    cairo_line_to(cr, -0.25, 0.6);
    cairo_restore(cr);
}

// The outline is written once, pointing right, and a negative x scale mirrors it for the left.
// Cairo stores the points already transformed, so the restore does not turn the arrow back, and
// the caller's outline is stroked with the unmirrored matrix.
void arrow(cairo_t* cr, bool right) {
    cairo_save(cr);
    if (!right) cairo_scale(cr, -1, 1);
    cairo_move_to(cr, -0.6, -0.2);
    cairo_line_to(cr, 0.05, -0.2);
    cairo_line_to(cr, 0.05, -0.55);
    cairo_line_to(cr, 0.65, 0);
    cairo_line_to(cr, 0.05, 0.55);
    cairo_line_to(cr, 0.05, 0.2);
    cairo_line_to(cr, -0.6, 0.2);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Draws the glyph: `fillc` inside, `linec` outline. Stroke-only parts use the fill colour.
void glyph(cairo_t* cr, const std::string& g, Rgb fillc, Rgb linec) {
    // The outline goes down first and the fill covers its inner half, so of the 0.14 width only
    // about 0.07 shows outside the shape. The stroke has to preserve the path for the fill, which
    // then clears it, leaving the next part of the glyph to start from an empty path. Widths are
    // in glyph units and grow with the caller's scale.
    auto fill = [&] {
        set(cr, linec);
        cairo_set_line_width(cr, 0.14);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        set(cr, fillc);
        cairo_fill(cr);
    };
    // For open lines, which have no inside to fill. The same path is stroked twice, first 0.14
    // wider in the outline colour, then at w in the fill colour, which leaves a rim of 0.07 on
    // each side. With w = 0.24 the lower stroke is 0.38 wide. The path is gone afterwards.
    auto strokes = [&](double w) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        set(cr, linec);
        cairo_set_line_width(cr, w + 0.14);
        cairo_stroke_preserve(cr);
        set(cr, fillc);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    // Works as strokes() does, but with its own red over the outline colour: 0.34 under 0.2 leaves
    // the same 0.07 rim. It has to be called after the rest of the icon, since it is meant to lie
    // across it.
    auto slash = [&] {
        gline(cr, -0.7, -0.7, 0.7, 0.7);
        set(cr, linec);
        cairo_set_line_width(cr, 0.34);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        set(cr, hex(0xFF5A6E));
        cairo_set_line_width(cr, 0.2);
        cairo_stroke(cr);
    };
    // The chain compares names one by one, and a name that matches no branch draws nothing and
    // reports nothing, so a misspelt name in add_ui() gives a button without an icon. The branches
    // add to the current path without clearing it first, so the caller must come in with an empty
    // one.
    if (g == "play") {
        cairo_move_to(cr, -0.35, -0.6);
        cairo_line_to(cr, 0.6, 0);
        cairo_line_to(cr, -0.35, 0.6);
        cairo_close_path(cr);
        fill();
    } else if (g == "next") {
        arrow(cr, true);
        fill();
    } else if (g == "back") {
        arrow(cr, false);
        fill();
    } else if (g == "right" || g == "left" || g == "up" || g == "down") {
        // Turns the name into the number of quarter turns that chevron() expects. "up" is the
        // fall-through value, which is fine because the branch has already limited g to these four
        // names.
        chevron(cr, g == "right" ? 0 : g == "down" ? 1 : g == "left" ? 2 : 3);
        strokes(0.24);
    } else if (g == "home") {
        cairo_move_to(cr, 0, -0.7);
        cairo_line_to(cr, 0.7, -0.05);
        cairo_line_to(cr, 0.5, -0.05);
        cairo_line_to(cr, 0.5, 0.6);
        cairo_line_to(cr, 0.14, 0.6);
        cairo_line_to(cr, 0.14, 0.2);
        cairo_line_to(cr, -0.14, 0.2);
        cairo_line_to(cr, -0.14, 0.6);
        cairo_line_to(cr, -0.5, 0.6);
        cairo_line_to(cr, -0.5, -0.05);
        cairo_line_to(cr, -0.7, -0.05);
        cairo_close_path(cr);
        fill();
    } else if (g == "settings") {
        // Sixteen steps of 22.5 degrees go round the gear, even ones at radius 0.66 (a tooth) and
        // odd ones at 0.48 (a gap). Each step adds both of its ends at one radius, so the change
        // of radius happens at a shared angle and gives the tooth its radial side. At i = 1, for
        // example, the path drops from 0.66 to 0.48 at 22.5 degrees.
        int teeth = 8;
        for (int i = 0; i < teeth * 2; ++i) {
            double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
            double r = i % 2 ? 0.48 : 0.66;
            if (i == 0) cairo_move_to(cr, r * cos(a0), r * sin(a0));
            else
                cairo_line_to(cr, r * cos(a0), r * sin(a0));
            cairo_line_to(cr, r * cos(a1), r * sin(a1));
        }
        cairo_close_path(cr);
        // Without the new subpath the arc would be joined to the last point by a line. The hole
        // runs against the direction of the teeth, so under the winding rule the two counts cancel
        // and the middle stays empty; a plain cairo_arc() would fill it in.
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, 0, 0.22, 2 * M_PI, 0);
        fill();
    } else if (g == "reset") {
        // Sweeps from -63 to 243 degrees, which is 306 degrees and leaves a gap of 54 degrees
        // centred on the top. The arc is stroked before the arrowhead is begun, because the head
        // at the gap's right end is a filled shape and must not share a path with an open line.
        cairo_arc(cr, 0, 0, 0.5, -M_PI * 0.35, M_PI * 1.35);
        strokes(0.2);
        cairo_move_to(cr, 0.22, -0.72);
        cairo_line_to(cr, 0.62, -0.52);
        cairo_line_to(cr, 0.3, -0.22);
        cairo_close_path(cr);
        fill();
    } else if (g == "camera") {
        // The body and the hump on top of it go through one fill(). Their common edge at y = -0.4
        // gets outlined like the others, but the fill on either side of it then paints that line
        // over, so the two read as a single shape.
        rounded_rect(cr, -0.72, -0.4, 1.44, 1.0, 0.2);
        cairo_move_to(cr, -0.3, -0.4);
        cairo_line_to(cr, -0.18, -0.6);
        cairo_line_to(cr, 0.18, -0.6);
        cairo_line_to(cr, 0.3, -0.4);
        cairo_close_path(cr);
        fill();
        ellipse(cr, 0, 0.1, 0.3, 0.3);
        set(cr, linec);
        cairo_fill(cr);
        ellipse(cr, 0, 0.1, 0.17, 0.17);
        set(cr, hex(0xA9D8FF));
        cairo_fill(cr);
    } else if (g == "flash") {
        // A lightning bolt with a twinkle: the snapshot effect, told apart from the camera at a glance.
        const double bolt[][2] = {{-0.05, -0.78}, {0.38, -0.78}, {0.08, -0.14}, {0.4, -0.14},
                                  {-0.25, 0.8},   {-0.02, 0.06}, {-0.36, 0.06}};
        // The loop visits the first point again, which only adds a segment of zero length. That
        // keeps the loop free of a special case for the start.
        cairo_move_to(cr, bolt[0][0], bolt[0][1]);
        for (const auto& p : bolt) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        fill();
        const double cx = 0.5, cy = 0.4, r = 0.27;
        // Each of the four sides is a curve with both control points on one spot, 0.03 away from
        // the centre. That pulls the sides deep inwards and leaves four sharp points at distance
        // r. Larger offsets would make the star fatter.
        cairo_move_to(cr, cx, cy - r);
        cairo_curve_to(cr, cx + 0.03, cy - 0.03, cx + 0.03, cy - 0.03, cx + r, cy);
        cairo_curve_to(cr, cx + 0.03, cy + 0.03, cx + 0.03, cy + 0.03, cx, cy + r);
        cairo_curve_to(cr, cx - 0.03, cy + 0.03, cx - 0.03, cy + 0.03, cx - r, cy);
        cairo_curve_to(cr, cx - 0.03, cy - 0.03, cx - 0.03, cy - 0.03, cx, cy - r);
        cairo_close_path(cr);
        set(cr, hex(0xFFD54F));
        cairo_fill(cr);
    } else if (g == "gallery") {
        rounded_rect(cr, -0.7, -0.55, 1.4, 1.1, 0.12);
        fill();
        cairo_move_to(cr, -0.55, 0.4);
        cairo_line_to(cr, -0.2, -0.05);
        cairo_line_to(cr, 0.05, 0.22);
        cairo_line_to(cr, 0.25, 0.02);
        cairo_line_to(cr, 0.55, 0.4);
        cairo_close_path(cr);
        set(cr, hex(0x8CCB8E));
        cairo_fill(cr);
        ellipse(cr, 0.3, -0.25, 0.12, 0.12);
        set(cr, hex(0xFFD54F));
        cairo_fill(cr);
    } else if (g == "import") {  // a picture with an arrow coming out of it
        rounded_rect(cr, -0.75, -0.65, 1.1, 0.85, 0.1);
        fill();
        cairo_move_to(cr, -0.62, 0.08);
        cairo_line_to(cr, -0.35, -0.25);
        cairo_line_to(cr, -0.15, -0.05);
        cairo_line_to(cr, 0.0, -0.2);
        cairo_line_to(cr, 0.22, 0.08);
        cairo_close_path(cr);
        set(cr, hex(0x8CCB8E));
        cairo_fill(cr);
        // The shaft and the head are stroked one after the other, so the head's outline and fill
        // lie on top of the shaft's end. Since y grows downwards, the tip at 0.65 is the lowest
        // point and the arrow points down.
        cairo_move_to(cr, 0.45, -0.15);
        cairo_line_to(cr, 0.45, 0.6);
        strokes(0.14);
        cairo_move_to(cr, 0.18, 0.35);
        cairo_line_to(cr, 0.45, 0.65);
        cairo_line_to(cr, 0.72, 0.35);
        strokes(0.14);
    } else if (g == "store") {
        cairo_move_to(cr, -0.55, -0.25);
        cairo_line_to(cr, 0.55, -0.25);
        cairo_line_to(cr, 0.65, 0.65);
        cairo_line_to(cr, -0.65, 0.65);
        cairo_close_path(cr);
        fill();
        // From pi to 2 pi is the upper half of the circle in these coordinates, so the handle
        // stands up from the bag's top edge, on which its centre lies at y = -0.25.
        cairo_arc(cr, 0, -0.25, 0.3, M_PI, 2 * M_PI);
        strokes(0.12);
        heart_path(cr, 0, 0.22, 0.5);
        set(cr, hex(0xFF6F91));
        cairo_fill(cr);
    } else if (g == "keep") {
        // A cover going onto a shelf: storing it among your covers (the store-page link keeps the bag).
        rounded_rect(cr, -0.36, -0.78, 0.72, 0.9, 0.08);
        fill();
        rounded_rect(cr, -0.24, -0.64, 0.48, 0.14, 0.04);
        set(cr, hex(0xFF6F91));
        cairo_fill(cr);
        // The heart has no colour call of its own and relies on the pink set for the band above:
        // filling clears the path but leaves the source as it was. A colour change put between the
        // two would recolour the heart.
        heart_path(cr, 0, -0.2, 0.34);
        cairo_fill(cr);
        gline(cr, -0.78, 0.42, 0.78, 0.42);
        strokes(0.14);
        gline(cr, -0.56, 0.42, -0.56, 0.74);
        gline(cr, 0.56, 0.42, 0.56, 0.74);
        strokes(0.12);
        cairo_move_to(cr, -0.2, 0.16);
        cairo_line_to(cr, 0, 0.34);
        cairo_line_to(cr, 0.2, 0.16);
        strokes(0.1);
    } else if (g == "trash") {
        // A bin with its lid: deleting, never mistaken for the close cross.
        rounded_rect(cr, -0.7, -0.62, 1.4, 0.2, 0.08);
        rounded_rect(cr, -0.2, -0.78, 0.4, 0.2, 0.06);
        fill();
        cairo_move_to(cr, -0.55, -0.34);
        cairo_line_to(cr, 0.55, -0.34);
        cairo_line_to(cr, 0.44, 0.74);
        cairo_line_to(cr, -0.44, 0.74);
        cairo_close_path(cr);
        fill();
        // The ribs lean with the bin's walls: the spacing is 0.24 at the top and 0.2 at the
        // bottom, so the outer ones go from x = 0.24 to 0.2. They are thin single lines in the
        // outline colour and need neither of the two helpers.
        for (int i = -1; i <= 1; ++i) gline(cr, i * 0.24, -0.16, i * 0.2, 0.56);
        set(cr, linec);
        cairo_set_line_width(cr, 0.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else if (g == "undo" || g == "redo") {
        // A hooked arrow: back to the left for undo, mirrored for redo.
        cairo_save(cr);
        // The shape is written for undo and mirrored for redo. The restore comes before the
        // stroke, so only the points are mirrored and the pen is not.
        if (g == "redo") cairo_scale(cr, -1, 1);
        // The half circle runs from its top through the right side to its bottom, where the lower
        // line joins it. Its top lies at 0.1 - 0.46 = -0.36, and the separate upper line starts
        // exactly there. If the centre or radius changes, that -0.36 has to follow.
        cairo_arc(cr, 0.14, 0.1, 0.46, -M_PI / 2, M_PI / 2);
        cairo_line_to(cr, -0.34, 0.56);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0.14, -0.36);
        cairo_line_to(cr, -0.3, -0.36);
        cairo_restore(cr);
        strokes(0.24);
        cairo_save(cr);
        // The mirroring is set up a second time because the hook had to be stroked, and its path
        // cleared, before the head could be filled. The head reaches from -0.8 to 0.08, so its
        // middle is at -0.36, on the axis of the upper line.
        if (g == "redo") cairo_scale(cr, -1, 1);
        cairo_move_to(cr, -0.8, -0.36);
        cairo_line_to(cr, -0.3, -0.8);
        cairo_line_to(cr, -0.3, 0.08);
        cairo_close_path(cr);
        cairo_restore(cr);
        fill();
    } else if (g == "surprise") {
        // A magic wand with a star and two twinkles.
        gline(cr, -0.62, 0.66, 0.08, -0.04);
        // The wand is painted before the star so that the star covers its upper end.
        strokes(0.16);
        star_path(cr, 0.26, -0.24, 0.44, 0.2, 5);
        set(cr, hex(0xFFE27A));
        // The order is the reverse of fill(): the colour goes down first and the outline over it,
        // so the whole 0.1 of the line shows, half of it inside the star.
        cairo_fill_preserve(cr);
        set(cr, linec);
        cairo_set_line_width(cr, 0.1);
        cairo_stroke(cr);
        star_path(cr, -0.45, -0.45, 0.18, 0.07, 4);
        star_path(cr, 0.6, 0.4, 0.16, 0.06, 4);
        set(cr, fillc);
        cairo_fill(cr);
    } else if (g == "lock" || g == "unlock") {
        // A padlock, its shackle closed or swung open.
        if (g == "lock") {
            // The shackle is an arch with two straight legs that go down to 0.05. The padlock's
            // body starts at -0.02 and is drawn afterwards, so it hides the ends of the legs.
            // Drawing the body first would leave them lying on top of it.
            cairo_arc(cr, 0, -0.12, 0.32, M_PI, 2 * M_PI);
            cairo_line_to(cr, 0.32, 0.05);
            cairo_move_to(cr, -0.32, -0.12);
            cairo_line_to(cr, -0.32, 0.05);
        } else {
            // The arch moves sideways and up: with centre 0.55 and radius 0.3 its feet are at x =
            // 0.25 and x = 0.85. The left leg still runs down into the body, while the right one
            // lies beyond the body's edge at 0.5 and stops at -0.1, so it hangs free.
            cairo_arc(cr, 0.55, -0.3, 0.3, M_PI, 2 * M_PI);
            cairo_line_to(cr, 0.85, -0.1);
            cairo_move_to(cr, 0.25, -0.3);
            cairo_line_to(cr, 0.25, 0.05);
        }
        strokes(0.16);
        rounded_rect(cr, -0.5, -0.02, 1.0, 0.72, 0.14);
        fill();
        ellipse(cr, 0, 0.3, 0.09, 0.09);
        set(cr, linec);
        cairo_fill(cr);
    } else if (g == "close" || g == "delete") {
        gline(cr, -0.45, -0.45, 0.45, 0.45);
        gline(cr, 0.45, -0.45, -0.45, 0.45);
        strokes(0.26);
    } else if (g == "mirror") {
        gline(cr, 0, -0.75, 0, 0.75);
        strokes(0.08);
        cairo_move_to(cr, -0.15, -0.5);
        cairo_line_to(cr, -0.7, 0.45);
        cairo_line_to(cr, -0.15, 0.45);
        cairo_close_path(cr);
        // The left triangle is a solid one; its mirror image on the right is only outlined, so
        // that it looks like a reflection. The right one's points are the left one's with the sign
        // of x changed, and an edit to one side has to be repeated on the other.
        fill();
        cairo_move_to(cr, 0.15, -0.5);
        cairo_line_to(cr, 0.7, 0.45);
        cairo_line_to(cr, 0.15, 0.45);
        cairo_close_path(cr);
        set(cr, linec);
        cairo_set_line_width(cr, 0.1);
        cairo_stroke(cr);
    } else if (g == "rate") {
        star_path(cr, 0, 0.05, 0.72, 0.32, 5);
        fill();
    } else if (g == "more") {
        for (int i = -1; i <= 1; ++i) ellipse(cr, i * 0.45, 0, 0.15, 0.15);
        fill();
    } else if (g == "policy") {
        cairo_move_to(cr, 0, -0.7);
        cairo_curve_to(cr, 0.3, -0.55, 0.5, -0.55, 0.6, -0.55);
        cairo_curve_to(cr, 0.6, 0.1, 0.4, 0.5, 0, 0.72);
        cairo_curve_to(cr, -0.4, 0.5, -0.6, 0.1, -0.6, -0.55);
        cairo_curve_to(cr, -0.5, -0.55, -0.3, -0.55, 0, -0.7);
        cairo_close_path(cr);
        fill();
        cairo_move_to(cr, -0.25, 0.0);
        cairo_line_to(cr, -0.05, 0.2);
        cairo_line_to(cr, 0.3, -0.2);
        // Only the cap is set here. The round join of the tick's corner is still in force from
        // fill(), which ran just before.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        set(cr, linec);
        cairo_set_line_width(cr, 0.14);
        cairo_stroke(cr);
    } else if (g == "shelf") {  // a hanger
        cairo_move_to(cr, 0, -0.25);
        cairo_line_to(cr, 0.72, 0.35);
        cairo_line_to(cr, -0.72, 0.35);
        cairo_close_path(cr);
        // The triangle is stroked although it is closed, so it stays hollow like bent wire.
        strokes(0.12);
        // The hook turns through 288 degrees and ends straight below its centre, at y = -0.45 +
        // 0.18 = -0.27, which meets the hanger's top at -0.25.
        cairo_arc(cr, 0, -0.45, 0.18, M_PI * 0.9, M_PI * 2.5);
        strokes(0.1);
    } else if (g == "music-on" || g == "music-off") {
        ellipse(cr, -0.3, 0.4, 0.22, 0.17);
        ellipse(cr, 0.4, 0.28, 0.22, 0.17);
        fill();
        cairo_move_to(cr, -0.1, 0.4);
        cairo_line_to(cr, -0.1, -0.45);
        cairo_line_to(cr, 0.6, -0.6);
        cairo_line_to(cr, 0.6, 0.28);
        strokes(0.1);
        if (g == "music-off") slash();
    } else if (g == "sound-on" || g == "sound-off") {
        cairo_move_to(cr, -0.7, -0.2);
        cairo_line_to(cr, -0.4, -0.2);
        cairo_line_to(cr, 0.0, -0.55);
        cairo_line_to(cr, 0.0, 0.55);
        cairo_line_to(cr, -0.4, 0.2);
        cairo_line_to(cr, -0.7, 0.2);
        cairo_close_path(cr);
        fill();
        if (g == "sound-on") {
            // The waves are arcs of about 46 degrees to either side of straight right, round one
            // centre at the loudspeaker's mouth. They are stroked separately, at radius 0.3 and
            // then 0.55, so that no line connects them.
            cairo_arc(cr, 0.05, 0, 0.3, -0.8, 0.8);
            strokes(0.1);
            cairo_arc(cr, 0.05, 0, 0.55, -0.8, 0.8);
            strokes(0.1);
        } else {
            slash();
        }
    } else if (g == "walls") {
        rounded_rect(cr, -0.65, -0.6, 1.3, 1.2, 0.1);
        fill();
        set(cr, linec);
        cairo_set_line_width(cr, 0.08);
        // Each turn draws the joint under one course and the upright joints within it, going up
        // 0.3 from that line. Courses 0 and 2 have uprights at -0.22, 0.21 and 0.64; course 1 is
        // moved by half a brick, to -0.435, -0.005 and 0.425. The lines gather in one path and are
        // stroked together after the loop.
        for (int r = 0; r < 3; ++r) {
            double y = -0.6 + (r + 1) * 0.3;
            gline(cr, -0.65, y, 0.65, y);
            for (int i = 0; i < 3; ++i) {
                double x = -0.65 + (i + (r % 2 ? 0.5 : 1)) * 0.43;
                gline(cr, x, y - 0.3, x, y);
            }
        }
        cairo_stroke(cr);
    } else if (g == "floors") {
        cairo_move_to(cr, -0.4, -0.4);
        cairo_line_to(cr, 0.4, -0.4);
        cairo_line_to(cr, 0.75, 0.55);
        cairo_line_to(cr, -0.75, 0.55);
        cairo_close_path(cr);
        fill();
        set(cr, linec);
        cairo_set_line_width(cr, 0.07);
        // The boards spread from a spacing of 0.16 at the far edge to 0.3 at the near one, which
        // gives the floor its depth. The outermost go from 0.32 to 0.6 and so stay within the
        // floor's half widths of 0.4 and 0.75.
        for (int i = -2; i <= 2; ++i) gline(cr, i * 0.16, -0.4, i * 0.3, 0.55);
        gline(cr, -0.55, 0.05, 0.55, 0.05);
        cairo_stroke(cr);
    } else if (g == "lights") {
        // The bulb sweeps 252 degrees over the top and is open at the bottom, where the next two
        // lines draw the neck in to a half width of 0.2, the width of the socket below.
        cairo_arc(cr, 0, -0.15, 0.45, M_PI * 0.8, M_PI * 2.2);
        cairo_line_to(cr, 0.2, 0.42);
        cairo_line_to(cr, -0.2, 0.42);
        cairo_close_path(cr);
        fill();
        rounded_rect(cr, -0.2, 0.46, 0.4, 0.22, 0.06);
        set(cr, linec);
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {
            // The rays stand at 198, 234, 270, 306 and 342 degrees, evenly about straight up. They
            // share the bulb's centre (0, -0.15) and run from 0.62 to 0.8, clear of its radius of
            // 0.45.
            double a = M_PI * (1.1 + i * 0.2);
            gline(cr, 0.62 * cos(a), -0.15 + 0.62 * sin(a), 0.8 * cos(a), -0.15 + 0.8 * sin(a));
        }
        strokes(0.07);
    } else if (g == "confetti") {
        // The seed is fixed, so the scatter does not change from run to run. Each piece takes
        // three numbers in turn, x, y and its angle; one more or one fewer call in the loop would
        // move all the pieces after it.
        Rng r(9);
        static const uint32_t cs[4] = {0xFFE27A, 0xFF8FB8, 0xA9D8FF, 0xA8E6CF};
        for (int i = 0; i < 9; ++i) {
            double x = r.range(-0.6, 0.6), y = r.range(-0.6, 0.6);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, r.range(0, 3));
            if (i % 3 == 0) star_path(cr, 0, 0, 0.2, 0.09, 5);
            else
                cairo_rectangle(cr, -0.14, -0.06, 0.28, 0.12);
            cairo_restore(cr);
            set(cr, linec);
            cairo_set_line_width(cr, 0.06);
            cairo_stroke_preserve(cr);
            set(cr, i % 2 ? fillc : hex(cs[i % 4]));
            cairo_fill(cr);
        }
    } else if (g == "frame") {
        // With the even-odd rule the inner rectangle is a hole whichever way the two outlines run.
        // The rule stays in the context until it is changed, so it is set back to winding before
        // the heart is filled.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        rounded_rect(cr, -0.6, -0.7, 1.2, 1.4, 0.08);
        rounded_rect(cr, -0.4, -0.5, 0.8, 1.0, 0.04);
        fill();
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        heart_path(cr, 0, 0, 0.4);
        set(cr, fillc);
        cairo_fill(cr);
    } else if (g == "titles") {
        cairo_save(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 1.4);
        cairo_text_extents_t e;
        cairo_text_extents(cr, "Aa", &e);
        // The extents measure the ink of the letters from the text's origin, and the bearings say
        // where that ink starts. Taking off half the size and the bearing puts the middle of the
        // ink on (0, 0). The restore drops the font settings but not the path, which fill() still
        // needs.
        cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
        cairo_text_path(cr, "Aa");
        cairo_restore(cr);
        fill();
    } else if (g == "subtitles") {
        // Four lines of text in one path, flush left at -0.65 and alternately 1.3 and 0.9 long.
        // They start 0.34 apart and are 0.18 high, so the last one ends at -0.6 + 1.02 + 0.18 =
        // 0.6, the same distance from the middle as the first.
        for (int i = 0; i < 4; ++i) {
            double w = i % 2 ? 0.9 : 1.3;
            rounded_rect(cr, -0.65, -0.6 + i * 0.34, w, 0.18, 0.09);
        }
        fill();
    } else if (g == "filters") {
        static const uint32_t cs[3] = {0xFF8FB8, 0xA9D8FF, 0xFFE27A};
        // The circles sit a third of a turn apart, the first one at the top. Their centres are
        // 0.25 from the middle and their radius is 0.38, so all three cover it, and the opacity of
        // 0.75 lets the colours mix where they overlap.
        for (int i = 0; i < 3; ++i) {
            double a = -M_PI / 2 + i * 2 * M_PI / 3;
            ellipse(cr, 0.25 * cos(a), 0.25 * sin(a), 0.38, 0.38);
            set(cr, linec);
            cairo_set_line_width(cr, 0.08);
            cairo_stroke_preserve(cr);
            set(cr, hex(cs[i]), 0.75);
            cairo_fill(cr);
        }
    }
}

// ---------------------------------------------------------------- round and wide buttons
struct Look {
    // Looks are written as plain value lists, so the order of these fields matters: swapping two
    // of them would still compile and recolour the buttons. The first two are the ends of the
    // face's gradient, the third is the ring round it, and the last two are handed to glyph().
    Rgb top, bottom, rim, glyph_fill, glyph_line;
};

// The standard look of the icon buttons in add_ui().
const Look kPink{hex(0xFF9FC8), hex(0xF0609A), hex(0xFFFFFF), hex(0xFFFFFF), hex(0xB8306A)};
// Used for the "On" picture of the toggles, together with the glow ring.
const Look kLit{hex(0xFFE27A), hex(0xFF8FB8), hex(0xFFFFFF), hex(0xFFFFFF), hex(0xC0306A)};
// Greyed out, for the icons that stand for something switched off: "music-off" and "sound-off".
const Look kUnlit{hex(0xDCD6E4), hex(0xB4ABC2), hex(0xEDE8F2), hex(0xF4F1F7), hex(0x8C829C)};
// A decor or cover button not yet lit: a white button with a pink rim and a coloured icon, plainly
// tappable, and plainly not lit.
const Look kReady{hex(0xFFFFFF), hex(0xFBEAF4), hex(0xFF9FC8), hex(0xFFC2DA), hex(0xC0306A)};

// Paints from back to front: glow, shadow, rim, face, gloss, icon. The 8 px taken off the radius
// leave room for the shadow, which is 5 px lower: at size 160 the centre is 80 and r is 72, so the
// shadow ends at 157. The face is then 72 - 8 = 64 in radius.
void round_button(cairo_t* cr, double size, const std::string& g, const Look& l, bool glow_ring = false) {
    double c = size / 2, r = size / 2 - 8;
    if (glow_ring) {
        // The glow is at full strength up to 0.8 r and fades out exactly at the picture's edge, so
        // no square border shows. Most of it is hidden by the button. The radius is cut by 2 px
        // after the gradient is made, which leaves a slightly wider band of light round the rim.
        cairo_pattern_t* gl = cairo_pattern_create_radial(c, c, r * 0.8, c, c, size / 2);
        stop(gl, 0, hex(0xFFF6A8), 0.9);
        stop(gl, 1, hex(0xFFF6A8), 0);
        cairo_set_source(cr, gl);
        cairo_paint(cr);
        cairo_pattern_destroy(gl);
        r -= 2;
    }
    // shadow
    ellipse(cr, c, c + 5, r, r);
    set(cr, hex(0x5A3A6E), 0.25);
    cairo_fill(cr);
    ellipse(cr, c, c, r, r);
    set(cr, l.rim);
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, c - r, 0, c + r);
    stop(p, 0, l.top);
    stop(p, 1, l.bottom);
    ellipse(cr, c, c, r - size * 0.05, r - size * 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // gloss
    ellipse(cr, c, c - r * 0.45, r * 0.62, r * 0.32);
    set(cr, {1, 1, 1}, 0.3);
    cairo_fill(cr);
    // glyph() draws in a box from -1 to 1, so the origin goes to the button's centre and one unit
    // becomes 0.52 r, about 37 px at size 160. The box's corners are then about 53 px from the
    // centre, inside the 64 px face. The restore keeps this scale away from the caller.
    cairo_save(cr);
    cairo_translate(cr, c, c + 1);
    cairo_scale(cr, r * 0.52, r * 0.52);
    glyph(cr, g, l.glyph_fill, l.glyph_line);
    cairo_restore(cr);
}

// The lock toggle of a category tab: a small badge whose padlock fills most of it, bold pink and closed
// when locked, white and open when not, so it reads at a glance on the tab's corner.
void lock_badge(cairo_t* cr, double size, bool locked) {
    // At size 64 the radius is 29, and the margin of 3 px takes in both the outer half of the 3 px
    // rim and the shadow, which reaches 32 + 2 + 29 = 63.
    const double c = size / 2, r = size / 2 - 3;
    ellipse(cr, c, c + 2, r, r);
    set(cr, hex(0x5A3A6E), 0.25);
    cairo_fill(cr);
    ellipse(cr, c, c, r, r);
    set(cr, locked ? hex(0xE0407A) : hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    set(cr, locked ? hex(0xFFFFFF) : hex(0xB4ABC2));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, c, c + 1);
    cairo_scale(cr, r * 0.72, r * 0.72);
    // With white for both colours the outline melts into the shape, and the closed padlock becomes
    // one solid, slightly bolder silhouette on the pink. The open one keeps a grey outline,
    // because its pale fill alone would hardly show on the white badge.
    if (locked) glyph(cr, "lock", hex(0xFFFFFF), hex(0xFFFFFF));
    else
        glyph(cr, "unlock", hex(0xEDE8F2), hex(0x8C829C));
    cairo_restore(cr);
}

// Three nested pills, each with a radius of half its height so that the ends are round. For h =
// 120 the shadow spans y 10 to 116, the white rim 4 to 110 and the coloured face 11 to 103, which
// is also the span of the gradient. The gloss is a parameter because it lightens the face just
// where a white label may lie; the buttons with fixed contrast pass 0.1.
void wide_button(cairo_t* cr, double w, double h, const std::string& label, Rgb top, Rgb bottom, double gloss = 0.3) {
    rounded_rect(cr, 6, 10, w - 12, h - 14, (h - 14) / 2);
    set(cr, hex(0x5A3A6E), 0.25);
    cairo_fill(cr);
    rounded_rect(cr, 6, 4, w - 12, h - 14, (h - 14) / 2);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    rounded_rect(cr, 13, 11, w - 26, h - 28, (h - 28) / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 11, 0, h - 17);
    stop(p, 0, top);
    stop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    rounded_rect(cr, 30, 16, w - 60, (h - 28) * 0.35, (h - 28) * 0.17);
    set(cr, {1, 1, 1}, gloss);
    cairo_fill(cr);
    // A label is drawn by the game over the empty button, in the player's language (the scenes' Label nodes).
    if (!label.empty())
        text_centered(cr, label, w / 2, (h - 10) / 2, h * 0.42, w - 60, {1, 1, 1}, true, 3, darken(bottom, 0.35));
}

// ---------------------------------------------------------------- panels and bars
void panel(cairo_t* cr, double w, double h, double r, Rgb fillc, Rgb border, double a = 1.0) {
    // The border is a full shape with the filling laid on it, not a stroke. The insets give it an
    // even 12 px: at the bottom, for instance, the border ends at h - 14 and the filling at h -
    // 26. The inner radius is r - 10, so r has to be more than 10. The opacity a applies to the
    // border and the filling but not to the shadow, and below 1 the border's colour shows faintly
    // through.
    rounded_rect(cr, 8, 14, w - 16, h - 20, r);
    set(cr, hex(0x5A3A6E), 0.2);
    cairo_fill(cr);
    rounded_rect(cr, 8, 6, w - 16, h - 20, r);
    set(cr, border, a);
    cairo_fill(cr);
    rounded_rect(cr, 20, 18, w - 40, h - 44, r - 10);
    set(cr, fillc, a);
    cairo_fill(cr);
}

// The trough and the filling have the same outer shape, so pictures of equal size lie exactly over
// each other. The path is made before the branch and painted by whichever side is taken.
void bar(cairo_t* cr, double w, double h, bool fill) {
    rounded_rect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    if (fill) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        stop(p, 0, hex(0xFF9FC8));
        stop(p, 1, hex(0xC9A7F2));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        rounded_rect(cr, 12, 6, w - 24, (h - 12) * 0.4, (h - 12) * 0.2);
        set(cr, {1, 1, 1}, 0.4);
        cairo_fill(cr);
    } else {
        set(cr, hex(0xEDE3F2));
        // The path is kept for the white rim. It is inset by 2 px, so the 4 px line just reaches
        // the picture's edge without being cut off.
        cairo_fill_preserve(cr);
        set(cr, hex(0xFFFFFF));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        rounded_rect(cr, 6, h * 0.55, w - 12, h * 0.3, h * 0.15);
        set(cr, hex(0xD6C6E0), 0.6);
        cairo_fill(cr);
    }
}

// ---------------------------------------------------------------- tabs
void tab(cairo_t* cr, int k, bool on) {
    // The side is fixed and has to match the 120 by 120 that add_ui() gives for the tab pictures.
    // The card covers 6 to 114 across and 4 to 112 down; its shadow is the same card 4 px lower.
    double s = 120;
    rounded_rect(cr, 6, 8, s - 12, s - 12, 26);
    set(cr, hex(0x5A3A6E), on ? 0.25 : 0.12);
    cairo_fill(cr);
    rounded_rect(cr, 6, 4, s - 12, s - 12, 26);
    if (on) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, s - 8);
        stop(p, 0, hex(0xFFE4F0));
        stop(p, 1, hex(0xFFB3D1));
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        set(cr, hex(0xE0407A));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    } else {
        // A white card with a lilac rim: plainly tappable, and plainly not the chosen one.
        set(cr, hex(0xFFFBFE));
        cairo_fill_preserve(cr);
        set(cr, hex(0xD9C9EC));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // the category's icon is its first item, a little softer when the tab is not selected
    cairo_push_group(cr);
    cairo_translate(cr, 14, 12);
    // Item 1 stands for the category, except that category 9 shows its item 2 and category 10 its
    // item 7. The thumbnail gets a box of 92 by 92, centred across the tab.
    draw_item_thumb(cr, k, k == 10 ? 7 : k == 9 ? 2 : 1, s - 28, s - 28, 2);
    // The icon was drawn into a group so that it can be faded as one picture; fading its parts one
    // by one would let lower layers show through upper ones. Popping the group also takes back the
    // translation made inside it, so the icon is painted in the right place.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, on ? 1.0 : 0.85);
}

// ---------------------------------------------------------------- name plates and speech bubbles
void name_plate(cairo_t* cr, const Girl& g) {
    // The size has to agree with the 520 by 140 in add_ui(). The plate takes its colours from the
    // girl's shirt: a lighter and a darker shade for the gradient, and a much darker one for the
    // edge of the letters, so a new shirt colour needs no change here.
    double w = 520, h = 140;
    rounded_rect(cr, 10, 18, w - 20, h - 26, 50);
    set(cr, hex(0x5A3A6E), 0.25);
    cairo_fill(cr);
    rounded_rect(cr, 10, 10, w - 20, h - 26, 50);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    rounded_rect(cr, 22, 22, w - 44, h - 50, 40);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 22, 0, h - 28);
    stop(p, 0, lighten(g.shirt, 0.3));
    stop(p, 1, darken(g.shirt, 0.12));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    text_centered(cr, g.name, w / 2, (h - 16) / 2 + 2, 66, w - 150, {1, 1, 1}, true, 5, darken(g.shirt, 0.5));
    // s is -1 and then 1, which sets the two stars at x = 260 - 205 = 55 and 260 + 205 = 465.
    for (int s = -1; s <= 1; s += 2) {
        star_path(cr, w / 2 + s * 205, (h - 16) / 2 + 2, 22, 9, 5);
        set(cr, hex(0xFFE27A));
        cairo_fill_preserve(cr);
        set(cr, hex(0xD9A800));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void bubble(cairo_t* cr, const Girl& g) {
    double w = 520, h = 300;
    // cloud body with a tail pointing down-left, towards the girl
    auto shape = [&](double dy) {
        // Starts from an empty path on each call, as the outline is built twice: once moved down
        // by 6 px for the shadow and once in place. The tail's upper corners lie inside the body,
        // whose lower edge is at 224, and its tip is at y = 286.
        cairo_new_path(cr);
        rounded_rect(cr, 14, 14 + dy, w - 28, h - 90, 70);
        cairo_move_to(cr, 90, h - 90 + dy);
        cairo_line_to(cr, 60, h - 14 + dy);
        cairo_line_to(cr, 170, h - 88 + dy);
        cairo_close_path(cr);
    };
    shape(6);
    set(cr, hex(0x5A3A6E), 0.2);
    cairo_fill(cr);
    shape(0);
    set(cr, g.shirt);
    cairo_set_line_width(cr, 12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroked before it is filled, so the white covers the inner half of the 12 px line and about
    // 6 px of the shirt's colour remain round the outside.
    cairo_stroke_preserve(cr);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    // The girl's line is no part of the picture: the game writes it in the player's language and text size
    // (prefabs/MenuShell.json, Bubble/Line), in her shirt's dark ink.
    heart_path(cr, w - 70, h - 104, 30);
    set(cr, hex(0xFF6F91));
    cairo_fill(cr);
}

// ---------------------------------------------------------------- photo roll and cover
void photo_frame(cairo_t* cr) {
    double w = 320, h = 400;
    // The even-odd rule turns the inner rectangle into a window, so what lies behind the frame
    // shows through it. The window is 280 by 320 and sits towards the top, which leaves a broad
    // lower strip for the hearts. The rule is reset before they are drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rounded_rect(cr, 4, 4, w - 8, h - 8, 18);
    rounded_rect(cr, 20, 20, w - 40, h - 80, 8);
    set(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    set(cr, hex(0xE6A0C4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = -1; i <= 1; ++i) {
        // The hearts stand at x = 120, 160 and 200; the middle one, where i is 0, gets the
        // stronger pink.
        heart_path(cr, w / 2 + i * 40, h - 32, 20);
        set(cr, i ? hex(0xFFC2D6) : hex(0xFF6F91));
        cairo_fill(cr);
    }
}

// n must be 1 to 3, because it indexes the three colours without a check. The coloured card is the
// same rectangle as the window in photo_frame(), so the two pictures fit together.
void photo_number(cairo_t* cr, int n) {
    double w = 320, h = 400;
    static const uint32_t cs[3] = {0xFFD6E8, 0xE6D9FF, 0xD9F0FF};
    rounded_rect(cr, 20, 20, w - 40, h - 80, 8);
    set(cr, hex(cs[n - 1]));
    cairo_fill(cr);
    rounded_rect(cr, 36, 36, w - 72, h - 112, 8);
    double d[] = {14, 10};
    cairo_set_dash(cr, d, 2, 0);
    set(cr, {1, 1, 1});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The dash pattern belongs to the context and would also break up later strokes, so it is
    // switched off as soon as the dashed line is done.
    cairo_set_dash(cr, nullptr, 0, 0);
    text_centered(cr, std::to_string(n), w / 2, (h - 60) / 2, 170, w - 120, {1, 1, 1}, true, 6, hex(0xC77DB0));
}

// s is half the side of the icon's box in pixels, as glyph() draws from -1 to 1: the cover hint
// passes 120 and gets a box 240 px wide.
void camera_icon(cairo_t* cr, double cx, double cy, double s, Rgb fillc, Rgb linec) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    glyph(cr, "camera", fillc, linec);
    cairo_restore(cr);
}

// The mark over the photo tile in use on the cover: a glowing rim with a tick badge in its corner.
void tile_chosen(cairo_t* cr) {
    // The picture is 24 px larger each way than the 320 by 400 photo frame, so when centred on it
    // the rim stands 12 px outside.
    double w = 344, h = 424;
    rounded_rect(cr, 8, 8, w - 16, h - 16, 24);
    set(cr, hex(0xFFE27A), 0.7);
    // Two strokes share one path: the wide, half-transparent yellow and the solid pink over its
    // middle, which leaves a glow of 4 px on either side. The path is inset by 8 px, half of the
    // wider line, so the glow ends at the picture's edge.
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    set(cr, hex(0xFF5FA2));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    double cx = w - 44, cy = 44;
    ellipse(cr, cx, cy + 3, 34, 34);
    set(cr, hex(0x5A3A6E), 0.25);
    cairo_fill(cr);
    ellipse(cr, cx, cy, 34, 34);
    set(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    set(cr, hex(0xFF5FA2));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 16, cy + 1);
    cairo_line_to(cr, cx - 4, cy + 13);
    cairo_line_to(cr, cx + 17, cy - 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, hex(0xFF5FA2));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
}

// The hint's pointer to the Next button, up and to the right of it.
void hint_arrow(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 60, 60);
    // A negative angle turns anticlockwise on the screen, so the arrow, which points right by
    // itself, points 30 degrees upwards. The turn is made about the picture's centre, to which the
    // origin has just been moved.
    cairo_rotate(cr, -M_PI / 6);
    cairo_scale(cr, 52, 52);
    glyph(cr, "next", hex(0xFF8FB8), hex(0xFFFFFF));
    cairo_restore(cr);
}

// ---------------------------------------------------------------- sparkles
void sparkle(cairo_t* cr, int n) {
    // c is half of the 64 px picture. n picks both the colour, as cs[n - 1], and the shape in the
    // switch, so it must be 1 to 8; the eight-pointed star is the default branch and belongs to n
    // = 8.
    double c = 32;
    static const uint32_t cs[8] = {0xFFE27A, 0xFF6F91, 0xFFB3CF, 0x7FC8F8, 0xFFFFFF, 0xB388FF, 0xA8E6CF, 0xFFD54F};
    Rgb col = hex(cs[n - 1]);
    // soft halo
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, 31);
    stop(g, 0, lighten(col, 0.5), 0.7);
    stop(g, 1, col, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    switch (n) {
        case 1: star_path(cr, c, c + 1, 26, 11, 5); break;
        case 2: heart_path(cr, c, c + 2, 46); break;
        case 3: flower_path(cr, c, c, 26, 5); break;
        case 4: diamond_path(cr, c, c, 36, 48); break;
        case 5: star_path(cr, c, c, 28, 5, 4); break;
        case 6: {  // crescent
            cairo_arc(cr, c, c, 22, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, c + 10, c - 8, 18, 2 * M_PI, 0);
            break;
        }
        case 7: {  // butterfly
            for (int s = -1; s <= 1; s += 2) {
                ellipse(cr, c + s * 12, c - 8, 12, 12);
                ellipse(cr, c + s * 9, c + 11, 8, 9);
            }
            break;
        }
        default: star_path(cr, c, c, 27, 13, 8); break;
    }
    set(cr, darken(col, 0.35));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set(cr, col);
    cairo_fill(cr);
    ellipse(cr, c - 6, c - 7, 4, 3);
    set(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
}

// ---------------------------------------------------------------- adverts
void sample_ad_badge(cairo_t* cr, double x, double y, double s) {
    // s is the badge's height and everything else follows from it: the width is 3.2 times s, so 34
    // gives 108.8 px on the banner and 60 gives 192 px on the full-screen advert.
    rounded_rect(cr, x, y, 3.2 * s, s, s * 0.2);
    set(cr, hex(0xFFD54F));
    cairo_fill(cr);
}

void banner_ad(cairo_t* cr) {
    double w = 960, h = 150;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    stop(p, 0, hex(0x4A7FD0));
    stop(p, 1, hex(0x7A5BBE));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 3, 3, w - 6, h - 6);
    set(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The badge's word and the two lines are written by the game (DesktopAds::OnGui), in the player's language.
    sample_ad_badge(cr, 24, 24, 34);
}

void interstitial_ad(cairo_t* cr) {
    double w = 1080, h = 1920;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    stop(p, 0, hex(0x4A7FD0));
    stop(p, 1, hex(0x2E3A7A));
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 12; ++i) {
        // A fresh generator for each ellipse, seeded from its index. Its numbers depend on that
        // index alone, so more ellipses can be added without moving the ones already there.
        Rng r(500 + i);
        ellipse(cr, r.range(0, w), r.range(0, h), r.range(60, 200), r.range(60, 200));
        set(cr, {1, 1, 1}, 0.06);
        cairo_fill(cr);
    }
    sample_ad_badge(cr, 60, 70, 60);
    // The card spans y 560 to 1200 and the button on it 1020 to 1140, so 60 px are left under the
    // button. The two are placed by separate numbers, and moving the card means moving the button
    // as well.
    rounded_rect(cr, 120, 560, w - 240, 640, 60);
    set(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
    // The card, its button and the badge stay empty: the game writes their words (DesktopAds::OnGui).
    rounded_rect(cr, 300, 1020, w - 600, 120, 60);
    set(cr, hex(0x4A7FD0));
    cairo_fill(cr);
}

void ad_close(cairo_t* cr) {
    ellipse(cr, 50, 50, 44, 44);
    set(cr, hex(0x222233), 0.8);
    cairo_fill_preserve(cr);
    set(cr, {1, 1, 1});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 34, 34);
    // With white for both colours the outline simply thickens the cross: its arms are 0.26 + 0.14
    // = 0.4 units wide, about 14 px at this scale.
    glyph(cr, "close", {1, 1, 1}, {1, 1, 1});
    cairo_restore(cr);
}

}  // namespace

// Appends one entry for each picture: its path, its width and height, and a function that draws
// it. Nothing is drawn here, so the functions capture what they need by value, as the loop
// variables are gone when they run. Several drawing functions hold their size as constants of
// their own, and the sizes given here have to be changed together with those.
void add_ui(std::vector<Picture>& out) {
    const std::string b = "Sprites/butoane&co/";
    const std::pair<const char*, const char*> toggles[8] = {{"btnPereti", "walls"},         {"btnPodele", "floors"},
                                                            {"btnLumini", "lights"},        {"btnConfetti", "confetti"},
                                                            {"btnFrameRevista", "frame"},   {"btnTitluri", "titles"},
                                                            {"btnSubtitluri", "subtitles"}, {"btnFiltre", "filters"}};
    for (const auto& [name, g] : toggles) {
        // A local string made from the structured binding, because a lambda cannot capture such a
        // binding directly before C++20. The lambdas each keep their own copy.
        std::string gl = g;
        out.push_back({b + name + "On", 160, 160, [gl](cairo_t* cr) { round_button(cr, 160, gl, kLit, true); }});
        out.push_back({b + name + "Off", 160, 160, [gl](cairo_t* cr) { round_button(cr, 160, gl, kReady); }});
    }
    for (size_t i = 0; i < girls().size(); ++i) {
        // The drawing functions keep this pointer, so the list behind girls() has to stay alive,
        // and must not be resized, until the pictures have been drawn. The names go into the file
        // paths, so two girls with one name would get the same paths.
        const Girl* g = &girls()[i];
        out.push_back({b + g->name + "LS", 520, 140, [g](cairo_t* cr) { name_plate(cr, *g); }});
        out.push_back({b + "norisor" + g->name, 520, 300, [g](cairo_t* cr) { bubble(cr, *g); }});
    }

    const std::string u = "Sprites/ui/";
    // Each name serves twice, as the end of the file name and as the key that glyph() looks up, so
    // a new entry here also needs a branch there. "delete" and "trash" are left out because they
    // have red looks of their own below.
    const char* icons[] = {"play",      "next",   "back",   "home",     "settings", "left",     "right",     "up",
                           "down",      "reset",  "camera", "flash",    "gallery",  "store",    "mirror",    "rate",
                           "more",      "policy", "shelf",  "close",    "import",   "music-on", "music-off", "sound-on",
                           "sound-off", "undo",   "redo",   "surprise", "keep"};
    for (const char* ic : icons) {
        std::string g = ic;
        bool off = g == "music-off" || g == "sound-off";
        out.push_back(
            {u + "btn-" + g, 160, 160, [g, off](cairo_t* cr) { round_button(cr, 160, g, off ? kUnlit : kPink); }});
    }
    out.push_back({u + "btn-delete", 90, 90, [](cairo_t* cr) {
                       round_button(cr, 90, "delete",
                                    Look{hex(0xFF8A80), hex(0xE5484D), hex(0xFFFFFF), hex(0xFFFFFF), hex(0x9A2A30)});
                   }});
    out.push_back({u + "btn-trash", 160, 160, [](cairo_t* cr) {
                       round_button(cr, 160, "trash",
                                    Look{hex(0xFFB3A8), hex(0xE5605A), hex(0xFFFFFF), hex(0xFFFFFF), hex(0x9A2A30)});
                   }});
    out.push_back({u + "hint-arrow", 120, 120, [](cairo_t* cr) { hint_arrow(cr); }});
    out.push_back({u + "tile-chosen", 344, 424, [](cairo_t* cr) { tile_chosen(cr); }});
    // A colour swatch of the dress-up screen: a white disc the game tints with the colourway's colour
    // (its rim and gloss stay light, so even the darkest colour reads on the pink backdrop), and the ring
    // round the chosen one.
    out.push_back({u + "swatch", 96, 96, [](cairo_t* cr) {
                       ellipse(cr, 48, 50, 40, 40);
                       set(cr, hex(0x5A3A6E), 0.25);
                       cairo_fill(cr);
                       ellipse(cr, 48, 47, 38, 38);
                       set(cr, pal::white);
                       cairo_fill_preserve(cr);
                       set(cr, hex(0xE8E0EC));
                       cairo_set_line_width(cr, 3);
                       cairo_stroke(cr);
                       ellipse(cr, 36, 34, 12, 8);
                       set(cr, pal::white, 0.9);
                       cairo_fill(cr);
                   }});
    // Shares the centre (48, 47) with the swatch, so the two line up when stacked. The wider white
    // line reaches in to 44 - 3.5 = 40.5, just outside the disc's rim at 39.5, and the berry line
    // on top leaves white showing on both sides of it.
    out.push_back({u + "swatch-ring", 96, 96, [](cairo_t* cr) {
                       ellipse(cr, 48, 47, 44, 44);
                       set(cr, pal::white);
                       cairo_set_line_width(cr, 7);
                       cairo_stroke_preserve(cr);
                       set(cr, pal::berry);
                       cairo_set_line_width(cr, 3.5);
                       cairo_stroke(cr);
                   }});
    // The lock toggle on a category tab: locked (a surprise keeps that category) and open.
    out.push_back({u + "lock-on", 64, 64, [](cairo_t* cr) { lock_badge(cr, 64, true); }});
    out.push_back({u + "lock-off", 64, 64, [](cairo_t* cr) { lock_badge(cr, 64, false); }});
    // Yes, No and Play: deep enough under the game's white labels for a contrast of 4.5:1 (as the option bar).
    out.push_back({u + "btn-yes", 300, 120,
                   [](cairo_t* cr) { wide_button(cr, 300, 120, "", hex(0x1E6E43), hex(0x145734), 0.1); }});
    out.push_back({u + "btn-no", 300, 120,
                   [](cairo_t* cr) { wide_button(cr, 300, 120, "", hex(0xB71C1C), hex(0x941818), 0.1); }});
    out.push_back({u + "btn-play-wide", 300, 120,
                   [](cairo_t* cr) { wide_button(cr, 300, 120, "", hex(0xC2185B), hex(0x9C1050), 0.1); }});
    out.push_back(
        {u + "panel-dialog", 900, 700, [](cairo_t* cr) { panel(cr, 900, 700, 60, hex(0xFFF6FA), hex(0xFFB3D1)); }});
    out.push_back(
        {u + "panel-tall", 900, 1100, [](cairo_t* cr) { panel(cr, 900, 1100, 60, hex(0xFFF6FA), hex(0xFFB3D1)); }});
    out.push_back(
        // Deep enough under its white label for a contrast of 4.5:1 and more, gloss and all.
        {u + "option-bar", 700, 110,
         [](cairo_t* cr) { wide_button(cr, 700, 110, "", hex(0xC2185B), hex(0x9C1050), 0.1); }});
    out.push_back({u + "panel-shelf", 1000, 1500, [](cairo_t* cr) {
                       panel(cr, 1000, 1500, 60, hex(0xFBF4FF), hex(0xC9A7F2));
                       for (int i = 1; i <= 4; ++i) {  // shelves
                           // The boards lie at y = 360, 660, 960 and 1260, which gives bays 300 px
                           // apart. They run from x = 50 to 950, inside the panel's border.
                           double y = 60 + i * 300;
                           rounded_rect(cr, 50, y, 900, 26, 10);
                           set(cr, hex(0xE6D2F2));
                           cairo_fill(cr);
                       }
                   }});
    out.push_back(
        {u + "hint-box", 800, 220, [](cairo_t* cr) { panel(cr, 800, 220, 50, hex(0xFFFFFF), hex(0xFFC2D6), 0.95); }});
    out.push_back({u + "toast-bg", 800, 120, [](cairo_t* cr) {
                       rounded_rect(cr, 4, 4, 792, 112, 56);
                       set(cr, hex(0x5A3A6E), 0.82);
                       cairo_fill(cr);
                   }});
    out.push_back({u + "banner-bg", 1080, 170, [](cairo_t* cr) {
                       // The top edge is fully transparent and the strip reaches 0.75 opacity
                       // after a quarter of its height, about 42 px, so it blends into the scene
                       // above without a hard line.
                       cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 170);
                       stop(p, 0, hex(0xFFFFFF), 0.0);
                       stop(p, 0.25, hex(0xFFFFFF), 0.75);
                       stop(p, 1, hex(0xF3E6F7), 0.9);
                       cairo_set_source(cr, p);
                       cairo_paint(cr);
                       cairo_pattern_destroy(p);
                   }});
    // The trough and its filling must keep the same size so that one covers the other exactly; the
    // same goes for the progress pair below.
    out.push_back({u + "slider-bg", 700, 40, [](cairo_t* cr) { bar(cr, 700, 40, false); }});
    out.push_back({u + "slider-fill", 700, 40, [](cairo_t* cr) { bar(cr, 700, 40, true); }});
    out.push_back({u + "slider-handle", 80, 80, [](cairo_t* cr) {
                       ellipse(cr, 40, 43, 34, 34);
                       set(cr, hex(0x5A3A6E), 0.25);
                       cairo_fill(cr);
                       ellipse(cr, 40, 40, 34, 34);
                       set(cr, {1, 1, 1});
                       cairo_fill(cr);
                       ellipse(cr, 40, 40, 22, 22);
                       set(cr, hex(0xFF8FB8));
                       cairo_fill(cr);
                       heart_path(cr, 40, 41, 22);
                       set(cr, {1, 1, 1});
                       cairo_fill(cr);
                   }});
    out.push_back({u + "progress-bg", 800, 50, [](cairo_t* cr) { bar(cr, 800, 50, false); }});
    out.push_back({u + "progress-fill", 800, 50, [](cairo_t* cr) { bar(cr, 800, 50, true); }});
    out.push_back({u + "overlay", 1080, 1920, [](cairo_t* cr) {
                       set(cr, hex(0x2A1A3A), 0.6);
                       cairo_paint(cr);
                   }});
    // k is handed on to draw_item_thumb() as the category, so the number in the file name and the
    // category shown on the tab stay the same.
    for (int k = 1; k <= 11; ++k) {
        out.push_back({u + "tabs/tab" + std::to_string(k) + "-on", 120, 120, [k](cairo_t* cr) { tab(cr, k, true); }});
        out.push_back({u + "tabs/tab" + std::to_string(k) + "-off", 120, 120, [k](cairo_t* cr) { tab(cr, k, false); }});
    }
    out.push_back({u + "item-slot", 180, 180, [](cairo_t* cr) {
                       rounded_rect(cr, 8, 12, 164, 164, 34);
                       set(cr, hex(0x5A3A6E), 0.12);
                       cairo_fill(cr);
                       rounded_rect(cr, 8, 8, 164, 164, 34);
                       set(cr, {1, 1, 1}, 0.92);
                       cairo_fill_preserve(cr);
                       set(cr, hex(0xF3D0E2));
                       cairo_set_line_width(cr, 4);
                       cairo_stroke(cr);
                   }});
    // Only a rim and two stars, with a clear middle, so it can be laid over an item slot of the
    // same 180 px size without hiding the item. Its outline starts at 6 px, a little outside the
    // slot's at 8.
    out.push_back({u + "highlight", 180, 180, [](cairo_t* cr) {
                       rounded_rect(cr, 6, 6, 168, 168, 36);
                       set(cr, hex(0xFFE27A), 0.6);
                       cairo_set_line_width(cr, 12);
                       cairo_stroke_preserve(cr);
                       set(cr, hex(0xFF5FA2));
                       cairo_set_line_width(cr, 6);
                       cairo_stroke(cr);
                       // The first element names std::pair so that the type of the list can be
                       // deduced; the second can then do with plain braces. The stars sit in the
                       // upper left and lower right corners.
                       for (auto [x, y] : {std::pair{18.0, 18.0}, {162.0, 162.0}}) {
                           star_path(cr, x, y, 16, 6, 4);
                           set(cr, hex(0xFFE27A));
                           cairo_fill(cr);
                       }
                   }});
    out.push_back({u + "photo-frame", 320, 400, [](cairo_t* cr) { photo_frame(cr); }});
    for (int n = 1; n <= 3; ++n)
        out.push_back({u + "photo-number" + std::to_string(n), 320, 400, [n](cairo_t* cr) { photo_number(cr, n); }});
    // The empty cover: the background (its two lines are the scene's texts, Revista/Empty and Revista/EmptyNote),
    // and the hint over it with the one camera in its halo,
    // both centred and kept apart so that no halo runs through the words.
    out.push_back({u + "cover-empty", 1000, 1300, [](cairo_t* cr) {
                       cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 1300);
                       stop(p, 0, hex(0xFFF0F6));
                       stop(p, 1, hex(0xEDE3FA));
                       cairo_set_source(cr, p);
                       cairo_paint(cr);
                       cairo_pattern_destroy(p);
                   }});
    // The same size as the empty cover, so it can be laid over it, and transparent apart from the
    // dashed border, the halo and the camera. The halo and the camera share the centre (500, 540);
    // move them together.
    out.push_back({u + "cover-hint", 1000, 1300, [](cairo_t* cr) {
                       rounded_rect(cr, 40, 40, 920, 1220, 40);
                       double d[] = {30, 20};
                       cairo_set_dash(cr, d, 2, 0);
                       set(cr, {1, 1, 1}, 0.9);
                       cairo_set_line_width(cr, 10);
                       cairo_stroke(cr);
                       cairo_set_dash(cr, nullptr, 0, 0);
                       ellipse(cr, 500, 540, 170, 170);
                       set(cr, {1, 1, 1}, 0.6);
                       cairo_fill(cr);
                       camera_icon(cr, 500, 540, 120, hex(0xFFFFFF), hex(0xE0407A));
                   }});
    for (int n = 1; n <= 8; ++n)
        out.push_back({"Sprites/efecte/sparkle" + std::to_string(n), 64, 64, [n](cairo_t* cr) { sparkle(cr, n); }});
    out.push_back({"Sprites/efecte/flash", 64, 64, [](cairo_t* cr) {
                       set(cr, {1, 1, 1});
                       cairo_paint(cr);
                   }});
    // The sizes of these three repeat the constants inside their drawing functions. A smaller size
    // here would cut the picture off, and a larger one would leave part of it unpainted.
    out.push_back({"Sprites/ads/banner", 960, 150, [](cairo_t* cr) { banner_ad(cr); }});
    out.push_back({"Sprites/ads/interstitial", 1080, 1920, [](cairo_t* cr) { interstitial_ad(cr); }});
    out.push_back({"Sprites/ads/close", 100, 100, [](cairo_t* cr) { ad_close(cr); }});
}

}  // namespace art
