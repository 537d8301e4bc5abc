// The wardrobe's shoes, drawn as a pair.
#include <algorithm>
#include <cmath>

#include "garment.hpp"

namespace art::wardrobe {

using namespace fig;

namespace {

// ---------------------------------------------------------------- shoes
struct Shoe {
    int style;  // 0 flat, 1 sneaker, 2 knee boot, 3 ankle boot, 4 strap, 5 sandal, 6 platform, 7 slipper
    Fabric f;
    // What it colours depends on the style: the bow, laces, cuff, strap, sandal sole, or the
    // slipper's inner ears and nose. Style 6 does not read it.
    Rgb trim;
};

// Draws one shoe around the centre of its foot. Most styles are symmetrical about c.x and use d
// only for a detail on the outer side; the boots also follow the shape of the leg.
void one_shoe(cairo_t* cr, const Shoe& s, bool left) {
    Pt c = foot_left();
    if (!left) c.x = W - c.x;
    double d = left ? -1 : 1;  // outward
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The sides start at top + 10 and the upper curve has its control points at top, so the shoe
    // really peaks at top + 2.5.
    auto foot_shape = [&](double rx, double top, double bottom) {
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - rx, top + 10);
        cairo_curve_to(cr, c.x - rx - 4, bottom - 20, c.x - rx + 4, bottom, c.x, bottom);
        cairo_curve_to(cr, c.x + rx - 4, bottom, c.x + rx + 4, bottom - 20, c.x + rx, top + 10);
        cairo_curve_to(cr, c.x + rx * 0.6, top, c.x - rx * 0.6, top, c.x - rx, top + 10);
        cairo_close_path(cr);
    };
    // The centre lies a fifth of h above FootBottom, so the sole reaches 0.8 of h below it. Where
    // the upper should overlap the sole, call this first.
    auto sole = [&](double h, Rgb col) {
        cairo_new_path(cr);
        ellipse(cr, c.x, FootBottom - h * 0.2, 29, h);
        fill_outlined(cr, col, darken(col, 0.4), 2.5);
    };
    switch (s.style) {
        case 0:  // ballet flat with a bow
            foot_shape(27, 1196, FootBottom + 4);
            fill_fabric(cr, s.f, 3);
            ellipse(cr, c.x, 1200, 16, 8);
            set(cr, darken(s.f.base, 0.25));
            cairo_fill(cr);
            for (int k = -1; k <= 1; k += 2) {
                // Each loop leaves the knot at 1204 and returns to it, so the two halves join in
                // the middle.
                cairo_move_to(cr, c.x, 1204);
                cairo_curve_to(cr, c.x + k * 8, 1192, c.x + k * 16, 1196, c.x + k * 15, 1204);
                cairo_curve_to(cr, c.x + k * 16, 1212, c.x + k * 8, 1214, c.x, 1204);
            }
            set(cr, s.trim);
            cairo_fill(cr);
            break;
        case 1:  // sneaker
            sole(12, {1, 1, 1});
            foot_shape(30, 1168, FootBottom + 2);
            fill_fabric(cr, s.f, 3);
            set(cr, s.trim);
            cairo_set_line_width(cr, 4);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, c.x - 12, 1184 + i * 12);
                cairo_line_to(cr, c.x + 12, 1190 + i * 12);
            }
            cairo_stroke(cr);
            // The small patch on the outer side is filled in the trim colour still set for the
            // laces.
            ellipse(cr, c.x + d * 16, 1222, 8, 5);
            cairo_fill(cr);
            break;
        case 2:    // knee boot
        case 3: {  // ankle boot
            double top = s.style == 2 ? 1000 : 1120;
            // mid and half are worked out on the left leg, where the outer x is the smaller one; X
            // then takes the result to the side being drawn.
            auto mid = [&](double y) { return (leg_outer(y) + leg_inner(y)) / 2; };
            // Adds 7 of leather on each side but never goes below 21. A leg 24 wide gives 12 + 7 =
            // 19, which is raised to 21.
            auto half = [&](double y) { return std::max((leg_inner(y) - leg_outer(y)) / 2 + 7, 21.0); };
            auto X = [&](double x) { return side_x(x, left); };
            double ty = top, ay = 1180;
            // The foot itself, a little grown, in the boot's leather first: where the leg leans inward the
            // boot's outline passes inside the heel, which showed beside it (tights' dots or bare skin).
            cairo_new_path(cr);
            ellipse(cr, c.x, c.y, 26, 31);
            fill_fabric(cr, s.f, 3);
            cairo_new_path(cr);
            cairo_move_to(cr, X(mid(ty) - half(ty)), ty);
            // The knee boot covers 180 from top to ankle, so it bends with the leg's width at
            // 1060. The ankle boot covers only 60 and a straight line will do.
            if (s.style == 2)
                cairo_curve_to(cr, X(mid(1060) - half(1060)), 1060, X(mid(ay) - half(ay)), 1110, X(mid(ay) - half(ay)),
                               ay);
            else
                cairo_line_to(cr, X(mid(ay) - half(ay)), ay);
            cairo_curve_to(cr, X(mid(ay) - half(ay) - 8), 1222, X(c.x - 24), FootBottom + 6, c.x, FootBottom + 6);
            cairo_curve_to(cr, X(c.x + 24), FootBottom + 6, X(mid(ay) + half(ay) + 8), 1222, X(mid(ay) + half(ay)), ay);
            if (s.style == 2)
                cairo_curve_to(cr, X(mid(ay) + half(ay)), 1110, X(mid(1060) + half(1060)), 1060, X(mid(ty) + half(ty)),
                               ty);
            else
                cairo_line_to(cr, X(mid(ty) + half(ty)), ty);
            cairo_close_path(cr);
            fill_fabric(cr, s.f, 3);
            // cuff
            rounded_rect(cr, std::min(X(mid(ty) - half(ty)), X(mid(ty) + half(ty))) - 3, ty - 6, 2 * half(ty) + 6, 18,
                         6);
            // Painted after the shaft, the cuff hides its top edge and stands out 3 on each side.
            fill_fabric(cr, plain(s.trim), 2.5);
            sole(6, darken(s.f.base, 0.3));
            break;
        }
        case 4:  // mary jane with strap
            foot_shape(27, 1192, FootBottom + 4);
            fill_fabric(cr, s.f, 3);
            cairo_move_to(cr, c.x - 28, 1194);
            cairo_line_to(cr, c.x + 28, 1188);
            set(cr, s.trim);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
            // d puts the button on the outer side of either shoe, and it stays the same gold
            // whatever the trim.
            ellipse(cr, c.x + d * 18, 1191, 5, 5);
            set(cr, hex(0xF7C948));
            cairo_fill(cr);
            break;
        case 5:  // sandal: sole and straps, the foot shows
            sole(10, s.trim);
            // The straps take the fabric's base colour and the star its accent, so a pattern in
            // s.f would not show on sandals. Each strap sags 6 at its middle.
            for (double y : {1178.0, 1206.0, 1228.0}) {
                cairo_move_to(cr, c.x - 26, y);
                cairo_curve_to(cr, c.x - 10, y + 8, c.x + 10, y + 8, c.x + 26, y);
            }
            set(cr, s.f.base);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
            star_path(cr, c.x, 1210, 10, 4, 5);
            set(cr, s.f.accent);
            cairo_fill(cr);
            break;
        case 6:  // platform pump
            // The thick sole goes down first and reaches 16 below FootBottom. The upper ends 6
            // above FootBottom, so a broad strip of the sole stays visible under it.
            sole(20, darken(s.f.base, 0.15));
            foot_shape(27, 1190, FootBottom - 6);
            fill_fabric(cr, s.f, 3);
            break;
        default: {  // fluffy slipper
            std::vector<Pt> p;
            for (int i = 0; i < 14; ++i) {
                // The points divide the full circle by 14 and stop before repeating the first,
                // since the curve closes itself.
                double a = i * 2 * M_PI / 14;
                p.push_back({c.x + 34 * cos(a), 1206 + 40 * sin(a)});
            }
            cairo_new_path(cr);
            smooth_closed(cr, p);
            fill_fabric(cr, s.f, 3);
            // The ears run from 1132 to 1180 and the body starts at 1166, so they are drawn after
            // it and overlap its top.
            for (int k = -1; k <= 1; k += 2) {  // bunny ears
                ellipse(cr, c.x + k * 12, 1156, 8, 24);
                fill_fabric(cr, s.f, 2.5);
                ellipse(cr, c.x + k * 12, 1158, 4, 16);
                set(cr, s.trim);
                cairo_fill(cr);
            }
            two_eyes(cr, c.x, 1200, 9, 3.5, 4.5);
            ellipse(cr, c.x, 1214, 5, 4);
            set(cr, s.trim);
            cairo_fill(cr);
            break;
        }
    }
}

// Columns are style, fabric and trim. The default row serves 12 and any number without a case.
Shoe shoe(int n) {
    switch (n) {
        case 1: return {0, fab(0xFF9FC4, 0xFFFFFF, Pat::Plain), hex(0xFFFFFF)};
        case 2: return {1, fab(0xFFFFFF, 0xFFFFFF, Pat::Plain), hex(0xFF6F91)};
        case 3: return {2, fab(0xC97B52, 0xE29C72, Pat::Plain), hex(0xF3E0C8)};
        case 4: return {3, fab(0x3A2E48, 0x5A4E68, Pat::Plain), hex(0xFF8FB8)};
        case 5: return {4, fab(0xE53970, 0xFF6F91, Pat::Plain), hex(0xB8204F)};
        case 6: return {5, fab(0xF7C948, 0xFF8FB8, Pat::Plain), hex(0xE3B778)};
        case 7: return {6, fab(0xC9A7F2, 0xFFFFFF, Pat::Plain), hex(0xFFFFFF)};
        case 8: return {2, fab(0xFFE27A, 0xFFFFFF, Pat::Dots, 0.6), hex(0xFFFFFF)};
        case 9: return {6, fab(0xB0B0D0, 0xFFFFFF, Pat::Sequins, 0.6), hex(0xFFFFFF)};
        case 10: return {7, fab(0xFFFFFF, 0xFFFFFF, Pat::Plain), hex(0xFFB3CF)};
        case 11: return {3, fab(0x7FC8F8, 0xFFFFFF, Pat::Stars, 0.5), hex(0xFFFFFF)};
        default: return {1, fab(0xA8E6CF, 0xFFFFFF, Pat::Plain), hex(0xB388FF)};
    }
}

}  // namespace

// Both feet are drawn from the same Shoe, so the pair matches in style and colour.
void shoes_item(cairo_t* cr, int n) {
    Shoe s = shoe(n);
    one_shoe(cr, s, true);
    one_shoe(cr, s, false);
}

}  // namespace art::wardrobe
