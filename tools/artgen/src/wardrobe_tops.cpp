// The wardrobe's tops: blouses, and the dresses (a top over a skirt).
#include <algorithm>
#include <optional>

#include "garment.hpp"

namespace art::wardrobe {

using namespace fig;

namespace {

// ---------------------------------------------------------------- tops
struct Top {
    // Measured as a canvas y, which grows downwards. The body path places side points at 506, 560
    // and 620 before the hem, so a hem belongs below 620 for the outline to run in order.
    double hem;  // bottom edge
    int sleeve;  // 0 none, 1 short, 2 elbow, 3 long
    bool puff;
    int neck;       // 0 scoop, 1 V, 2 wide, 3 sweetheart
    // Extra width added on each side at the hem. The ruffle trim adds the same amount so that it
    // stays as wide as the body.
    double peplum;  // flare at the hem
    Fabric f;
    int trim = 0;  // 0 none, 1 collar, 2 buttons, 3 bow, 4 ruffle hem, 5 belt
    // Also colours the cuffs of elbow and long sleeves, so it matters even when trim is 0.
    Rgb trim_col = hex(0xFFFFFF);
};

// Builds one closed sleeve outline: from the shoulder down the outer arm, across the opening and
// back up the inner arm to the armpit. The points are worked out left of CX, and side_x then
// places them for the requested side. Fills the shape itself, so the caller has no path left to
// handle.
void sleeve(cairo_t* cr, const Top& t, bool left) {
    if (t.sleeve == 0) return;
    double end = t.sleeve == 1 ? 560 : t.sleeve == 2 ? 660 : 806;
    // A puff pushes the upper outer edge out by 16, then narrows the opening by 16 in all: 9.6
    // from the outer edge and 6.4 from the inner.
    double pe = t.puff ? 16 : 0;
    std::vector<Pt> p{{CX - 84, 450}};
    p.push_back({arm_outer(474) - E - pe, 474});
    // A short sleeve ends at 560, so its second outer point sits at 548; the fixed points at 540
    // and 680 only suit the longer sleeves.
    if (t.sleeve == 1) p.push_back({arm_outer(end - 12) - E - pe * 0.8, end - 12});
    else {
        p.push_back({arm_outer(540) - E - pe, 540});
        if (t.sleeve == 3) p.push_back({arm_outer(680) - E, 680});
    }
    p.push_back({arm_outer(end) - E + pe * 0.6, end});
    p.push_back({arm_inner(end) + E - pe * 0.4, end + 8});
    if (t.sleeve == 3) p.push_back({arm_inner(680) + E, 680});
    // The cap keeps the underarm point above the opening: a short sleeve gets 546, while elbow and
    // long sleeves both get 560.
    p.push_back({arm_inner(std::min(end - 14, 560.0)) + E, std::min(end - 14, 560.0)});
    p.push_back({CX - torso_hw(520) + 6, 516});
    // Taken by reference because the points are changed in place before the outline is smoothed.
    for (auto& q : p) q.x = side_x(q.x, left);
    smooth_closed(cr, p, 0.55);
    fill_fabric(cr, t.f, 3);
    if (t.sleeve >= 2) {  // cuff
        double xo = side_x(arm_outer(end) - E + 2, left), xi = side_x(arm_inner(end) + E - 2, left);
        cairo_move_to(cr, xo, end - 10);
        cairo_line_to(cr, xi, end - 4);
        set(cr, t.trim_col, 0.9);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
}

// The body of a top as a path (neck, shoulders, sides, hem).
void top_body_path(cairo_t* cr, const Top& t) {
    // Half the neck opening, measured from CX. Scoop and sweetheart share 40 and differ only in
    // the curve that closes them.
    double nw = t.neck == 2 ? 66 : t.neck == 1 ? 34 : 40;
    // A y position. The V and sweetheart pass through it at the centre, but for scoop and wide
    // necks it is only the height of the control points, so the curve gets three quarters of the
    // way down to it.
    double depth = t.neck == 1 ? 512 : t.neck == 2 ? 462 : t.neck == 3 ? 494 : 488;
    // Left half only, from neck to hem; mirrored() supplies the right half, which continues from
    // the hem back up to the neck.
    std::vector<Pt> l{{CX - nw, NeckBase + 4}, {CX - 92 - 2, 456}};
    for (double y : {506.0, 560.0, 620.0}) l.push_back({CX - torso_hw(y) - E, y});
    // Longer tops get a point part of the way into the flare, so a peplum widens gradually: with
    // 18, it is 7.2 at y 680 and the full 18 at a hem of 720.
    if (t.hem > 660) l.push_back({CX - torso_hw(680) - E - t.peplum * 0.4, 680});
    l.push_back({CX - torso_hw(t.hem) - E - t.peplum, t.hem});
    std::vector<Pt> p = mirrored(l, CX);
    // hem line runs straight across; smooth the sides
    smooth_open(cr, std::vector<Pt>(p.begin(), p.begin() + l.size()), true, 0.6);
    // Smoothing the two sides separately keeps the hem corners sharp. This run ends at the right
    // neck point, where each neckline below starts.
    smooth_open(cr, std::vector<Pt>(p.begin() + l.size(), p.end()), false, 0.6);
    if (t.neck == 1) {
        cairo_line_to(cr, CX, depth);
        cairo_close_path(cr);
    } else if (t.neck == 3) {
        // Two curves with control points above the centre point make the two rounded lobes, which
        // meet in a dip at CX.
        cairo_curve_to(cr, CX + nw, 480, CX + 20, 470, CX, depth);
        cairo_curve_to(cr, CX - 20, 470, CX - nw, 480, CX - nw, NeckBase + 4);
        cairo_close_path(cr);
    } else {
        cairo_curve_to(cr, CX + nw * 0.6, depth, CX - nw * 0.6, depth, CX - nw, NeckBase + 4);
        cairo_close_path(cr);
    }
}

// Paints from back to front: the sleeves go first so the body covers their inner ends, and the
// trim goes last so it lies on the fabric. top_body_path only lays down the path, so the fill must
// follow it directly.
void draw_top(cairo_t* cr, const Top& t) {
    sleeve(cr, t, true);
    sleeve(cr, t, false);
    top_body_path(cr, t);
    fill_fabric(cr, t.f, 3);
    Rgb tc = t.trim_col;
    switch (t.trim) {
        case 1:  // collar
            // The step of 2 visits just -1 and 1, giving mirrored left and right collar halves.
            for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, CX + s * 40, NeckBase + 4);
                cairo_curve_to(cr, CX + s * 52, 470, CX + s * 30, 500, CX + s * 4, 490);
                cairo_curve_to(cr, CX + s * 20, 470, CX + s * 24, 450, CX + s * 24, NeckBase + 2);
                cairo_close_path(cr);
                fill_fabric(cr, plain(tc), 2.5);
            }
            break;
        case 2:  // buttons
            // The count follows the length: a hem of 700 gives five buttons, from 512 to 656, and
            // a dress top ending at 650 gives four. Stopping 20 short keeps them off the hem edge.
            for (double y = 512; y < t.hem - 20; y += 36) {
                ellipse(cr, CX, y, 6, 6);
                fill_outlined(cr, tc, darken(tc, 0.4), 2);
            }
            break;
        case 3: {  // bow at the neckline
            double y = 500;
            bow_loops(cr, CX, y, 20, 22, 38, 14, 36);
            fill_fabric(cr, plain(tc), 2.5);
            ellipse(cr, CX, y, 8, 9);
            fill_fabric(cr, Fabric{lighten(tc, 0.2), tc, Pat::Plain}, 2);
            break;
        }
        case 4: {  // ruffle along the hem
            // Must match the half width of the last side point in top_body_path, or the ruffle
            // will not line up with the hem; it then overhangs by 4 on each side.
            double hw = torso_hw(t.hem) + E + t.peplum;
            cairo_move_to(cr, CX - hw - 4, t.hem - 14);
            scallops(cr, CX - hw - 4, 2 * hw + 8, 9, t.hem);
            cairo_line_to(cr, CX + hw + 4, t.hem - 14);
            cairo_close_path(cr);
            fill_fabric(cr, plain(tc), 2.5);
            break;
        }
        case 5: {  // belt
            double y = 630;
            // Spans 618 to 642, centred on y; the buckle is 28 tall and so stands out 2 above and
            // below.
            cairo_rectangle(cr, CX - torso_hw(y) - E - 2, y - 12, 2 * (torso_hw(y) + E + 2), 24);
            fill_fabric(cr, plain(tc), 2.5);
            buckle(cr, CX - 14, y - 14, 28, 28, 5);
            break;
        }
        default: break;
    }
}

// ---------------------------------------------------------------- tables
Top blouse(int n) {
    // Values follow the field order of Top, so reordering its fields would silently change these
    // rows. Rows that stop at trim 0 keep the white default for trim_col, and a number outside 1
    // to 11 gets the default blouse.
    switch (n) {
        case 1: return {690, 1, true, 0, 0, fab(0xFFC2D6, 0xFFFFFF, Pat::Dots), 3, hex(0xFF6F91)};
        case 2: return {700, 3, false, 1, 0, fab(0xA9D8FF, 0xFFFFFF, Pat::Stripes, 0.8), 2, hex(0xFFFFFF)};
        case 3: return {640, 0, false, 3, 0, fab(0xFFE27A, 0xFFFFFF, Pat::Florals), 0};
        case 4: return {700, 2, false, 0, 0, fab(0xC9A7F2, 0xE6D9FF, Pat::Gradient), 1, hex(0xFFFFFF)};
        case 5: return {680, 1, false, 2, 0, fab(0xA8E6CF, 0xFFFFFF, Pat::HStripes, 0.9), 4, hex(0xFFFFFF)};
        case 6: return {720, 1, true, 0, 18, fab(0xFF8A80, 0xFFD0CA, Pat::Plain), 5, hex(0x8E5BD8)};
        case 7: return {696, 3, true, 0, 0, fab(0xFFFFFF, 0xFF8FB8, Pat::Hearts, 0.8), 3, hex(0xFF6F91)};
        case 8: return {660, 0, false, 1, 0, fab(0xE0A0F0, 0xFFF6FF, Pat::Sequins), 0};
        case 9: return {700, 2, false, 2, 10, fab(0xFFCBA4, 0xFFFFFF, Pat::Checks), 4, hex(0xFFFFFF)};
        case 10: return {690, 3, false, 0, 0, fab(0x7FD1C8, 0xFFFFFF, Pat::Stars, 0.8), 1, hex(0xFFFFFF)};
        case 11: return {700, 1, false, 3, 0, fab(0x4A90D9, 0x7FB8F0, Pat::Denim), 2, hex(0xF7C948)};
        default: return {676, 1, true, 2, 0, fab(0xFFFFFF, 0xFFC2D6, Pat::Lace), 3, hex(0x8FD3F5)};
    }
}

struct Dress {
    Top top;
    Skirt skirt;
};

Dress dress(int n) {
    // A dress is a top over a skirt; the skirt is of the top's fabric unless it has one of its own.
    auto D = [](int sleeve, bool puff, int neck, Fabric f, int trim, uint32_t tc, double hem, double hw, int style,
                std::optional<Fabric> sf = std::nullopt) {
        // The top reaches 650 while the skirt starts at 636, so they overlap by 14 and no gap
        // shows at the waist. Dress tops have no peplum.
        Top t{650, sleeve, puff, neck, 0, f, trim, hex(tc)};
        // One colour, tc, serves both the top's trim and the skirt. Only dresses 5 and 11 pass a
        // skirt fabric of their own.
        Skirt s{636, hem, hw, style, sf.value_or(f), hex(tc)};
        return Dress{t, s};
    };
    // The hem in these rows is the skirt's, not the top's: dress 3 has a skirt down to 1150, yet
    // its top still ends at 650.
    switch (n) {
        case 1: return D(1, true, 0, fab(0xFF9FC4, 0xFFFFFF, Pat::Dots), 3, 0xFFFFFF, 900, 150, 0);
        case 2: return D(0, false, 3, fab(0xB9E4FF, 0xFFFFFF, Pat::Florals), 0, 0xFFFFFF, 1000, 210, 2);
        case 3: return D(0, false, 1, fab(0xC9A7F2, 0xFFE6FF, Pat::Sequins), 0, 0xE6D9FF, 1150, 150, 0);
        case 4: return D(1, false, 2, fab(0xFFE27A, 0xFFFFFF, Pat::HStripes), 0, 0xFF8FB8, 860, 130, 4);
        case 5:
            return D(2, true, 0, fab(0xA8E6CF, 0xFFFFFF, Pat::Plain), 1, 0xFFFFFF, 960, 170, 1,
                     fab(0xA8E6CF, 0xFFFFFF, Pat::Lace));
        case 6: return D(0, false, 3, fab(0xFF6F91, 0xFFC2D6, Pat::Hearts), 0, 0xFFFFFF, 880, 120, 5);
        case 7: return D(0, false, 2, fab(0xFFFFFF, 0xC9A7F2, Pat::Gradient), 0, 0xC9A7F2, 1160, 230, 2);
        case 8: return D(1, true, 0, fab(0xFF8A80, 0xFFFFFF, Pat::Checks), 2, 0xFFFFFF, 900, 160, 0);
        case 9: return D(3, false, 1, fab(0x6FA8F0, 0xCFE4FF, Pat::Stars), 0, 0xFFE27A, 1000, 150, 0);
        case 10: return D(0, false, 0, fab(0xFFCBA4, 0xFF9F7A, Pat::Stripes), 3, 0xFF6F91, 850, 150, 4);
        case 11:
            return D(1, true, 3, fab(0xF0A0D0, 0xFFE0F0, Pat::Sequins, 1.2), 0, 0xFFFFFF, 960, 220, 1,
                     fab(0xF7B6DA, 0xFFFFFF, Pat::Plain));
        default: return D(2, false, 2, fab(0x9BE3BE, 0xFFFFFF, Pat::Florals, 0.8), 3, 0xFFE27A, 1100, 180, 0);
    }
}

}  // namespace

// The skirt goes down first so the top's hem lies over its upper edge, and the ribbon comes last
// to cover the join. Its half width is taken at 636, where the skirt starts, plus 1 so it reaches
// just past the body outline.
void dress_item(cairo_t* cr, int n) {
    Dress d = dress(n);
    draw_skirt(cr, d.skirt, false);
    draw_top(cr, d.top);
    waist_band(cr, torso_hw(636) + E + 1, 626, 20, 6, d.skirt.band);  // waist ribbon
}

// Needs no waist ribbon, since a blouse is a single piece with its own hem.
void blouse_item(cairo_t* cr, int n) { draw_top(cr, blouse(n)); }

}  // namespace art::wardrobe
