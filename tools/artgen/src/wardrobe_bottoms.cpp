// The wardrobe's bottoms: skirts, trousers, shorts and tights.
#include <algorithm>
#include <cmath>

#include "garment.hpp"

namespace art::wardrobe {

using namespace fig;

namespace {

// ---------------------------------------------------------------- skirts
void skirt_path(cairo_t* cr, const Skirt& s, double waist, double hem, double hw_hem) {
    // The half width at a given height is measured from CX, so the left edge is CX minus it and
    // the right edge CX plus it.
    double hw0 = torso_hw(waist) + E;
    // The hip is the wider of two values: the body at 730 plus its margin, or the straight line
    // from waist to hem read off at 730. For a waist of 636 and a hem of 860 that line has covered
    // 94 / 224, about 0.42 of the widening. The hem must differ from the waist, or this divides by
    // zero.
    double hip = std::max(torso_hw(730) + E + 4, hw0 + (hw_hem - hw0) * (730 - waist) / (hem - waist));
    // Style 3 drops the sloping line and follows the body at the hip however wide the hem is.
    if (s.style == 3) hip = torso_hw(730) + E + 2;
    // A short piece would end above 730, so the hip point moves up to halfway: a waist of 636 and
    // a hem of 714 put it at 675. With a hem of 860 the middle is 748 and 730 is used.
    std::vector<Pt> l{{CX - hw0, waist}, {CX - hip, std::min(730.0, (waist + hem) / 2)}};
    // One more point, 10 outside the hem and 30 above it, makes the side swell out and tuck back
    // in.
    if (s.style == 5) l.push_back({CX - hw_hem - 10, hem - 30});
    l.push_back({CX - hw_hem, hem});
    cairo_move_to(cr, l[0].x, l[0].y);
    smooth_open(cr, l, false, 0.6);
    // hem
    int n = s.style == 2 ? 10 : s.style == 4 ? 12 : 1;
    // The control points lie 18 below the hem, and a cubic reaches three quarters of that at its
    // middle, so a plain hem sags by 13.5.
    if (n == 1) {
        cairo_curve_to(cr, CX - hw_hem * 0.5, hem + 18, CX + hw_hem * 0.5, hem + 18, CX + hw_hem, hem);
    } else {
        for (int i = 0; i < n; ++i) {
            // Each end uses the same formula as the next start, so the scallops meet. With a half
            // width of 150 and 12 scallops, each is 25 wide.
            double x0 = CX - hw_hem + 2 * hw_hem * i / n, x1 = CX - hw_hem + 2 * hw_hem * (i + 1) / n;
            double dip = s.style == 2 ? 22 : 8;
            // The control points sit straight below the ends, which gives a sharp notch between
            // scallops. The sine shifts the first one by up to 6, so the folds look uneven yet
            // come out the same on each run.
            cairo_curve_to(cr, x0, hem + dip + 6 * std::sin(i * 1.7), x1, hem + dip, x1, hem);
        }
    }
    std::vector<Pt> r;
    // The left side is mirrored and walked backwards, so it starts where the hem ended and climbs
    // to the waist. Testing before the decrement lets the unsigned index reach 0 and stop.
    for (size_t i = l.size(); i-- > 0;) r.push_back({2 * CX - l[i].x, l[i].y});
    smooth_open(cr, r, false, 0.6);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------- trousers and shorts
struct Legs {
    double hem;    // bottom of the legs
    double flare;  // extra width at the hem
    // Room between leg and cloth: the waist and the outer side get all of it, the inner side 0.7
    // of it.
    double ease;
    Fabric f;
    int trim;  // 0 none, 1 cuffs, 2 side stripe, 3 belt, 4 ruffle hem, 5 bows
    Rgb trim_col = hex(0xFFFFFF);
    // The tables fill this struct by position, so a new field belongs at the end, with a default.
    // Rows that stop early get this waist and white trim.
    double waist = 634;
};

// Leaves one closed outline on cr for the caller to fill: down the left outer side, up the inner
// side to the crotch, then the same points mirrored for the right leg. With with_feet the outline
// goes round each foot instead of cutting straight across the hem.
void legs_path(cairo_t* cr, const Legs& g, bool with_feet = false) {
    double e = g.ease;
    double hw0 = torso_hw(g.waist) + e;
    auto outer = [&](double y) {
        // t runs from 0 at 900 to 1 at the hem, and squaring it keeps the flare low down: halfway,
        // only a quarter of it applies. The floor of 1 keeps the divisor positive for hems at or
        // above 900, where t is 0 all the way down.
        double t = std::clamp((y - 900) / std::max(1.0, g.hem - 900), 0.0, 1.0);
        return leg_outer(y) - e - g.flare * t * t;
    };
    auto inner = [&](double y) {
        double t = std::clamp((y - 900) / std::max(1.0, g.hem - 900), 0.0, 1.0);
        // The flare pushes the inner edge outward too, by 0.4 of its size, which keeps the legs
        // apart. A flare of 70 moves the outer edge by 70 and the inner by 28, so the leg gets 42
        // wider at the hem.
        return leg_inner(y) + e * 0.7 - g.flare * 0.4 * t * t;
    };
    std::vector<Pt> l{{CX - hw0, g.waist}, {CX - torso_hw(700) - e, 700}, {outer(HipY) - 2, HipY}};
    // Heights within 10 of the hem or below it are skipped, so the side never doubles back past
    // the hem point. A hem of 840 keeps 820, a hem of 830 keeps none of them. The inner side below
    // uses the same heights in reverse.
    for (double y : {820.0, 900.0, 990.0, 1060.0, 1150.0})
        if (y < g.hem - 10) l.push_back({outer(y), y});
    l.push_back({outer(g.hem), g.hem});
    std::vector<Pt> in;
    // The inner corner hangs 4 lower than the outer one, but with feet it must be level with the
    // hem, where the foot curve ends.
    in.push_back({inner(g.hem), g.hem + (with_feet ? 0 : 4)});
    for (double y : {1150.0, 1060.0, 990.0, 900.0, 820.0})
        if (y < g.hem - 10) in.push_back({inner(y), y});
    // The mirrored point lies 2 to the right of the centre, so the legs are 4 apart at the crotch.
    in.push_back({CX - 2, CrotchY + (g.hem < 900 ? 4 : 8)});
    cairo_move_to(cr, l[0].x, l[0].y);
    smooth_open(cr, l, false, 0.5);
    if (with_feet) {
        Pt f = foot_left();
        cairo_curve_to(cr, f.x - 30, f.y + 10, f.x - 20, FootBottom + 6, f.x, FootBottom + 4);
        cairo_curve_to(cr, f.x + 20, FootBottom + 6, f.x + 28, f.y, inner(g.hem), g.hem);
    } else {
        cairo_line_to(cr, in[0].x, in[0].y);
    }
    smooth_open(cr, in, false, 0.5);
    std::vector<Pt> rin, rl;
    for (size_t i = in.size(); i-- > 0;) rin.push_back({2 * CX - in[i].x, in[i].y});
    smooth_open(cr, rin, false, 0.5);
    if (with_feet) {
        // The foot is mirrored with W - x but the leg with 2 * CX - x, so the two sides match only
        // while W equals 2 * CX. The control points are those of the left foot in reverse order.
        Pt f{W - foot_left().x, foot_left().y};
        cairo_curve_to(cr, f.x - 28, f.y, f.x - 20, FootBottom + 6, f.x, FootBottom + 4);
        cairo_curve_to(cr, f.x + 20, FootBottom + 6, f.x + 30, f.y + 10, 2 * CX - l.back().x, l.back().y);
    } else {
        cairo_line_to(cr, 2 * CX - l.back().x, l.back().y);
    }
    for (size_t i = l.size(); i-- > 0;) rl.push_back({2 * CX - l[i].x, l[i].y});
    smooth_open(cr, rl, false, 0.5);
    cairo_close_path(cr);
}

// Paints the cloth first, then the trim over it, and last the waistband seam and the fly.
void draw_legs(cairo_t* cr, const Legs& g) {
    legs_path(cr, g);
    fill_fabric(cr, g.f, 3);
    Rgb tc = g.trim_col;
    // The edges repeat outer() and inner() of legs_path with the flare at its full size, plus 2 on
    // each side to cover the cloth's edge. Change these formulas together.
    auto hem_band = [&](double h, Rgb c) {
        for (int s = 0; s < 2; ++s) {
            double xo = side_x(leg_outer(g.hem) - g.ease - g.flare - 2, s == 0);
            double xi = side_x(leg_inner(g.hem) + g.ease * 0.7 - g.flare * 0.4 + 2, s == 0);
            cairo_move_to(cr, xo, g.hem - h);
            cairo_line_to(cr, xi, g.hem - h);
            cairo_line_to(cr, xi, g.hem + 3);
            cairo_line_to(cr, xo, g.hem + 3);
            cairo_close_path(cr);
            fill_fabric(cr, plain(c), 2.5);
        }
    };
    switch (g.trim) {
        case 1: hem_band(26, tc); break;
        case 2:
            for (int s = 0; s < 2; ++s) {
                std::vector<Pt> stripe;
                // Above HipY the stripe keeps the x of the hip, as the leg's edge is only read
                // from there down. It advances by 20 and so may stop short: for a hem of 1170 the
                // last point is at 1160.
                for (double y = 700; y <= g.hem; y += 20)
                    stripe.push_back({side_x(leg_outer(std::max(y, HipY)) - g.ease + 10, s == 0), y});
                cairo_new_path(cr);
                polyline(cr, stripe);
                set(cr, tc);
                cairo_set_line_width(cr, 9);
                cairo_stroke(cr);
            }
            break;
        case 3: {
            waist_band(cr, torso_hw(g.waist) + g.ease + 1, g.waist - 8, 22, 4, tc);
            buckle(cr, CX - 13, g.waist - 11, 26, 28, 4);
            break;
        }
        case 4: {
            for (int s = 0; s < 2; ++s) {
                double xo = leg_outer(g.hem) - g.ease - g.flare - 8, xi = leg_inner(g.hem) + g.ease + 4;
                // Both edges are mirrored inside the call, before the swap happens. The min and
                // max below put them in left to right order for either leg.
                if (s) std::swap(xo = W - xo, xi = W - xi);
                double a = std::min(xo, xi), b = std::max(xo, xi);
                cairo_move_to(cr, a, g.hem - 8);
                scallops(cr, a, b - a, 4, g.hem);
                cairo_line_to(cr, b, g.hem - 16);
                cairo_line_to(cr, a, g.hem - 16);
                cairo_close_path(cr);
                fill_fabric(cr, Fabric{tc, tc, Pat::Lace, 0.7}, 2.5);
            }
            break;
        }
        case 5:
            for (int s = -1; s <= 1; s += 2) {
                // The right bow is the left one mirrored: W minus (leg_outer - ease + 8).
                double x = s < 0 ? leg_outer(g.hem) - g.ease + 8 : W - leg_outer(g.hem) + g.ease - 8;
                bow_loops(cr, x, g.hem - 14, 12, 14, 22, 8, 20);
                fill_fabric(cr, plain(tc), 2);
            }
            break;
        default: break;
    }
    // waistband seam and fly
    set(cr, darken(g.f.base, 0.35), 0.6);
    cairo_set_line_width(cr, 2.5);
    double hw0 = torso_hw(g.waist + 16) + g.ease;
    cairo_move_to(cr, CX - hw0, g.waist + 16);
    cairo_line_to(cr, CX + hw0, g.waist + 16);
    cairo_move_to(cr, CX + 6, g.waist + 16);
    // The fly starts on the seam but ends at a fixed 752. That fits the default waist of 634,
    // which puts the seam at 650; a very different waist would need new heights here.
    cairo_curve_to(cr, CX + 8, 720, CX + 6, 740, CX - 2, 752);
    cairo_stroke(cr);
}

// ---------------------------------------------------------------- tights
void draw_tights(cairo_t* cr, const Fabric& f) {
    // Tights skip draw_legs, so they get no seam, fly or trim; the 0 and the white only fill the
    // places before the higher waist.
    Legs g{AnkleY + 14, 0, 1.5, f, 0, hex(0xFFFFFF), 664};
    legs_path(cr, g, true);
    fill_fabric(cr, f, 2.5);
    // a soft sheen down each leg
    for (int s = 0; s < 2; ++s) {
        std::vector<Pt> sheen;
        // Eight points from 800 to 1150, 12 inside the outer edge, so the shine follows the leg.
        for (double y = 800; y <= 1150; y += 50) sheen.push_back({side_x(leg_outer(y) + 12, s == 0), y});
        cairo_new_path(cr);
        polyline(cr, sheen);
        set(cr, {1, 1, 1}, 0.22);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------- tables
Skirt skirt(int n) {
    // Columns are waist, hem, half width at the hem, style, fabric and band colour. The default
    // row serves 12 and any number without a case.
    switch (n) {
        case 1: return {636, 860, 150, 0, fab(0xFF9FC4, 0xFFFFFF, Pat::Dots)};
        case 2: return {636, 900, 190, 2, fab(0xFFC2E0, 0xFFFFFF, Pat::Plain), hex(0xFF8FB8)};
        case 3: return {636, 880, 150, 4, fab(0x4A90D9, 0x7FB8F0, Pat::Checks)};
        case 4: return {636, 940, 110, 3, fab(0x3A3A5A, 0x5A5A7A, Pat::Plain), hex(0xFF6F91)};
        case 5: return {636, 960, 180, 1, fab(0xFFE27A, 0xFFFFFF, Pat::Florals)};
        case 6: return {636, 840, 140, 0, fab(0xC9A7F2, 0xFFFFFF, Pat::Stars)};
        case 7: return {636, 1120, 180, 0, fab(0xA8E6CF, 0xE0FFF0, Pat::Gradient), hex(0xFFFFFF)};
        case 8: return {636, 850, 160, 4, fab(0xFF8A80, 0xFFFFFF, Pat::Stripes, 0.7)};
        case 9: return {636, 880, 170, 5, fab(0xE0A0F0, 0xFFF6FF, Pat::Sequins)};
        case 10: return {636, 900, 200, 2, fab(0xB9E4FF, 0xFFFFFF, Pat::Plain), hex(0x8FD3F5)};
        case 11: return {636, 920, 140, 0, fab(0x7A5BBE, 0xB39DDB, Pat::Denim), hex(0xF7C948)};
        default: return {636, 870, 160, 1, fab(0xFFCBA4, 0xFF8FB8, Pat::Hearts)};
    }
}

// Columns are hem, flare, ease, fabric, trim and trim colour. Rows with trim 0 leave the colour
// out, since nothing reads it.
Legs trousers(int n) {
    switch (n) {
        case 1: return {1180, 0, 9, fab(0x4A90D9, 0x7FB8F0, Pat::Denim), 0};
        case 2: return {1180, 40, 8, fab(0xFFC2D6, 0xFFFFFF, Pat::Plain), 3, hex(0xFFFFFF)};
        case 3: return {1170, 0, 5, fab(0x2E2E48, 0x4A4A6A, Pat::Plain), 2, hex(0xFF8FB8)};
        case 4: return {1186, 70, 14, fab(0xFFE27A, 0xFFFFFF, Pat::HStripes, 1.2), 0};
        case 5: return {1150, 0, 14, fab(0xC9A7F2, 0xFFFFFF, Pat::Plain), 1, hex(0xFFFFFF)};
        case 6: return {1100, 0, 9, fab(0xFF8A80, 0xFFFFFF, Pat::Checks), 5, hex(0xFFFFFF)};
        case 7: return {1180, 30, 8, fab(0x7FC8F8, 0xFFFFFF, Pat::Stars), 3, hex(0xFF8FB8)};
        case 8: return {1186, 80, 16, fab(0xA8E6CF, 0xFFFFFF, Pat::Florals), 0};
        case 9: return {1150, 0, 14, fab(0xB0B0C8, 0xD0D0E0, Pat::Plain), 1, hex(0xFF8FB8)};
        case 10: return {1180, 20, 9, fab(0xE0A0F0, 0xFFF6FF, Pat::Sequins), 0};
        case 11: return {1180, 0, 7, fab(0x3F6FB0, 0x6F9FE0, Pat::Denim), 4, hex(0xFFFFFF)};
        default: return {1170, 0, 9, fab(0xFFFFFF, 0xFF8FB8, Pat::Stripes, 0.6), 2, hex(0xFF6F91)};
    }
}

// Same columns as trousers().
Legs shorts(int n) {
    switch (n) {
        case 1: return {840, 0, 10, fab(0x4A90D9, 0x7FB8F0, Pat::Denim), 1, hex(0x7FB8F0)};
        case 2: return {830, 10, 10, fab(0xFFC2D6, 0xFFFFFF, Pat::Dots), 4, hex(0xFFFFFF)};
        case 3: return {860, 0, 12, fab(0xA8E6CF, 0xFFFFFF, Pat::Plain), 2, hex(0xFFFFFF)};
        case 4: return {830, 6, 10, fab(0xFFE27A, 0xFFFFFF, Pat::Florals), 3, hex(0xFF8FB8)};
        case 5: return {850, 0, 10, fab(0xC9A7F2, 0xE6D9FF, Pat::Checks), 5, hex(0xFF6F91)};
        case 6: return {840, 12, 12, fab(0xFF8A80, 0xFFFFFF, Pat::HStripes), 1, hex(0xFFFFFF)};
        case 7: return {830, 0, 9, fab(0xE0A0F0, 0xFFF6FF, Pat::Sequins), 0};
        case 8: return {870, 6, 12, fab(0x7FC8F8, 0xFFFFFF, Pat::Stars), 3, hex(0xFFFFFF)};
        case 9: return {830, 0, 10, fab(0x2E2E48, 0x4A4A6A, Pat::Plain), 4, hex(0xFF8FB8)};
        case 10: return {850, 8, 10, fab(0xFFCBA4, 0xFF9F7A, Pat::Stripes, 0.7), 1, hex(0xFFFFFF)};
        case 11: return {840, 0, 10, fab(0xFFFFFF, 0xFF8FB8, Pat::Hearts), 5, hex(0xFF8FB8)};
        default: return {850, 10, 12, fab(0x9BE3BE, 0xFFFFFF, Pat::Gradient), 2, hex(0xFFFFFF)};
    }
}

Fabric tights(int n) {
    switch (n) {
        case 1: return fab(0xFFFFFF, 0xFFFFFF, Pat::Plain);
        case 2: return fab(0xFF9FC4, 0xFFFFFF, Pat::HStripes, 0.8);
        case 3: return fab(0x3A2E48, 0x5A4E68, Pat::Plain);
        case 4: return fab(0xC9A7F2, 0xFFFFFF, Pat::Dots, 0.6);
        case 5: return fab(0xFFE6F0, 0xFF6F91, Pat::Hearts, 0.6);
        case 6: return fab(0x7FC8F8, 0xFFFFFF, Pat::Stars, 0.6);
        case 7: return fab(0xF4D9C6, 0x3A2E48, Pat::Lace, 0.6);
        case 8: return fab(0xA8E6CF, 0xFFFFFF, Pat::HStripes, 0.6);
        case 9: return fab(0xFFB3CF, 0xB388FF, Pat::Gradient);
        case 10: return fab(0x8E5BD8, 0xE6D9FF, Pat::Sequins, 0.7);
        case 11: return fab(0xFFE27A, 0xFF8A80, Pat::Checks, 0.6);
        default: return fab(0xFFFFFF, 0xFF8FB8, Pat::Florals, 0.6);
    }
}

}  // namespace

void draw_skirt(cairo_t* cr, const Skirt& s, bool band) {
    if (s.style == 1) {  // three tiers, back to front
        // The longest tier goes down first so that the shorter ones lie over it. A skirt from 636
        // to 960 gets hems at 960, 852 and 744, drawn in that order.
        for (int i = 2; i >= 0; --i) {
            double hem = s.waist + (s.hem - s.waist) * (i + 1) / 3.0;
            double hw = torso_hw(s.waist) + E + (s.hw - torso_hw(s.waist) - E) * (i + 1) / 3.0;
            Skirt t = s;
            // The copy borrows style 2 for its ruffled hem only; the tulle layer belongs to the
            // other branch and is not drawn for tiers.
            t.style = 2;
            skirt_path(cr, t, s.waist, hem, hw);
            Fabric f = s.f;
            if (i == 1) f.base = lighten(f.base, 0.25);
            fill_fabric(cr, f, 3);
        }
    } else {
        skirt_path(cr, s, s.waist, s.hem, s.hw);
        fill_fabric(cr, s.f, 3);
        if (s.style == 4) {  // pleat lines
            set(cr, darken(s.f.base, 0.3), 0.5);
            cairo_set_line_width(cr, 2.5);
            for (int i = -5; i <= 5; ++i) {
                // Dividing by 6 while i stops at 5 keeps the pleats off the side edges. At a half
                // width of 150 they land 25 apart, right on the notches between the 12 scallops of
                // the hem.
                cairo_move_to(cr, CX + i * (torso_hw(s.waist) + E) / 6, s.waist + 8);
                cairo_line_to(cr, CX + i * s.hw / 6, s.hem + 4);
            }
            cairo_stroke(cr);
        }
        if (s.style == 2) {  // tulle layer
            Skirt t = s;
            // Stopping 26 short of the hem and 18 inside it leaves a rim of the base colour
            // showing below the paler layer.
            skirt_path(cr, t, s.waist, s.hem - 26, s.hw - 18);
            set(cr, {1, 1, 1}, 0.25);
            cairo_fill(cr);
        }
    }
    // Drawn last, so it covers the top edge of the cloth.
    if (band) waist_band(cr, torso_hw(s.waist) + E + 1, s.waist - 10, 22, 6, s.band);
}

void skirt_item(cairo_t* cr, int n) { draw_skirt(cr, skirt(n)); }
void trousers_item(cairo_t* cr, int n) { draw_legs(cr, trousers(n)); }
void shorts_item(cairo_t* cr, int n) { draw_legs(cr, shorts(n)); }
void tights_item(cairo_t* cr, int n) { draw_tights(cr, tights(n)); }

}  // namespace art::wardrobe
