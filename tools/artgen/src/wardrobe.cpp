// The wardrobe: twelve items in each of the eleven categories, drawn on the shared girl canvas,
// and their item-strip thumbnails.
#include <algorithm>
#include <cmath>

#include "figure.hpp"
#include "hair.hpp"

namespace art {

using namespace fig;

namespace {

constexpr double E = 8;  // ease: how far clothes stand off the body

Fabric fab(uint32_t base, uint32_t accent, Pat p, double scale = 1.0) { return Fabric{hex(base), hex(accent), p, scale}; }

// ---------------------------------------------------------------- tops
struct Top {
    double hem;        // bottom edge
    int sleeve;        // 0 none, 1 short, 2 elbow, 3 long
    bool puff;
    int neck;          // 0 scoop, 1 V, 2 wide, 3 sweetheart
    double peplum;     // flare at the hem
    Fabric f;
    int trim = 0;      // 0 none, 1 collar, 2 buttons, 3 bow, 4 ruffle hem, 5 belt
    Rgb trim_col = hex(0xFFFFFF);
};

void sleeve(cairo_t* cr, const Top& t, bool left) {
    if (t.sleeve == 0) return;
    double end = t.sleeve == 1 ? 560 : t.sleeve == 2 ? 660 : 806;
    double pe = t.puff ? 16 : 0;
    std::vector<Pt> p{{CX - 84, 450}};
    p.push_back({arm_outer(474) - E - pe, 474});
    if (t.sleeve == 1)
        p.push_back({arm_outer(end - 12) - E - pe * 0.8, end - 12});
    else {
        p.push_back({arm_outer(540) - E - pe, 540});
        if (t.sleeve == 3) p.push_back({arm_outer(680) - E, 680});
    }
    p.push_back({arm_outer(end) - E + pe * 0.6, end});
    p.push_back({arm_inner(end) + E - pe * 0.4, end + 8});
    if (t.sleeve == 3) p.push_back({arm_inner(680) + E, 680});
    p.push_back({arm_inner(std::min(end - 14, 560.0)) + E, std::min(end - 14, 560.0)});
    p.push_back({CX - torso_hw(520) + 6, 516});
    if (!left)
        for (auto& q : p) q.x = W - q.x;
    smooth_closed(cr, p, 0.55);
    fill_fabric(cr, t.f, 3);
    if (t.sleeve >= 2) {  // cuff
        double xo = arm_outer(end) - E + 2, xi = arm_inner(end) + E - 2;
        if (!left) {
            xo = W - xo;
            xi = W - xi;
        }
        cairo_move_to(cr, xo, end - 10);
        cairo_line_to(cr, xi, end - 4);
        set(cr, t.trim_col, 0.9);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
}

// The body of a top as a path (neck, shoulders, sides, hem).
void top_body_path(cairo_t* cr, const Top& t) {
    double nw = t.neck == 2 ? 66 : t.neck == 1 ? 34 : 40;
    double depth = t.neck == 1 ? 512 : t.neck == 2 ? 462 : t.neck == 3 ? 494 : 488;
    std::vector<Pt> l{{CX - nw, NeckBase + 4}, {CX - 92 - 2, 456}};
    for (double y : {506.0, 560.0, 620.0}) l.push_back({CX - torso_hw(y) - E, y});
    if (t.hem > 660) l.push_back({CX - torso_hw(680) - E - t.peplum * 0.4, 680});
    l.push_back({CX - torso_hw(t.hem) - E - t.peplum, t.hem});
    std::vector<Pt> p = mirrored(l, CX);
    // hem line runs straight across; smooth the sides
    smooth_open(cr, std::vector<Pt>(p.begin(), p.begin() + l.size()), true, 0.6);
    smooth_open(cr, std::vector<Pt>(p.begin() + l.size(), p.end()), false, 0.6);
    if (t.neck == 1) {
        cairo_line_to(cr, CX, depth);
        cairo_close_path(cr);
    } else if (t.neck == 3) {
        cairo_curve_to(cr, CX + nw, 480, CX + 20, 470, CX, depth);
        cairo_curve_to(cr, CX - 20, 470, CX - nw, 480, CX - nw, NeckBase + 4);
        cairo_close_path(cr);
    } else {
        cairo_curve_to(cr, CX + nw * 0.6, depth, CX - nw * 0.6, depth, CX - nw, NeckBase + 4);
        cairo_close_path(cr);
    }
}

void draw_top(cairo_t* cr, const Top& t) {
    sleeve(cr, t, true);
    sleeve(cr, t, false);
    top_body_path(cr, t);
    fill_fabric(cr, t.f, 3);
    Rgb tc = t.trim_col;
    switch (t.trim) {
        case 1:  // collar
            for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, CX + s * 40, NeckBase + 4);
                cairo_curve_to(cr, CX + s * 52, 470, CX + s * 30, 500, CX + s * 4, 490);
                cairo_curve_to(cr, CX + s * 20, 470, CX + s * 24, 450, CX + s * 24, NeckBase + 2);
                cairo_close_path(cr);
                fill_fabric(cr, Fabric{tc, tc, Pat::Plain}, 2.5);
            }
            break;
        case 2:  // buttons
            for (double y = 512; y < t.hem - 20; y += 36) {
                ellipse(cr, CX, y, 6, 6);
                set(cr, tc);
                cairo_fill_preserve(cr);
                set(cr, darken(tc, 0.4));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            break;
        case 3: {  // bow at the neckline
            double y = 500;
            for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, CX, y);
                cairo_curve_to(cr, CX + s * 20, y - 22, CX + s * 38, y - 14, CX + s * 36, y);
                cairo_curve_to(cr, CX + s * 38, y + 14, CX + s * 20, y + 22, CX, y);
                cairo_close_path(cr);
            }
            fill_fabric(cr, Fabric{tc, tc, Pat::Plain}, 2.5);
            ellipse(cr, CX, y, 8, 9);
            fill_fabric(cr, Fabric{lighten(tc, 0.2), tc, Pat::Plain}, 2);
            break;
        }
        case 4: {  // ruffle along the hem
            double hw = torso_hw(t.hem) + E + t.peplum;
            std::vector<Pt> p;
            int n = 9;
            cairo_move_to(cr, CX - hw - 4, t.hem - 14);
            for (int i = 0; i < n; ++i) {
                double x0 = CX - hw - 4 + (2 * hw + 8) * i / n, x1 = CX - hw - 4 + (2 * hw + 8) * (i + 1) / n;
                cairo_curve_to(cr, x0, t.hem + 18, x1, t.hem + 18, x1, t.hem - 2);
            }
            cairo_line_to(cr, CX + hw + 4, t.hem - 14);
            cairo_close_path(cr);
            fill_fabric(cr, Fabric{tc, tc, Pat::Plain}, 2.5);
            break;
        }
        case 5: {  // belt
            double y = 630;
            cairo_rectangle(cr, CX - torso_hw(y) - E - 2, y - 12, 2 * (torso_hw(y) + E + 2), 24);
            fill_fabric(cr, Fabric{tc, tc, Pat::Plain}, 2.5);
            rounded_rect(cr, CX - 14, y - 14, 28, 28, 5);
            set(cr, hex(0xF7C948));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------- skirts
struct Skirt {
    double waist = 636;
    double hem;
    double hw;      // half-width at the hem
    int style;      // 0 A-line, 1 tiered, 2 tutu (scalloped), 3 pencil, 4 pleated, 5 bubble
    Fabric f;
    Rgb band = hex(0xFFFFFF);
};

void skirt_path(cairo_t* cr, const Skirt& s, double waist, double hem, double hw_hem) {
    double hw0 = torso_hw(waist) + E;
    double hip = std::max(torso_hw(730) + E + 4, hw0 + (hw_hem - hw0) * (730 - waist) / (hem - waist));
    if (s.style == 3) hip = torso_hw(730) + E + 2;
    std::vector<Pt> l{{CX - hw0, waist}, {CX - hip, std::min(730.0, (waist + hem) / 2)}};
    if (s.style == 5) l.push_back({CX - hw_hem - 10, hem - 30});
    l.push_back({CX - hw_hem, hem});
    cairo_move_to(cr, l[0].x, l[0].y);
    smooth_open(cr, l, false, 0.6);
    // hem
    int n = s.style == 2 ? 10 : s.style == 4 ? 12 : 1;
    if (n == 1) {
        cairo_curve_to(cr, CX - hw_hem * 0.5, hem + 18, CX + hw_hem * 0.5, hem + 18, CX + hw_hem, hem);
    } else {
        for (int i = 0; i < n; ++i) {
            double x0 = CX - hw_hem + 2 * hw_hem * i / n, x1 = CX - hw_hem + 2 * hw_hem * (i + 1) / n;
            double dip = s.style == 2 ? 22 : 8;
            cairo_curve_to(cr, x0, hem + dip + 6 * std::sin(i * 1.7), x1, hem + dip, x1, hem);
        }
    }
    std::vector<Pt> r;
    for (size_t i = l.size(); i-- > 0;) r.push_back({2 * CX - l[i].x, l[i].y});
    smooth_open(cr, r, false, 0.6);
    cairo_close_path(cr);
}

void draw_skirt(cairo_t* cr, const Skirt& s, bool band = true) {
    if (s.style == 1) {  // three tiers, back to front
        for (int i = 2; i >= 0; --i) {
            double hem = s.waist + (s.hem - s.waist) * (i + 1) / 3.0;
            double hw = torso_hw(s.waist) + E + (s.hw - torso_hw(s.waist) - E) * (i + 1) / 3.0;
            Skirt t = s;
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
                cairo_move_to(cr, CX + i * (torso_hw(s.waist) + E) / 6, s.waist + 8);
                cairo_line_to(cr, CX + i * s.hw / 6, s.hem + 4);
            }
            cairo_stroke(cr);
        }
        if (s.style == 2) {  // tulle layer
            Skirt t = s;
            skirt_path(cr, t, s.waist, s.hem - 26, s.hw - 18);
            set(cr, {1, 1, 1}, 0.25);
            cairo_fill(cr);
        }
    }
    if (band) {
        double hw0 = torso_hw(s.waist) + E + 1;
        rounded_rect(cr, CX - hw0, s.waist - 10, 2 * hw0, 22, 6);
        fill_fabric(cr, Fabric{s.band, s.band, Pat::Plain}, 2.5);
    }
}

// ---------------------------------------------------------------- trousers and shorts
struct Legs {
    double hem;       // bottom of the legs
    double flare;     // extra width at the hem
    double ease;
    Fabric f;
    int trim;         // 0 none, 1 cuffs, 2 side stripe, 3 belt, 4 ruffle hem, 5 bows
    Rgb trim_col = hex(0xFFFFFF);
    double waist = 634;
};

void legs_path(cairo_t* cr, const Legs& g, bool with_feet = false) {
    double e = g.ease;
    double hw0 = torso_hw(g.waist) + e;
    auto outer = [&](double y) {
        double t = std::clamp((y - 900) / std::max(1.0, g.hem - 900), 0.0, 1.0);
        return leg_outer(y) - e - g.flare * t * t;
    };
    auto inner = [&](double y) {
        double t = std::clamp((y - 900) / std::max(1.0, g.hem - 900), 0.0, 1.0);
        return leg_inner(y) + e * 0.7 - g.flare * 0.4 * t * t;
    };
    std::vector<Pt> l{{CX - hw0, g.waist}, {CX - torso_hw(700) - e, 700}, {outer(HipY) - 2, HipY}};
    for (double y : {820.0, 900.0, 990.0, 1060.0, 1150.0})
        if (y < g.hem - 10) l.push_back({outer(y), y});
    l.push_back({outer(g.hem), g.hem});
    std::vector<Pt> in;
    in.push_back({inner(g.hem), g.hem + (with_feet ? 0 : 4)});
    for (double y : {1150.0, 1060.0, 990.0, 900.0, 820.0})
        if (y < g.hem - 10) in.push_back({inner(y), y});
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

void draw_legs(cairo_t* cr, const Legs& g) {
    legs_path(cr, g);
    fill_fabric(cr, g.f, 3);
    Rgb tc = g.trim_col;
    auto hem_band = [&](double h, Rgb c) {
        for (int s = 0; s < 2; ++s) {
            double xo = leg_outer(g.hem) - g.ease - g.flare - 2, xi = leg_inner(g.hem) + g.ease * 0.7 - g.flare * 0.4 + 2;
            if (s) {
                xo = W - xo;
                xi = W - xi;
            }
            cairo_move_to(cr, xo, g.hem - h);
            cairo_line_to(cr, xi, g.hem - h);
            cairo_line_to(cr, xi, g.hem + 3);
            cairo_line_to(cr, xo, g.hem + 3);
            cairo_close_path(cr);
            fill_fabric(cr, Fabric{c, c, Pat::Plain}, 2.5);
        }
    };
    switch (g.trim) {
        case 1: hem_band(26, tc); break;
        case 2:
            for (int s = 0; s < 2; ++s) {
                cairo_new_path(cr);
                for (double y = 700; y <= g.hem; y += 20) {
                    double x = leg_outer(std::max(y, HipY)) - g.ease + 10;
                    if (s) x = W - x;
                    if (y == 700)
                        cairo_move_to(cr, x, y);
                    else
                        cairo_line_to(cr, x, y);
                }
                set(cr, tc);
                cairo_set_line_width(cr, 9);
                cairo_stroke(cr);
            }
            break;
        case 3: {
            double hw0 = torso_hw(g.waist) + g.ease + 1;
            rounded_rect(cr, CX - hw0, g.waist - 8, 2 * hw0, 22, 4);
            fill_fabric(cr, Fabric{tc, tc, Pat::Plain}, 2.5);
            rounded_rect(cr, CX - 13, g.waist - 11, 26, 28, 4);
            set(cr, hex(0xF7C948));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        }
        case 4: {
            for (int s = 0; s < 2; ++s) {
                double xo = leg_outer(g.hem) - g.ease - g.flare - 8, xi = leg_inner(g.hem) + g.ease + 4;
                if (s) std::swap(xo = W - xo, xi = W - xi);
                double a = std::min(xo, xi), b = std::max(xo, xi);
                cairo_move_to(cr, a, g.hem - 8);
                for (int i = 0; i < 4; ++i) {
                    double x0 = a + (b - a) * i / 4, x1 = a + (b - a) * (i + 1) / 4;
                    cairo_curve_to(cr, x0, g.hem + 18, x1, g.hem + 18, x1, g.hem - 2);
                }
                cairo_line_to(cr, b, g.hem - 16);
                cairo_line_to(cr, a, g.hem - 16);
                cairo_close_path(cr);
                fill_fabric(cr, Fabric{tc, tc, Pat::Lace, 0.7}, 2.5);
            }
            break;
        }
        case 5:
            for (int s = -1; s <= 1; s += 2) {
                double x = s < 0 ? leg_outer(g.hem) - g.ease + 8 : W - leg_outer(g.hem) + g.ease - 8;
                double y = g.hem - 14;
                for (int k = -1; k <= 1; k += 2) {
                    cairo_move_to(cr, x, y);
                    cairo_curve_to(cr, x + k * 12, y - 14, x + k * 22, y - 8, x + k * 20, y);
                    cairo_curve_to(cr, x + k * 22, y + 8, x + k * 12, y + 14, x, y);
                    cairo_close_path(cr);
                }
                fill_fabric(cr, Fabric{tc, tc, Pat::Plain}, 2);
            }
            break;
        default:
            break;
    }
    // waistband seam and fly
    set(cr, darken(g.f.base, 0.35), 0.6);
    cairo_set_line_width(cr, 2.5);
    double hw0 = torso_hw(g.waist + 16) + g.ease;
    cairo_move_to(cr, CX - hw0, g.waist + 16);
    cairo_line_to(cr, CX + hw0, g.waist + 16);
    cairo_move_to(cr, CX + 6, g.waist + 16);
    cairo_curve_to(cr, CX + 8, 720, CX + 6, 740, CX - 2, 752);
    cairo_stroke(cr);
}

// ---------------------------------------------------------------- tights
void draw_tights(cairo_t* cr, const Fabric& f) {
    Legs g{AnkleY + 14, 0, 1.5, f, 0, hex(0xFFFFFF), 664};
    legs_path(cr, g, true);
    Fabric ff = f;
    fill_fabric(cr, ff, 2.5);
    // a soft sheen down each leg
    for (int s = 0; s < 2; ++s) {
        cairo_new_path(cr);
        for (double y = 800; y <= 1150; y += 50) {
            double x = leg_outer(y) + 12;
            if (s) x = W - x;
            if (y == 800)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        set(cr, {1, 1, 1}, 0.22);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------- shoes
struct Shoe {
    int style;   // 0 flat, 1 sneaker, 2 knee boot, 3 ankle boot, 4 strap, 5 sandal, 6 platform, 7 slipper
    Fabric f;
    Rgb trim;
};

void one_shoe(cairo_t* cr, const Shoe& s, bool left) {
    Pt c = foot_left();
    if (!left) c.x = W - c.x;
    double d = left ? -1 : 1;  // outward
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto foot_shape = [&](double rx, double top, double bottom) {
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - rx, top + 10);
        cairo_curve_to(cr, c.x - rx - 4, bottom - 20, c.x - rx + 4, bottom, c.x, bottom);
        cairo_curve_to(cr, c.x + rx - 4, bottom, c.x + rx + 4, bottom - 20, c.x + rx, top + 10);
        cairo_curve_to(cr, c.x + rx * 0.6, top, c.x - rx * 0.6, top, c.x - rx, top + 10);
        cairo_close_path(cr);
    };
    auto sole = [&](double h, Rgb col) {
        cairo_new_path(cr);
        ellipse(cr, c.x, FootBottom - h * 0.2, 29, h);
        set(cr, col);
        cairo_fill_preserve(cr);
        set(cr, darken(col, 0.4));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    };
    switch (s.style) {
        case 0:  // ballet flat with a bow
            foot_shape(27, 1196, FootBottom + 4);
            fill_fabric(cr, s.f, 3);
            ellipse(cr, c.x, 1200, 16, 8);
            set(cr, darken(s.f.base, 0.25));
            cairo_fill(cr);
            for (int k = -1; k <= 1; k += 2) {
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
            ellipse(cr, c.x + d * 16, 1222, 8, 5);
            cairo_fill(cr);
            break;
        case 2:   // knee boot
        case 3: {  // ankle boot
            double top = s.style == 2 ? 1000 : 1120;
            auto mid = [&](double y) { return (leg_outer(y) + leg_inner(y)) / 2; };
            auto half = [&](double y) { return std::max((leg_inner(y) - leg_outer(y)) / 2 + 7, 21.0); };
            auto X = [&](double x) { return left ? x : W - x; };
            double ty = top, ay = 1180;
            cairo_move_to(cr, X(mid(ty) - half(ty)), ty);
            if (s.style == 2)
                cairo_curve_to(cr, X(mid(1060) - half(1060)), 1060, X(mid(ay) - half(ay)), 1110, X(mid(ay) - half(ay)), ay);
            else
                cairo_line_to(cr, X(mid(ay) - half(ay)), ay);
            cairo_curve_to(cr, X(mid(ay) - half(ay) - 8), 1222, X(c.x - 24), FootBottom + 6, c.x, FootBottom + 6);
            cairo_curve_to(cr, X(c.x + 24), FootBottom + 6, X(mid(ay) + half(ay) + 8), 1222, X(mid(ay) + half(ay)), ay);
            if (s.style == 2)
                cairo_curve_to(cr, X(mid(ay) + half(ay)), 1110, X(mid(1060) + half(1060)), 1060, X(mid(ty) + half(ty)), ty);
            else
                cairo_line_to(cr, X(mid(ty) + half(ty)), ty);
            cairo_close_path(cr);
            fill_fabric(cr, s.f, 3);
            // cuff
            rounded_rect(cr, std::min(X(mid(ty) - half(ty)), X(mid(ty) + half(ty))) - 3, ty - 6, 2 * half(ty) + 6, 18, 6);
            fill_fabric(cr, Fabric{s.trim, s.trim, Pat::Plain}, 2.5);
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
            ellipse(cr, c.x + d * 18, 1191, 5, 5);
            set(cr, hex(0xF7C948));
            cairo_fill(cr);
            break;
        case 5:  // sandal: sole and straps, the foot shows
            sole(10, s.trim);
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
            sole(20, darken(s.f.base, 0.15));
            foot_shape(27, 1190, FootBottom - 6);
            fill_fabric(cr, s.f, 3);
            break;
        default: {  // fluffy slipper
            std::vector<Pt> p;
            for (int i = 0; i < 14; ++i) {
                double a = i * 2 * M_PI / 14;
                p.push_back({c.x + 34 * cos(a), 1206 + 40 * sin(a)});
            }
            cairo_new_path(cr);
            smooth_closed(cr, p);
            fill_fabric(cr, s.f, 3);
            for (int k = -1; k <= 1; k += 2) {  // bunny ears
                ellipse(cr, c.x + k * 12, 1156, 8, 24);
                fill_fabric(cr, s.f, 2.5);
                ellipse(cr, c.x + k * 12, 1158, 4, 16);
                set(cr, s.trim);
                cairo_fill(cr);
            }
            ellipse(cr, c.x - 9, 1200, 3.5, 4.5);
            ellipse(cr, c.x + 9, 1200, 3.5, 4.5);
            set(cr, hex(0x3A2A3A));
            cairo_fill(cr);
            ellipse(cr, c.x, 1214, 5, 4);
            set(cr, s.trim);
            cairo_fill(cr);
            break;
        }
    }
}

// ---------------------------------------------------------------- bags
void gem(cairo_t* cr, double x, double y, double r, Rgb c) {
    diamond_path(cr, x, y, r * 2, r * 2.4);
    set(cr, c);
    cairo_fill_preserve(cr);
    set(cr, darken(c, 0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, x - r * 0.3, y - r * 0.4, r * 0.3, r * 0.3);
    set(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
}

void bag(cairo_t* cr, int n) {
    Pt h = hand_right();
    double top = h.y + 24;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto handle = [&](double w, double rise, Rgb c) {
        cairo_new_path(cr);
        cairo_move_to(cr, h.x - w, top + 6);
        cairo_curve_to(cr, h.x - w, top - rise, h.x + w, top - rise, h.x + w, top + 6);
        set(cr, darken(c, 0.45));
        cairo_set_line_width(cr, 10);
        cairo_stroke_preserve(cr);
        set(cr, c);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    };
    switch (n) {
        case 1: {  // tote
            Fabric f = fab(0xFF8FB8, 0xFFFFFF, Pat::Dots, 0.8);
            handle(30, 70, f.base);
            cairo_move_to(cr, h.x - 56, top);
            cairo_line_to(cr, h.x + 56, top);
            cairo_line_to(cr, h.x + 46, top + 110);
            cairo_line_to(cr, h.x - 46, top + 110);
            cairo_close_path(cr);
            fill_fabric(cr, f, 3);
            break;
        }
        case 2: {  // round bag
            Fabric f = fab(0xA8E6CF, 0xFFFFFF, Pat::Plain);
            handle(36, 54, hex(0xF7C948));
            ellipse(cr, h.x, top + 56, 58, 58);
            fill_fabric(cr, f, 3);
            flower_path(cr, h.x, top + 56, 26, 6);
            set(cr, hex(0xFFFFFF));
            cairo_fill(cr);
            ellipse(cr, h.x, top + 56, 8, 8);
            set(cr, hex(0xFFD54F));
            cairo_fill(cr);
            break;
        }
        case 3: {  // heart bag
            Fabric f = fab(0xFF6F91, 0xFFC2D6, Pat::Sequins, 0.9);
            handle(26, 50, hex(0xF7C948));
            heart_path(cr, h.x, top + 54, 128);
            fill_fabric(cr, f, 3);
            break;
        }
        case 4: {  // purse with clasp
            Fabric f = fab(0xC9A7F2, 0xE6D9FF, Pat::Plain);
            handle(34, 60, darken(f.base, 0.1));
            cairo_move_to(cr, h.x - 50, top + 10);
            cairo_curve_to(cr, h.x - 66, top + 60, h.x - 70, top + 100, h.x - 30, top + 104);
            cairo_line_to(cr, h.x + 30, top + 104);
            cairo_curve_to(cr, h.x + 70, top + 100, h.x + 66, top + 60, h.x + 50, top + 10);
            cairo_close_path(cr);
            fill_fabric(cr, f, 3);
            for (int k = -1; k <= 1; k += 2) {
                ellipse(cr, h.x + k * 9, top + 8, 8, 8);
                set(cr, hex(0xF7C948));
                cairo_fill(cr);
            }
            break;
        }
        case 5: {  // bucket bag
            Fabric f = fab(0xFFCBA4, 0xFF9F7A, Pat::HStripes, 0.8);
            handle(40, 60, hex(0xC77D52));
            cairo_move_to(cr, h.x - 48, top);
            cairo_curve_to(cr, h.x - 60, top + 60, h.x - 50, top + 120, h.x, top + 120);
            cairo_curve_to(cr, h.x + 50, top + 120, h.x + 60, top + 60, h.x + 48, top);
            cairo_close_path(cr);
            fill_fabric(cr, f, 3);
            break;
        }
        case 6: {  // star bag
            Fabric f = fab(0xFFE27A, 0xFFF6C8, Pat::Plain);
            handle(22, 40, hex(0xFF8FB8));
            star_path(cr, h.x, top + 60, 66, 34, 5);
            fill_fabric(cr, f, 3);
            ellipse(cr, h.x - 12, top + 56, 4, 5);
            ellipse(cr, h.x + 12, top + 56, 4, 5);
            set(cr, hex(0x3A2A3A));
            cairo_fill(cr);
            break;
        }
        case 7: {  // quilted handbag
            Fabric f = fab(0x4A90D9, 0x7FB8F0, Pat::Checks, 0.7);
            handle(30, 60, hex(0xF7C948));
            rounded_rect(cr, h.x - 58, top, 116, 92, 14);
            fill_fabric(cr, f, 3);
            gem(cr, h.x, top + 20, 9, hex(0xF7C948));
            break;
        }
        case 8: {  // basket bag
            Fabric f = fab(0xE3B778, 0xC9954F, Pat::Checks, 0.5);
            handle(42, 70, hex(0xC9954F));
            cairo_move_to(cr, h.x - 62, top);
            cairo_line_to(cr, h.x + 62, top);
            cairo_curve_to(cr, h.x + 62, top + 90, h.x + 40, top + 104, h.x, top + 104);
            cairo_curve_to(cr, h.x - 40, top + 104, h.x - 62, top + 90, h.x - 62, top);
            cairo_close_path(cr);
            fill_fabric(cr, f, 3);
            flower_path(cr, h.x + 30, top + 22, 22, 5);
            set(cr, hex(0xFF8FB8));
            cairo_fill(cr);
            break;
        }
        case 9: {  // cat face bag
            Fabric f = fab(0xFFFFFF, 0xFFC2D6, Pat::Plain);
            handle(30, 52, hex(0xFF8FB8));
            cairo_move_to(cr, h.x - 52, top + 20);
            cairo_line_to(cr, h.x - 46, top - 14);
            cairo_line_to(cr, h.x - 20, top + 6);
            cairo_line_to(cr, h.x + 20, top + 6);
            cairo_line_to(cr, h.x + 46, top - 14);
            cairo_line_to(cr, h.x + 52, top + 20);
            cairo_curve_to(cr, h.x + 64, top + 100, h.x - 64, top + 100, h.x - 52, top + 20);
            cairo_close_path(cr);
            fill_fabric(cr, f, 3);
            ellipse(cr, h.x - 18, top + 40, 5, 7);
            ellipse(cr, h.x + 18, top + 40, 5, 7);
            set(cr, hex(0x3A2A3A));
            cairo_fill(cr);
            heart_path(cr, h.x, top + 56, 14);
            set(cr, hex(0xFF8FB8));
            cairo_fill(cr);
            break;
        }
        case 10: {  // shell-shaped evening bag
            Fabric f = fab(0xFFD1E8, 0xFFFFFF, Pat::Lace, 0.7);
            handle(26, 48, hex(0xF0F0F0));
            cairo_move_to(cr, h.x - 64, top + 74);
            cairo_curve_to(cr, h.x - 64, top - 10, h.x + 64, top - 10, h.x + 64, top + 74);
            cairo_close_path(cr);
            fill_fabric(cr, f, 3);
            set(cr, darken(f.base, 0.3));
            cairo_set_line_width(cr, 2.5);
            for (int k = -3; k <= 3; ++k) {
                cairo_move_to(cr, h.x, top + 74);
                cairo_line_to(cr, h.x + k * 20, top + 22 + std::abs(k) * 6);
            }
            cairo_stroke(cr);
            break;
        }
        case 11: {  // cross-body satchel: strap over her shoulder, bag at the other hip
            Rgb strap = hex(0x9C5B3B);
            cairo_move_to(cr, CX + 86, 452);
            cairo_line_to(cr, CX - 70, 720);
            set(cr, darken(strap, 0.4));
            cairo_set_line_width(cr, 16);
            cairo_stroke_preserve(cr);
            set(cr, strap);
            cairo_set_line_width(cr, 11);
            cairo_stroke(cr);
            rounded_rect(cr, CX - 130, 700, 116, 96, 16);
            fill_fabric(cr, fab(0xC97B52, 0xE29C72, Pat::Plain), 3);
            cairo_move_to(cr, CX - 130, 716);
            cairo_curve_to(cr, CX - 130, 770, CX - 14, 770, CX - 14, 716);
            cairo_line_to(cr, CX - 14, 712);
            cairo_line_to(cr, CX - 130, 712);
            cairo_close_path(cr);
            fill_fabric(cr, fab(0xE29C72, 0xE29C72, Pat::Plain), 3);
            rounded_rect(cr, CX - 80, 752, 16, 20, 3);
            set(cr, hex(0xF7C948));
            cairo_fill(cr);
            break;
        }
        default: {  // belt bag round the waist, worn across
            cairo_move_to(cr, CX - torso_hw(660) - 12, 664);
            cairo_curve_to(cr, CX - 40, 690, CX + 40, 690, CX + torso_hw(660) + 12, 664);
            set(cr, darken(hex(0x6C5CE7), 0.35));
            cairo_set_line_width(cr, 14);
            cairo_stroke_preserve(cr);
            set(cr, hex(0x8E7CF0));
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
            cairo_move_to(cr, CX - 72, 672);
            cairo_curve_to(cr, CX - 80, 740, CX + 80, 740, CX + 72, 672);
            cairo_curve_to(cr, CX + 40, 650, CX - 40, 650, CX - 72, 672);
            cairo_close_path(cr);
            fill_fabric(cr, fab(0xFF8FB8, 0xFFB3CF, Pat::Stars, 0.6), 3);
            cairo_move_to(cr, CX - 60, 684);
            cairo_curve_to(cr, CX - 20, 672, CX + 20, 672, CX + 60, 684);
            set(cr, hex(0xFFFFFF));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            break;
        }
    }
}

// ---------------------------------------------------------------- necklaces
void necklace(cairo_t* cr, int n) {
    static const uint32_t cols[12] = {0xFFFFFF, 0xF7C948, 0xFF8FB8, 0xF7C948, 0x7FC8F8, 0xFF9FC4,
                                      0xB388FF, 0xD9D9E8, 0xFF6F91, 0xF7C948, 0xA8E6CF, 0xFFB86B};
    Rgb c = hex(cols[n - 1]);
    double drop = 30 + (n % 4) * 12;  // how far below the neck the lowest point sits
    auto chain_pts = [&](double t) {  // t in [0,1] along the U
        double a = M_PI * (1 - t);
        return Pt{CX + 40 * cos(a), NeckBase - 6 + drop * sin(a)};
    };
    switch (n) {
        case 1:
        case 7: {  // pearl strands
            int beads = 17;
            for (int i = 0; i <= beads; ++i) {
                Pt p = chain_pts(double(i) / beads);
                ellipse(cr, p.x, p.y, 6, 6);
                set(cr, c);
                cairo_fill_preserve(cr);
                set(cr, darken(c, 0.35));
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                ellipse(cr, p.x - 2, p.y - 2, 2, 2);
                set(cr, {1, 1, 1});
                cairo_fill(cr);
            }
            if (n == 7) gem(cr, CX, NeckBase - 6 + drop + 18, 12, hex(0xB388FF));
            break;
        }
        case 3:
        case 9: {  // ribbon choker with a charm
            cairo_move_to(cr, CX - NeckHW - 3, 400);
            cairo_curve_to(cr, CX - 10, 410, CX + 10, 410, CX + NeckHW + 3, 400);
            set(cr, darken(c, 0.3));
            cairo_set_line_width(cr, 14);
            cairo_stroke_preserve(cr);
            set(cr, c);
            cairo_set_line_width(cr, 10);
            cairo_stroke(cr);
            if (n == 3) {
                heart_path(cr, CX, 422, 22);
                set(cr, hex(0xF7C948));
            } else {
                star_path(cr, CX, 420, 12, 5, 5);
                set(cr, hex(0xFFFFFF));
            }
            cairo_fill_preserve(cr);
            set(cr, darken(c, 0.4));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        }
        case 5: {  // rainbow beads
            static const uint32_t rb[6] = {0xFF6F91, 0xFFB86B, 0xFFE27A, 0x8CE0A0, 0x7FC8F8, 0xB388FF};
            int beads = 15;
            for (int i = 0; i <= beads; ++i) {
                Pt p = chain_pts(double(i) / beads);
                ellipse(cr, p.x, p.y, 7, 7);
                set(cr, hex(rb[i % 6]));
                cairo_fill_preserve(cr);
                set(cr, darken(hex(rb[i % 6]), 0.35));
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
            break;
        }
        case 6:
        case 11: {  // flower garland
            int k = 9;
            for (int i = 0; i <= k; ++i) {
                Pt p = chain_pts(double(i) / k);
                flower_path(cr, p.x, p.y, 12, 5);
                set(cr, i % 2 ? c : hex(0xFFFFFF));
                cairo_fill(cr);
                ellipse(cr, p.x, p.y, 3.5, 3.5);
                set(cr, hex(0xFFD54F));
                cairo_fill(cr);
            }
            break;
        }
        default: {  // chain with a pendant
            cairo_new_path(cr);
            for (int i = 0; i <= 24; ++i) {
                Pt p = chain_pts(i / 24.0);
                if (i == 0)
                    cairo_move_to(cr, p.x, p.y);
                else
                    cairo_line_to(cr, p.x, p.y);
            }
            set(cr, darken(c, 0.35));
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            set(cr, c);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            if (n == 8) {  // double chain
                cairo_new_path(cr);
                for (int i = 0; i <= 24; ++i) {
                    double a = M_PI * (1 - i / 24.0);
                    double x = CX + 46 * cos(a), y = NeckBase - 4 + (drop + 18) * sin(a);
                    if (i == 0)
                        cairo_move_to(cr, x, y);
                    else
                        cairo_line_to(cr, x, y);
                }
                set(cr, c);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            double py = NeckBase - 6 + drop + 12;
            switch (n) {
                case 2: heart_path(cr, CX, py + 4, 30); set(cr, hex(0xFF6F91)); break;
                case 4: star_path(cr, CX, py + 4, 18, 8, 5); set(cr, hex(0xFFE27A)); break;
                case 8: gem(cr, CX, py + 20, 11, hex(0x7FC8F8)); cairo_new_path(cr); set(cr, c, 0); break;
                case 10: {  // moon
                    cairo_new_path(cr);
                    cairo_arc(cr, CX, py + 4, 16, 0, 2 * M_PI);
                    cairo_new_sub_path(cr);
                    cairo_arc_negative(cr, CX + 8, py - 2, 13, 2 * M_PI, 0);
                    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                    set(cr, hex(0xFFE27A));
                    break;
                }
                default: gem(cr, CX, py + 8, 12, hex(0xFF8FB8)); cairo_new_path(cr); set(cr, c, 0); break;
            }
            cairo_fill_preserve(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            set(cr, darken(hex(0xF7C948), 0.4));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        }
    }
}

// ---------------------------------------------------------------- crowns
void crown(cairo_t* cr, int n) {
    // the band follows the top of the head
    double cy = 134, rx = 96;
    auto band_pt = [&](double t) {  // t -1..1 left to right
        return Pt{CX + rx * t, cy + 22 * t * t};
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    static const uint32_t metal[12] = {0xF7C948, 0xDCDCEB, 0xF7C948, 0xF7C948, 0xFFB3CF, 0xF7C948,
                                       0xF4F4FA, 0xDCDCEB, 0xF7C948, 0xCFE9FF, 0x8CCB8E, 0xDCDCEB};
    Rgb m = hex(metal[n - 1]);
    Rgb line = darken(m, 0.45);
    auto band = [&](double w) {
        cairo_new_path(cr);
        for (int i = 0; i <= 20; ++i) {
            Pt p = band_pt(-1 + i / 10.0);
            if (i == 0)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
        }
        set(cr, line);
        cairo_set_line_width(cr, w + 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        set(cr, m);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    auto peaks = [&](int k, double h, double sharp) {  // spiky crown outline
        cairo_new_path(cr);
        Pt a = band_pt(-1);
        cairo_move_to(cr, a.x, a.y + 8);
        for (int i = 0; i <= 2 * k; ++i) {
            double t = -1 + double(i) / k;
            Pt p = band_pt(t);
            double hh = (i % 2 == 0) ? h * (1.0 - 0.35 * std::abs(t)) : h * sharp;
            cairo_line_to(cr, p.x, p.y - hh);
        }
        Pt b = band_pt(1);
        cairo_line_to(cr, b.x, b.y + 8);
        for (int i = 20; i >= 0; --i) {
            Pt p = band_pt(-1 + i / 10.0);
            cairo_line_to(cr, p.x, p.y + 8);
        }
        cairo_close_path(cr);
        fill_fabric(cr, Fabric{m, m, Pat::Plain}, 3);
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
                double r = i % 2 ? 15 : 20;
                Rgb c = n == 11 ? hex(i % 2 ? 0xFF6F91 : 0xE0305F) : hex(fl[i % 5]);
                flower_path(cr, p.x, p.y - 4, r, n == 11 ? 7 : 5);
                set(cr, c);
                cairo_fill_preserve(cr);
                set(cr, darken(c, 0.3));
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                ellipse(cr, p.x, p.y - 4, r * 0.25, r * 0.25);
                set(cr, hex(0xFFD54F));
                cairo_fill(cr);
            }
            break;
        }
        case 4:  // star crown
            band(10);
            for (int i = 0; i < 5; ++i) {
                double t = -0.8 + i * 0.4;
                Pt p = band_pt(t);
                double r = i == 2 ? 30 : 20;
                star_path(cr, p.x, p.y - r * 0.9, r, r * 0.45, 5);
                fill_fabric(cr, fab(0xFFE27A, 0xFFE27A, Pat::Plain), 2.5);
            }
            break;
        case 5:  // heart tiara
            peaks(3, 30, 0.4);
            heart_path(cr, CX, cy - 40, 44);
            fill_fabric(cr, fab(0xFF6F91, 0xFF6F91, Pat::Plain), 3);
            heart_path(cr, CX - 50, cy - 18, 24);
            heart_path(cr, CX + 50, cy - 18, 24);
            set(cr, hex(0xFF8FB8));
            cairo_fill(cr);
            break;
        case 6:  // tall princess crown
            rx = 70;
            cy = 126;
            peaks(3, 70, 0.45);
            for (int i = -1; i <= 1; ++i) gem(cr, CX + i * 36, cy - 2 + std::abs(i) * 4, 8, hex(i ? 0x4FC3F7 : 0xE53970));
            for (int i = 0; i <= 6; ++i) {
                Pt p = band_pt(-1 + i / 3.0);
                double hh = (i % 2 == 0) ? 70 * (1.0 - 0.35 * std::abs(p.x - CX) / rx) : 0;
                if (i % 2 == 0) {
                    ellipse(cr, p.x, p.y - hh - 4, 7, 7);
                    set(cr, hex(0xFFFFFF));
                    cairo_fill_preserve(cr);
                    set(cr, line);
                    cairo_set_line_width(cr, 2);
                    cairo_stroke(cr);
                }
            }
            break;
        case 7: {  // pearl tiara
            band(6);
            for (int i = 0; i <= 12; ++i) {
                double t = -1 + i / 6.0;
                Pt p = band_pt(t);
                double hh = 30 * (1 - t * t) + 6;
                for (int j = 0; j < 3; ++j) {
                    double y = p.y - hh * (j + 1) / 3.0;
                    ellipse(cr, p.x, y, 5, 5);
                    set(cr, {1, 1, 1});
                    cairo_fill_preserve(cr);
                    set(cr, hex(0xB8B0C8));
                    cairo_set_line_width(cr, 1.5);
                    cairo_stroke(cr);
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
            static const uint32_t rb[6] = {0xFF6F91, 0xFFB86B, 0xFFE27A, 0x8CE0A0, 0x7FC8F8, 0xB388FF};
            for (int i = 0; i < 6; ++i) {
                cairo_new_path(cr);
                cairo_arc(cr, CX, cy + 10, 64 - i * 9, M_PI, 2 * M_PI);
                set(cr, hex(rb[i]));
                cairo_set_line_width(cr, 9);
                cairo_stroke(cr);
            }
            for (int s = -1; s <= 1; s += 2) {
                for (int k = 0; k < 3; ++k) {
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
            cairo_new_path(cr);
            cairo_arc(cr, CX, cy - 30, 24, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, CX + 12, cy - 38, 20, 2 * M_PI, 0);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            set(cr, hex(0xFFE27A));
            cairo_fill_preserve(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            set(cr, darken(hex(0xFFE27A), 0.45));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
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

// ---------------------------------------------------------------- tables
Hair hairstyle(int n) {
    switch (n) {
        case 1: return {hex(0xFFF0B8), hex(0xF2D98A), 760, 10, Fringe::Straight, false, Extra::None};
        case 2: return {hex(0xC98A4B), hex(0xA8682F), 720, 34, Fringe::Parted, true, Extra::None};
        case 3: return {hex(0xFFA8C8), hex(0xF57FAA), 420, 6, Fringe::Straight, false, Extra::None};
        case 4: return {hex(0xB49AE8), hex(0x9378D8), 0, 0, Fringe::Side, false, Extra::None};
        case 5: return {hex(0x8A4B2A), hex(0x6E3519), 0, 0, Fringe::Side, false, Extra::Ponytail, hex(0xFFE27A)};
        case 6: return {hex(0x8CE0C0), hex(0x5CC8A4), 0, 0, Fringe::Straight, true, Extra::Pigtails, hex(0xFF8FB8)};
        case 7: return {hex(0x2E2438), hex(0x241B2E), 0, 0, Fringe::Parted, false, Extra::Braids, hex(0xFF6F91)};
        case 8: return {hex(0xD4553A), hex(0xB23E26), 0, 0, Fringe::Side, false, Extra::TopBun, hex(0x8FD3F5)};
        case 9: return {hex(0x4A2C1E), hex(0x8A5A3A), 0, 0, Fringe::Curly, false, Extra::Afro};
        case 10: return {hex(0x7FB8F0), hex(0xB388FF), 700, 20, Fringe::Side, true, Extra::None};
        case 11: return {hex(0xFFC2E0), hex(0xF59FCB), 0, 0, Fringe::Straight, false, Extra::TwinBuns, hex(0xFFFFFF)};
        default: return {hex(0xF2C46B), hex(0xDDA544), 700, 24, Fringe::Parted, true, Extra::Bow, hex(0xFF6F91)};
    }
}

Top blouse(int n) {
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
    auto D = [](int sleeve, bool puff, int neck, Fabric f, int trim, uint32_t tc, double hem, double hw, int style,
                Fabric sf) {
        Top t{650, sleeve, puff, neck, 0, f, trim, hex(tc)};
        Skirt s{636, hem, hw, style, sf, hex(tc)};
        return Dress{t, s};
    };
    switch (n) {
        case 1: { Fabric f = fab(0xFF9FC4, 0xFFFFFF, Pat::Dots); return D(1, true, 0, f, 3, 0xFFFFFF, 900, 150, 0, f); }
        case 2: { Fabric f = fab(0xB9E4FF, 0xFFFFFF, Pat::Florals); return D(0, false, 3, f, 0, 0xFFFFFF, 1000, 210, 2, f); }
        case 3: { Fabric f = fab(0xC9A7F2, 0xFFE6FF, Pat::Sequins); return D(0, false, 1, f, 0, 0xE6D9FF, 1150, 150, 0, f); }
        case 4: { Fabric f = fab(0xFFE27A, 0xFFFFFF, Pat::HStripes); return D(1, false, 2, f, 0, 0xFF8FB8, 860, 130, 4, f); }
        case 5: { Fabric f = fab(0xA8E6CF, 0xFFFFFF, Pat::Plain); return D(2, true, 0, f, 1, 0xFFFFFF, 960, 170, 1, fab(0xA8E6CF, 0xFFFFFF, Pat::Lace)); }
        case 6: { Fabric f = fab(0xFF6F91, 0xFFC2D6, Pat::Hearts); return D(0, false, 3, f, 0, 0xFFFFFF, 880, 120, 5, f); }
        case 7: { Fabric f = fab(0xFFFFFF, 0xC9A7F2, Pat::Gradient); return D(0, false, 2, f, 0, 0xC9A7F2, 1160, 230, 2, fab(0xFFFFFF, 0xC9A7F2, Pat::Gradient)); }
        case 8: { Fabric f = fab(0xFF8A80, 0xFFFFFF, Pat::Checks); return D(1, true, 0, f, 2, 0xFFFFFF, 900, 160, 0, f); }
        case 9: { Fabric f = fab(0x6FA8F0, 0xCFE4FF, Pat::Stars); return D(3, false, 1, f, 0, 0xFFE27A, 1000, 150, 0, f); }
        case 10: { Fabric f = fab(0xFFCBA4, 0xFF9F7A, Pat::Stripes); return D(0, false, 0, f, 3, 0xFF6F91, 850, 150, 4, f); }
        case 11: { Fabric f = fab(0xF0A0D0, 0xFFE0F0, Pat::Sequins, 1.2); return D(1, true, 3, f, 0, 0xFFFFFF, 960, 220, 1, fab(0xF7B6DA, 0xFFFFFF, Pat::Plain)); }
        default: { Fabric f = fab(0x9BE3BE, 0xFFFFFF, Pat::Florals, 0.8); return D(2, false, 2, f, 3, 0xFFE27A, 1100, 180, 0, f); }
    }
}

Skirt skirt(int n) {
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

struct Category {
    const char* folder;  // under ELEMENTE_DRESSUP
    const char* stem;    // E-... layer stem
    const char* thumb;   // B-... item-strip stem
};

const Category kCats[11] = {
    {"coafuri", "E-coafura", "B-coafura"},   {"coliere", "E-colier", "B-colier"},
    {"rochii", "E-rochie", "B-rochie"},      {"bluze", "E-bluza", "B-bluza"},
    {"fuste", "E-fusta", "B-fusta"},         {"pantaloni", "E-pantaloni", "B-pantaloni"},
    {"pantalonasi", "E-pantalonasi", "B-pantalonasi"}, {"colanti", "E-colanti", "B-colanti"},
    {"pantofi", "E-pantofi", "B-pantofi"},   {"posete", "E-poseta", "B-poseta"},
    {"coronite", "E-coronita", "B-coronita"},
};

}  // namespace

void draw_item(cairo_t* cr, int category, int n) {
    switch (category) {
        case 1: draw_hair(cr, hairstyle(n)); break;
        case 2: necklace(cr, n); break;
        case 3: {
            Dress d = dress(n);
            draw_skirt(cr, d.skirt, false);
            draw_top(cr, d.top);
            double hw0 = torso_hw(636) + E + 1;  // waist ribbon
            rounded_rect(cr, CX - hw0, 626, 2 * hw0, 20, 6);
            fill_fabric(cr, Fabric{d.skirt.band, d.skirt.band, Pat::Plain}, 2.5);
            break;
        }
        case 4: draw_top(cr, blouse(n)); break;
        case 5: draw_skirt(cr, skirt(n)); break;
        case 6: draw_legs(cr, trousers(n)); break;
        case 7: draw_legs(cr, shorts(n)); break;
        case 8: draw_tights(cr, tights(n)); break;
        case 9: {
            Shoe s = shoe(n);
            one_shoe(cr, s, true);
            one_shoe(cr, s, false);
            break;
        }
        case 10: bag(cr, n); break;
        default: crown(cr, n); break;
    }
}

void draw_item_thumb(cairo_t* cr, int category, int n, double w, double h, double pad) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* c = cairo_create(s);
    draw_item(c, category, n);
    cairo_destroy(c);
    Box b = alpha_bounds(s);
    if (category == 1) {
        // a pale head under the hairstyle so it reads as hair
        cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        cairo_t* tc = cairo_create(t);
        set(tc, hex(0xFBE6DA));
        head_path(tc);
        cairo_fill(tc);
        neck_path(tc);
        cairo_fill(tc);
        cairo_set_source_surface(tc, s, 0, 0);
        cairo_paint(tc);
        cairo_destroy(tc);
        cairo_surface_destroy(s);
        s = t;
    }
    if (category == 9) {  // show the pair closer together
        b.x0 = std::max(0, b.x0 - 4);
    }
    paint_fit(cr, s, b, pad, pad, w - 2 * pad, h - 2 * pad, 1.6);
    cairo_surface_destroy(s);
}

void add_wardrobe(std::vector<Picture>& out) {
    const std::string d = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
    for (int k = 1; k <= 11; ++k)
        for (int n = 1; n <= 12; ++n) {
            const Category& c = kCats[k - 1];
            out.push_back({d + c.folder + "/" + c.stem + std::to_string(n), W, H, [k, n](cairo_t* cr) { draw_item(cr, k, n); }});
            out.push_back({std::string("Sprites/PREZENTARE ELEMENTE/") + c.thumb + std::to_string(n), 180, 180,
                           [k, n](cairo_t* cr) { draw_item_thumb(cr, k, n, 180, 180, 10); }});
        }
}

}  // namespace art
