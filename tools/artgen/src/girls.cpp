// The five girls: body with face, own hairstyle, blink and wink frames, default t-shirt.
#include <cmath>

#include "figure.hpp"
#include "girls.hpp"
#include "hair.hpp"

namespace art {

using namespace fig;

// The list is built on the first call and lives until the program ends, so add_girls can keep
// pointers to its entries. A girl's position decides the number in her picture names: the first
// entry becomes pers1.
const std::vector<Girl>& girls() {
    static const std::vector<Girl> g{
        {"Razaro", hex(0xFFE3D0), hex(0x4FA3E0), hex(0xE97A8C),
         Hair{hex(0xF6D37A), hex(0xE9B850), 700, 26, Fringe::Parted, true, Extra::None, hex(0x7EC8F0)}, hex(0x8FD3F5)},
        {"Vuze", hex(0xF6D2B6), hex(0x8A68D4), hex(0xE0708A),
         Hair{hex(0x3A2E48), hex(0x2A2036), 410, 4, Fringe::Straight, false, Extra::Bow, hex(0xB58CF0)}, hex(0xC6A8F5)},
        {"Ruraz", hex(0xEFC09A), hex(0x3FAE6A), hex(0xD8667A),
         Hair{hex(0xD9703E), hex(0xB8512A), 0, 0, Fringe::Side, false, Extra::Pigtails, hex(0x7ED9A6)}, hex(0x9BE3BE)},
        {"Zod", hex(0x9A6342), hex(0x6B3F22), hex(0xC0506A),
         Hair{hex(0x3B2418), hex(0x2C1A10), 0, 0, Fringe::Curly, false, Extra::Puffs, hex(0xFFC94D)}, hex(0xFFD97A)},
        {"Ruroza", hex(0xC98D66), hex(0xB07A2A), hex(0xC8566E),
         Hair{hex(0x5A3020), hex(0x44220F), 0, 0, Fringe::Side, false, Extra::Ponytail, hex(0xFF8FB8)}, hex(0xFF9FC4)},
    };
    return g;
}

namespace {

// Derived from the skin, so outlines, nose, knees and finger lines follow when a girl's skin
// colour changes.
Rgb skin_line(const Girl& g) { return darken(g.skin, 0.35); }

// Builds the eye from back to front: white, iris, pupil, two glints, then the lashes. The lashes
// come after the restore because they reach beyond the white and the clip would cut them off.
void eye_open(cairo_t* cr, const Girl& g, double x) {
    double y = EyeY;
    ellipse(cr, x, y, EyeRX, EyeRY);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_save(cr);
    ellipse(cr, x, y, EyeRX, EyeRY);
    // Confines the iris, pupil and glints to the white of the eye, whatever sizes they are given.
    // The clip uses up the path, so the iris starts a fresh one.
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y + 8, 2, x, y + 4, 22);
    stop(p, 0, lighten(g.eyes, 0.45));
    stop(p, 0.7, g.eyes);
    stop(p, 1, darken(g.eyes, 0.35));
    ellipse(cr, x, y + 4, 19, 24);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source, so this gives up
    // only the one made here.
    cairo_pattern_destroy(p);
    ellipse(cr, x, y + 5, 9, 11);
    set(cr, darken(g.eyes, 0.75));
    cairo_fill(cr);
    ellipse(cr, x - 7, y - 6, 6.5, 7.5);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    ellipse(cr, x + 7, y + 12, 3, 3);
    cairo_fill(cr);
    cairo_restore(cr);
    // lashes
    double d = x < CX ? -1 : 1;  // outer side
    set(cr, hex(0x2A1A2E));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5.5);
    // d mirrors the lashes, so the flick points away from the nose on both eyes. For the left eye
    // x is 274 and d is -1: the upper line runs from 300 to 247 and the flick ends at 240.
    cairo_move_to(cr, x - d * 26, y + 2);
    cairo_curve_to(cr, x - d * 22, y - 32, x + d * 20, y - 36, x + d * 27, y - 6);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x + d * 26, y - 8);
    cairo_line_to(cr, x + d * 34, y - 16);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x - d * 12, y + 28);
    cairo_curve_to(cr, x - d * 4, y + 31, x + d * 10, y + 31, x + d * 18, y + 24);
    cairo_stroke(cr);
}

// Hides an open eye under skin colour. The ellipse is 12 wider and 9 taller than the eye on each
// side, so it takes in the upper lash line as well as the white.
void eye_patch(cairo_t* cr, const Girl& g, double x, bool upper_only) {
    cairo_save(cr);
    if (upper_only) {
        // The rectangle ends at EyeY + 2, so the lower part of the eye stays visible for the
        // half-closed frame. The surrounding save and restore keep the clip from reaching later
        // drawing.
        cairo_rectangle(cr, x - 50, EyeY - 60, 100, 62);
        cairo_clip(cr);
    }
    ellipse(cr, x, EyeY - 2, EyeRX + 12, EyeRY + 9);
    set(cr, g.skin);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Draws only the lines of a shut eye, so eye_patch has to cover the open one first. Happy gives an
// arch that bulges upwards; otherwise the lid sags and carries three short lashes.
void eye_closed(cairo_t* cr, double x, bool happy) {
    set(cr, hex(0x2A1A2E));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5.5);
    double y = EyeY + 4;
    if (happy) {
        cairo_move_to(cr, x - 24, y + 6);
        cairo_curve_to(cr, x - 14, y - 18, x + 14, y - 18, x + 24, y + 6);
        cairo_stroke(cr);
    } else {
        cairo_move_to(cr, x - 26, y - 2);
        cairo_curve_to(cr, x - 14, y + 14, x + 14, y + 14, x + 26, y - 2);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 3);
        for (int i = -1; i <= 1; ++i) {
            double lx = x + i * 12;
            // The lid's lowest point is at y + 10, where the middle lash starts. The outer two
            // start 2 higher to follow the curve, and i * 4 makes them fan outwards.
            cairo_move_to(cr, lx, y + 10 - std::abs(i) * 2);
            cairo_line_to(cr, lx + i * 4, y + 19 - std::abs(i) * 2);
        }
        cairo_stroke(cr);
    }
}

void face(cairo_t* cr, const Girl& g) {
    for (double x : {CX - EyeDX, CX + EyeDX}) eye_open(cr, g, x);
    // brows
    set(cr, darken(g.hair.col, 0.25));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    for (int s = -1; s <= 1; s += 2) {
        double x = CX + s * EyeDX;
        // s swaps the ends, so the short side of 20 faces the nose and the long side of 24 faces
        // the temple on both brows.
        cairo_move_to(cr, x - s * 20, BrowY + 4);
        cairo_curve_to(cr, x - s * 8, BrowY - 6, x + s * 10, BrowY - 6, x + s * 24, BrowY + 2);
        cairo_stroke(cr);
    }
    // blush
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, CX + s * 74, 330, 20, 11);
        set(cr, hex(0xFF6F91), 0.28);
        cairo_fill(cr);
    }
    // nose
    set(cr, skin_line(g));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, CX - 4, 308);
    cairo_curve_to(cr, CX, 312, CX + 4, 312, CX + 6, 308);
    cairo_stroke(cr);
    // mouth
    cairo_move_to(cr, CX - 22, MouthY - 4);
    cairo_curve_to(cr, CX - 10, MouthY + 16, CX + 10, MouthY + 16, CX + 22, MouthY - 4);
    // Returns along a flatter curve, which gives the lips their thickness: from corners at y 334
    // the lower edge sinks to 349 in the middle, the upper one only to about 338.
    cairo_curve_to(cr, CX + 10, MouthY + 2, CX - 10, MouthY + 2, CX - 22, MouthY - 4);
    cairo_close_path(cr);
    set(cr, g.lips);
    cairo_fill_preserve(cr);
    set(cr, darken(g.lips, 0.4));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Both garments take their side points from torso_hw plus a pixel or two, so they cover the body's
// edge and follow it if the torso table changes. At y 560 the half-width is 69, which puts the
// camisole's left edge at 250.
void underwear(cairo_t* cr) {
    Rgb c = hex(0xFBF4FF);
    // camisole
    std::vector<Pt> top{{CX - 60, 486},
                        {CX - 70, 520},
                        {CX - torso_hw(560) - 1, 560},
                        {CX - torso_hw(640) - 1, 640},
                        {CX - torso_hw(660) - 1, 662}};
    std::vector<Pt> p = mirrored(top, CX);
    smooth_open(cr, p, true, 0.6);
    // The neckline runs from the right side back to the first point on the left and dips between
    // them.
    cairo_curve_to(cr, CX + 40, 470, CX - 40, 470, CX - 60, 486);
    cairo_close_path(cr);
    fill_fabric(cr, Fabric{c, c, Pat::Plain}, 2.5);
    set(cr, darken(c, 0.3));
    cairo_set_line_width(cr, 2.5);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, CX + s * 60, 488);
        cairo_line_to(cr, CX + s * 66, 448);
    }
    cairo_stroke(cr);
    // briefs
    std::vector<Pt> b{{CX - torso_hw(668) - 1, 668},
                      {CX - torso_hw(730) - 2, 730},
                      {leg_outer(760) - 1, 770},
                      {CX - 36, 800},
                      {CX, 804}};
    std::vector<Pt> q;
    for (auto& pt : b) q.push_back(pt);
    // Appends the mirrored points in reverse order and skips the last one, which lies on the
    // centre line and would otherwise appear twice. Five points on the left become nine. Testing
    // before the decrement lets the unsigned index stop after 0.
    for (size_t i = b.size() - 1; i-- > 0;) q.push_back({2 * CX - b[i].x, b[i].y});
    smooth_closed(cr, q, 0.5);
    fill_fabric(cr, Fabric{c, c, Pat::Plain}, 2.5);
    // little bow
    set(cr, hex(0xFF9FC4));
    ellipse(cr, CX - 7, 492, 7, 5);
    ellipse(cr, CX + 7, 492, 7, 5);
    cairo_fill(cr);
}

}  // namespace

void draw_body(cairo_t* cr, const Girl& g) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // outline pass, then fill pass: only the outer silhouette keeps a line
    set(cr, skin_line(g));
    // Every part must be stroked before any is filled. The later fills cover the inner half of
    // each line and the lines that cross a neighbouring part, which leaves 3 of the 6 pixels
    // around the outside.
    each_part(cr, [&](Part) {
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    });
    // ears sit behind the head
    for (int s = -1; s <= 1; s += 2) {
        // Centred 2 pixels inside the head's widest point, so the head fill that follows covers
        // the inner side of each ear.
        ellipse(cr, CX + s * (HeadRX - 2), 282, 16, 24);
        set(cr, skin_line(g));
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        set(cr, g.skin);
        cairo_fill(cr);
    }
    set(cr, g.skin);
    each_part(cr, [&](Part) { cairo_fill(cr); });
    // soft shade under the chin, knees, fingers
    set(cr, darken(g.skin, 0.12), 0.6);
    // The shade starts at 360, above the chin's lowest point at 376, and repainting the head trims
    // it to the chin's shape. What remains is a band on the neck down to about 394.
    cairo_move_to(cr, CX - NeckHW, 360);
    cairo_line_to(cr, CX - NeckHW, 384);
    cairo_curve_to(cr, CX - 10, 398, CX + 10, 398, CX + NeckHW, 384);
    cairo_line_to(cr, CX + NeckHW, 360);
    cairo_close_path(cr);
    cairo_fill(cr);
    set(cr, g.skin);  // the chin sits over the shade
    head_path(cr);
    cairo_fill(cr);
    set(cr, skin_line(g), 0.6);
    cairo_set_line_width(cr, 2.5);
    for (int s = -1; s <= 1; s += 2) {
        // The knee mark is centred between the leg's two edges: 263 and 300 give 281.5 on the
        // left, and its mirror image is 358.5 on the right.
        double kx = s < 0 ? (leg_outer(990) + leg_inner(990)) / 2 : W - (leg_outer(990) + leg_inner(990)) / 2;
        cairo_move_to(cr, kx - 8, 990);
        cairo_curve_to(cr, kx - 4, 996, kx + 4, 996, kx + 8, 990);
        cairo_stroke(cr);
        Pt h = s < 0 ? hand_left() : hand_right();
        // Subtracting 6 * s moves the finger line towards the body on both hands: 163 becomes 169
        // and 477 becomes 471.
        cairo_move_to(cr, h.x - 6 * s, h.y + 6);
        cairo_line_to(cr, h.x - 6 * s, h.y + 20);
        cairo_stroke(cr);
    }
    // collarbones
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, CX + s * 12, 452);
        cairo_curve_to(cr, CX + s * 30, 446, CX + s * 46, 448, CX + s * 58, 452);
    }
    set(cr, skin_line(g), 0.35);
    cairo_stroke(cr);
    underwear(cr);
    // The face has to follow the second head fill, which would paint over it.
    face(cr, g);
}

// Draws only what changes, without the rest of the face, so a frame has to lie over the body
// picture. Any kind other than 1 or 3 is drawn as fully closed.
void draw_blink(cairo_t* cr, const Girl& g, int kind) {
    // kind 1: half closed, 2: closed, 3: wink (one eye shut, the other left as it is)
    for (int s = -1; s <= 1; s += 2) {
        double x = CX + s * EyeDX;
        // The wink shuts only the eye on the viewer's right; nothing is painted over the other.
        if (kind == 3 && s < 0) continue;
        if (kind == 1) {
            eye_patch(cr, g, x, true);
            // lid edge with lashes, half way down the eye
            set(cr, hex(0x2A1A2E));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 5.5);
            cairo_move_to(cr, x - 27, EyeY + 2);
            cairo_curve_to(cr, x - 12, EyeY - 4, x + 12, EyeY - 4, x + 27, EyeY);
            cairo_stroke(cr);
            set(cr, darken(g.skin, 0.2), 0.6);
            cairo_set_line_width(cr, 2.5);
            cairo_move_to(cr, x - 22, EyeY - 14);
            cairo_curve_to(cr, x - 8, EyeY - 22, x + 8, EyeY - 22, x + 22, EyeY - 16);
            cairo_stroke(cr);
        } else {
            eye_patch(cr, g, x, false);
            eye_closed(cr, x, kind == 3);
        }
    }
    if (kind == 3) {  // a little twinkle beside the wink
        set(cr, hex(0xFFD54F));
        star_path(cr, CX + EyeDX + 36, EyeY - 38, 12, 4, 4);
        cairo_fill_preserve(cr);
        set(cr, hex(0xE0A800));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Serves both the hair picture and the cut-out in draw_tshirt, so the gap in the shirt has the
// same shape as the hair.
void draw_own_hair(cairo_t* cr, const Girl& g) { draw_hair(cr, g.hair); }

// Draws the shirt into a group of its own and paints the result in one go. The group matters for
// the hair cut-out: erasing directly on the target would also remove whatever was already there.
void draw_tshirt(cairo_t* cr, const Girl& g, bool cut_hair) {
    cairo_push_group(cr);
    // body of the shirt
    std::vector<Pt> l{{CX - 40, NeckBase + 4}, {CX - 92, 454}};
    std::vector<Pt> right;
    // sleeve (left)
    auto sleeve = [&](bool left) {
        std::vector<Pt> p{{CX - 86, 452},
                          {arm_outer(470) - 12, 470},
                          {arm_outer(560) - 14, 566},
                          {arm_inner(566) + 10, 580},
                          {CX - torso_hw(520) + 2, 520}};
        if (!left)
            for (auto& q : p) q.x = W - q.x;
        smooth_closed(cr, p, 0.5);
        fill_fabric(cr, Fabric{g.shirt, g.shirt, Pat::Plain}, 3);
    };
    // Sleeves go first so that the shirt's body covers their inner ends. At y 520 the sleeve
    // reaches 2 pixels inside the torso's edge while the body extends 8 beyond it, which hides the
    // seam.
    sleeve(true);
    sleeve(false);
    std::vector<Pt> body{{CX - 34, NeckBase + 2},
                         {CX - 90, 456},
                         {CX - torso_hw(520) - 8, 520},
                         {CX - torso_hw(600) - 8, 600},
                         {CX - torso_hw(690) - 8, 700}};
    std::vector<Pt> bp = mirrored(body, CX);
    smooth_open(cr, bp, true, 0.5);
    // Closes the open outline with the neckline, from the right shoulder back to the first point
    // on the left.
    cairo_curve_to(cr, CX + 20, 470, CX - 20, 470, CX - 34, NeckBase + 2);
    cairo_close_path(cr);
    fill_fabric(cr, Fabric{g.shirt, g.shirt, Pat::Plain}, 3);
    // collar rib
    set(cr, lighten(g.shirt, 0.5));
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, CX - 32, NeckBase + 6);
    cairo_curve_to(cr, CX - 18, 474, CX + 18, 474, CX + 32, NeckBase + 6);
    cairo_stroke(cr);
    // a heart on the chest
    heart_path(cr, CX, 560, 64);
    set(cr, {1, 1, 1}, 0.9);
    cairo_fill_preserve(cr);
    set(cr, darken(g.shirt, 0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    star_path(cr, CX + 30, 536, 10, 4, 5);
    set(cr, hex(0xFFD54F));
    cairo_fill(cr);
    if (cut_hair) {
        // her own hair falls over the shirt: leave those pixels to the hair layer beneath
        cairo_surface_t* hs = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        // The new surface starts out transparent and has the canvas size, so hair drawn on it
        // lines up with the shirt when placed at 0, 0.
        cairo_t* hc = cairo_create(hs);
        draw_own_hair(hc, g);
        cairo_destroy(hc);
        // Removes shirt in proportion to the hair's opacity and ignores its colour: where a hair
        // edge is a quarter opaque, three quarters of the shirt remain, so the cut has soft edges.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source_surface(cr, hs, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_surface_destroy(hs);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    (void)l;
    (void)right;
}

// Appends six pictures for each girl, 30 in all. Each entry carries a function that draws it, and
// nothing is drawn here.
void add_girls(std::vector<Picture>& out) {
    const std::string d = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
    // The limit must match the number of entries in girls(), which is indexed without a bounds
    // check.
    for (int i = 0; i < 5; ++i) {
        // The lambdas copy this pointer, so they still work after the loop has moved on; it stays
        // valid because the list is static.
        const Girl* g = &girls()[i];
        std::string n = std::to_string(i + 1);
        out.push_back({d + "pers" + n, W, H, [g](cairo_t* cr) { draw_body(cr, *g); }});
        out.push_back({d + "coafuri/pers" + n + "-coafura0", W, H, [g](cairo_t* cr) { draw_own_hair(cr, *g); }});
        out.push_back({d + "pers" + n + "-clipit1", W, H, [g](cairo_t* cr) { draw_blink(cr, *g, 1); }});
        out.push_back({d + "pers" + n + "-clipit2", W, H, [g](cairo_t* cr) { draw_blink(cr, *g, 2); }});
        out.push_back({d + "pers" + n + "-wink", W, H, [g](cairo_t* cr) { draw_blink(cr, *g, 3); }});
        out.push_back({d + "bluze/pers" + n + "-tshirt", W, H, [g](cairo_t* cr) { draw_tshirt(cr, *g, true); }});
    }
}

}  // namespace art
