// The wardrobe's jewellery: necklaces and crowns.
#include <cmath>

#include "garment.hpp"

namespace art::wardrobe {

using namespace fig;

// ---------------------------------------------------------------- necklaces
void necklace_item(cairo_t* cr, int n) {
    static const uint32_t cols[12] = {0xFFFFFF, 0xF7C948, 0xFF8FB8, 0xF7C948, 0x7FC8F8, 0xFF9FC4,
                                      0xB388FF, 0xD9D9E8, 0xFF6F91, 0xF7C948, 0xA8E6CF, 0xFFB86B};
    // n must be from 1 to 12: it indexes the table before the switch is reached, so the default
    // case does not cover other numbers.
    Rgb c = hex(cols[n - 1]);
    // The remainder gives four lengths, 30, 42, 54 and 66. Necklace 8 gets 30 and necklace 7 gets
    // 66.
    double drop = 30 + (n % 4) * 12;  // how far below the neck the lowest point sits
    auto chain_pts = [&](double t) {  // t in [0,1] along the U
        // The angle falls from pi to 0, so x goes from CX - 40 to CX + 40 while the sine takes y
        // down and back up. At t = 0.5 the point is on the centre line, drop below the ends.
        double a = M_PI * (1 - t);
        return Pt{CX + 40 * cos(a), NeckBase - 6 + drop * sin(a)};
    };
    switch (n) {
        case 1:
        case 7: {  // pearl strands
            // This counts the gaps, so 18 pearls are drawn. With an odd number of gaps none sits
            // on the centre line: pearls 8 and 9 lie on either side of it.
            int beads = 17;
            for (int i = 0; i <= beads; ++i) {
                Pt p = chain_pts(double(i) / beads);
                ellipse(cr, p.x, p.y, 6, 6);
                fill_outlined(cr, c, darken(c, 0.35), 1.5);
                ellipse(cr, p.x - 2, p.y - 2, 2, 2);
                set(cr, {1, 1, 1});
                cairo_fill(cr);
            }
            // The gem hangs 18 below the lowest point of the strand, which for a drop of 66 is
            // NeckBase + 78.
            if (n == 7) gem(cr, CX, NeckBase - 6 + drop + 18, 12, hex(0xB388FF));
            break;
        }
        case 3:
        case 9: {  // ribbon choker with a charm
            // The choker sits at a fixed height and ignores drop. Its ends reach 3 past the neck
            // on each side, and the curve dips from 400 to 407.5 at the middle.
            cairo_move_to(cr, CX - NeckHW - 3, 400);
            cairo_curve_to(cr, CX - 10, 410, CX + 10, 410, CX + NeckHW + 3, 400);
            stroke_two_tone(cr, darken(c, 0.3), 14, c, 10);
            // Only the path differs between the two charms; the fill below serves both.
            if (n == 3) heart_path(cr, CX, 422, 22);
            else
                star_path(cr, CX, 420, 12, 5, 5);
            fill_outlined(cr, hex(n == 3 ? 0xF7C948 : 0xFFFFFF), darken(c, 0.4), 2);
            break;
        }
        case 5: {  // rainbow beads
            int beads = 15;
            for (int i = 0; i <= beads; ++i) {
                Pt p = chain_pts(double(i) / beads);
                ellipse(cr, p.x, p.y, 7, 7);
                // The bead colours come from kRainbow and start again after every sixth bead, so c
                // plays no part here.
                fill_outlined(cr, hex(kRainbow[i % 6]), darken(hex(kRainbow[i % 6]), 0.35), 1.5);
            }
            break;
        }
        case 6:
        case 11: {  // flower garland
            // Nine gaps make ten flowers, five white and five in c, taking turns.
            int k = 9;
            for (int i = 0; i <= k; ++i) {
                Pt p = chain_pts(double(i) / k);
                flower_path(cr, p.x, p.y, 12, 5);
                set(cr, i % 2 ? c : hex(0xFFFFFF));
                cairo_fill(cr);
                flower_centre(cr, p.x, p.y, 3.5);
            }
            break;
        }
        default: {  // chain with a pendant
            std::vector<Pt> chain;
            for (int i = 0; i <= 24; ++i) chain.push_back(chain_pts(i / 24.0));
            cairo_new_path(cr);
            polyline(cr, chain);
            // The dark line is 2 wider than the light one on top, which leaves an edge of 1 on
            // each side.
            stroke_two_tone(cr, darken(c, 0.35), 5, c, 3);
            if (n == 8) {  // double chain
                std::vector<Pt> outer;
                for (int i = 0; i <= 24; ++i) {
                    double a = M_PI * (1 - i / 24.0);
                    // The second chain starts 6 further out and 2 lower and drops 18 more, so at
                    // the centre it hangs 20 below the first.
                    outer.push_back({CX + 46 * cos(a), NeckBase - 4 + (drop + 18) * sin(a)});
                }
                cairo_new_path(cr);
                polyline(cr, outer);
                set(cr, c);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            // A pendant is placed from 12 below the lowest point of the first chain.
            double py = NeckBase - 6 + drop + 12;
            // Each case leaves a path and a colour on cr, and the shared code after the switch
            // fills and outlines it. A new pendant has to do the same or clear the path.
            switch (n) {
                case 2:
                    heart_path(cr, CX, py + 4, 30);
                    set(cr, hex(0xFF6F91));
                    break;
                case 4:
                    star_path(cr, CX, py + 4, 18, 8, 5);
                    set(cr, hex(0xFFE27A));
                    break;
                case 8:
                    // The extra 20 makes up for the longer second chain, so the gem hangs 12 below
                    // that one.
                    gem(cr, CX, py + 20, 11, hex(0x7FC8F8));
                    // gem has already painted itself, so the path is emptied and the shared fill
                    // and outline find nothing to draw.
                    cairo_new_path(cr);
                    set(cr, c, 0);
                    break;
                case 10:  // moon
                    crescent_path(cr, CX, py + 4, 16, CX + 8, py - 2, 13);
                    set(cr, hex(0xFFE27A));
                    break;
                default:
                    gem(cr, CX, py + 8, 12, hex(0xFF8FB8));
                    cairo_new_path(cr);
                    set(cr, c, 0);
                    break;
            }
            // The path is kept because the outline below strokes the same shape.
            cairo_fill_preserve(cr);
            // The fill rule is cairo state that outlives the path, so it is put back to winding
            // here. Doing it before the fill would override whatever rule the pendant's path was
            // built for.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            set(cr, darken(hex(0xF7C948), 0.4));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        }
    }
}

// ---------------------------------------------------------------- crowns
void crown_item(cairo_t* cr, int n) {
    // the band follows the top of the head
    double cy = 134, rx = 96;
    // rx and cy are captured by reference, so a case that changes them reshapes the band for every
    // later call. They must be set before peaks or band is called. The ends of the band sit 22
    // lower than its middle.
    auto band_pt = [&](double t) {  // t -1..1 left to right
        return Pt{CX + rx * t, cy + 22 * t * t};
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    static const uint32_t metal[12] = {0xF7C948, 0xDCDCEB, 0xF7C948, 0xF7C948, 0xFFB3CF, 0xF7C948,
                                       0xF4F4FA, 0xDCDCEB, 0xF7C948, 0xCFE9FF, 0x8CCB8E, 0xDCDCEB};
    // As with the necklaces, n must be from 1 to 12.
    Rgb m = hex(metal[n - 1]);
    Rgb line = darken(m, 0.45);
    auto band = [&](double w) {
        std::vector<Pt> p;
        for (int i = 0; i <= 20; ++i) p.push_back(band_pt(-1 + i / 10.0));
        cairo_new_path(cr);
        polyline(cr, p);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The darker line is 5 wider, so 2.5 of it shows along each side of the metal.
        stroke_two_tone(cr, line, w + 5, m, w);
    };
    // Builds the crown from k steps to each side of the centre; h is the height of the middle and
    // sharp the share of h that the valleys keep. An even k puts a tip in the centre, an odd k a
    // valley.
    auto peaks = [&](int k, double h, double sharp) {  // spiky crown outline
        cairo_new_path(cr);
        Pt a = band_pt(-1);
        cairo_move_to(cr, a.x, a.y + 8);
        for (int i = 0; i <= 2 * k; ++i) {
            double t = -1 + double(i) / k;
            Pt p = band_pt(t);
            // Even points are tips, which shrink to 0.65 of h at the ends; odd points are valleys
            // of equal height. With k = 4, h = 48 and sharp = 0.35 the tips go from 31.2 up to 48
            // and the valleys stay at 16.8.
            double hh = (i % 2 == 0) ? h * (1.0 - 0.35 * std::abs(t)) : h * sharp;
            cairo_line_to(cr, p.x, p.y - hh);
        }
        Pt b = band_pt(1);
        cairo_line_to(cr, b.x, b.y + 8);
        // Walks back from right to left, 8 below the band line, so that the lower edge curves with
        // the head.
        for (int i = 20; i >= 0; --i) {
            Pt p = band_pt(-1 + i / 10.0);
            cairo_line_to(cr, p.x, p.y + 8);
        }
        cairo_close_path(cr);
        fill_fabric(cr, plain(m), 3);
    };
    switch (n) {
        case 1:  // gold tiara
        case 2:  // silver tiara
            rx = 84;
            peaks(4, 48, 0.35);
            gem(cr, CX, cy - 26, 11, hex(n == 1 ? 0xFF6F91 : 0xFF8FB8));
            gem(cr, CX - 42, cy - 12, 7, hex(0x7FC8F8));
            gem(cr, CX + 42, cy - 12, 7, hex(0x7FC8F8));
            break;
        case 3:  // flower crown
        case 11: {
            band(8);
            static const uint32_t fl[5] = {0xFF8FB8, 0xFFFFFF, 0xFFE27A, 0xC9A7F2, 0xFFB86B};
            for (int i = 0; i <= 8; ++i) {
                Pt p = band_pt(-1 + i / 4.0);
                // Even flowers are the large ones, which puts a large one at both ends and in the
                // middle.
                double r = i % 2 ? 15 : 20;
                Rgb c = n == 11 ? hex(i % 2 ? 0xFF6F91 : 0xE0305F) : hex(fl[i % 5]);
                flower_path(cr, p.x, p.y - 4, r, n == 11 ? 7 : 5);
                fill_outlined(cr, c, darken(c, 0.3), 1.5);
                flower_centre(cr, p.x, p.y - 4, r * 0.25);
            }
            break;
        }
        case 4:  // star crown
            band(10);
            for (int i = 0; i < 5; ++i) {
                // Five stars from -0.8 to 0.8, with the third and largest in the centre.
                double t = -0.8 + i * 0.4;
                Pt p = band_pt(t);
                double r = i == 2 ? 30 : 20;
                star_path(cr, p.x, p.y - r * 0.9, r, r * 0.45, 5);
                fill_fabric(cr, plain(hex(0xFFE27A)), 2.5);
            }
            break;
        case 5:  // heart tiara
            // An odd k leaves a valley of height 12 in the centre, where the large heart goes.
            peaks(3, 30, 0.4);
            heart_path(cr, CX, cy - 40, 44);
            fill_fabric(cr, plain(hex(0xFF6F91)), 3);
            heart_path(cr, CX - 50, cy - 18, 24);
            heart_path(cr, CX + 50, cy - 18, 24);
            set(cr, hex(0xFF8FB8));
            cairo_fill(cr);
            break;
        case 6:  // tall princess crown
            // Both values are changed before peaks and band_pt use them, which makes this crown
            // narrower and 8 higher than the others.
            rx = 70;
            cy = 126;
            peaks(3, 70, 0.45);
            for (int i = -1; i <= 1; ++i)
                gem(cr, CX + i * 36, cy - 2 + std::abs(i) * 4, 8, hex(i ? 0x4FC3F7 : 0xE53970));
            for (int i = 0; i <= 6; ++i) {
                Pt p = band_pt(-1 + i / 3.0);
                // Repeats the tip height from peaks(3, 70, ...), since the distance from CX over
                // rx is the same as |t|. Change both together, or the balls leave the tips. At i =
                // 2 it gives about 61.8.
                double hh = (i % 2 == 0) ? 70 * (1.0 - 0.35 * std::abs(p.x - CX) / rx) : 0;
                if (i % 2 == 0) {
                    ellipse(cr, p.x, p.y - hh - 4, 7, 7);
                    fill_outlined(cr, hex(0xFFFFFF), line, 2);
                }
            }
            break;
        case 7: {  // pearl tiara
            band(6);
            for (int i = 0; i <= 12; ++i) {
                double t = -1 + i / 6.0;
                Pt p = band_pt(t);
                // The columns are 36 tall in the middle and 6 at the ends, so three pearls stand
                // 12 apart at the centre and almost on top of each other at the sides.
                double hh = 30 * (1 - t * t) + 6;
                for (int j = 0; j < 3; ++j) {
                    double y = p.y - hh * (j + 1) / 3.0;
                    ellipse(cr, p.x, y, 5, 5);
                    fill_outlined(cr, {1, 1, 1}, hex(0xB8B0C8), 1.5);
                }
            }
            break;
        }
        case 8: {  // butterfly tiara
            band(8);
            for (int s = -1; s <= 1; s += 2) {
                ellipse(cr, CX + s * 24, cy - 30, 24, 20);
                fill_fabric(cr, fab(0xB388FF, 0xE6D9FF, Pat::Gradient), 2.5);
                ellipse(cr, CX + s * 18, cy - 6, 14, 12);
                fill_fabric(cr, fab(0xFF8FB8, 0xFFC2D6, Pat::Gradient), 2.5);
            }
            ellipse(cr, CX, cy - 18, 5, 22);
            set(cr, hex(0x5A3A6E));
            cairo_fill(cr);
            break;
        }
        case 9: {  // rainbow crown
            // A rainbow stays a rainbow in every colourway: its band takes the colour.
            {
                // Lives only until the end of the inner block, so the clouds and the band are
                // drawn after it is gone.
                KeepColours rainbow;
                for (int i = 0; i < 6; ++i) {
                    cairo_new_path(cr);
                    // Each arc is 9 smaller than the last and 9 thick, so the stripes touch
                    // without a gap. As y grows downwards, pi to 2 pi is the upper half.
                    cairo_arc(cr, CX, cy + 10, 64 - i * 9, M_PI, 2 * M_PI);
                    set(cr, hex(kRainbow[i]));
                    cairo_set_line_width(cr, 9);
                    cairo_stroke(cr);
                }
            }
            for (int s = -1; s <= 1; s += 2) {
                for (int k = 0; k < 3; ++k) {
                    // Three overlapping puffs with the middle one 8 higher, painted over the feet
                    // of the arcs.
                    ellipse(cr, CX + s * (64 + k * 10), cy + 12 - (k % 2) * 8, 12, 10);
                }
                set(cr, {1, 1, 1});
                cairo_fill(cr);
            }
            band(6);
            break;
        }
        case 10: {  // ice tiara with snowflakes
            peaks(5, 40, 0.3);
            for (int i = -1; i <= 1; ++i) {
                double x = CX + i * 44, y = cy - 28 + std::abs(i) * 12;
                set(cr, hex(0xFFFFFF));
                cairo_set_line_width(cr, 3.5);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                // Three lines through the centre, 60 degrees apart, make the six arms.
                for (int k = 0; k < 3; ++k) {
                    double a = k * M_PI / 3;
                    cairo_move_to(cr, x - 12 * cos(a), y - 12 * sin(a));
                    cairo_line_to(cr, x + 12 * cos(a), y + 12 * sin(a));
                }
                cairo_stroke(cr);
            }
            break;
        }
        default: {  // moon and stars
            band(7);
            crescent_path(cr, CX, cy - 30, 24, CX + 12, cy - 38, 20);
            set(cr, hex(0xFFE27A));
            cairo_fill_preserve(cr);
            // Reset after the fill for the same reason as for the moon pendant: the rule would
            // stay in force for the stars.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            set(cr, darken(hex(0xFFE27A), 0.45));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            // The four stars are gathered into one path and filled together after the loop.
            for (int s = -1; s <= 1; s += 2) {
                star_path(cr, CX + s * 50, cy - 12, 12, 5, 5);
                star_path(cr, CX + s * 80, cy + 2, 8, 3.5, 5);
            }
            set(cr, hex(0xFFE27A));
            cairo_fill(cr);
            break;
        }
    }
}

}  // namespace art::wardrobe
