/*
 * Keeps the body's measurements as small tables of height against x or half-width and turns them
 * into Cairo outlines. The torso, leg and arm outlines sample those tables through the lookup
 * functions, so a changed row moves the body and whatever else is measured from the same lookups.
 * Right-hand limbs are reflections of the left-hand ones. each_part hands the outlines one by one
 * to a callback, which is how paint_silhouette covers the whole figure.
 */
#include "figure.hpp"

#include <cmath>

namespace art::fig {

namespace {
struct Table {
    std::vector<Pt> p;  // (y, value) pairs stored as (x=y, y=value), increasing y
    // Interpolates linearly between rows and holds the end values outside them, so a height past
    // either end is allowed. On the torso, y 468 is half way from 456 to 480 and gives 88, between
    // 90 and 86. The table must not be empty and its rows must rise in y.
    double at(double y) const {
        if (y <= p.front().x) return p.front().y;
        for (size_t i = 1; i < p.size(); ++i)
            if (y <= p[i].x) {
                double t = (y - p[i - 1].x) / (p[i].x - p[i - 1].x);
                return p[i - 1].y + (p[i].y - p[i - 1].y) * t;
            }
        return p.back().y;
    }
};

const Table& torso() {
    static const Table t{{{432, 26},
                          {444, 60},
                          {456, 90},
                          {480, 86},
                          {506, 75},
                          {540, 72},
                          {600, 63},
                          {640, 58},
                          {690, 70},
                          {730, 82},
                          {790, 82}}};
    return t;
}
const Table& legout() {
    static const Table t{{{730, 238}, {800, 241}, {900, 250}, {990, 263}, {1060, 259}, {1150, 272}, {1186, 275}}};
    return t;
}
const Table& legin() {
    static const Table t{{{778, 320}, {800, 313}, {900, 306}, {990, 300}, {1060, 302}, {1150, 299}, {1186, 299}}};
    return t;
}
const Table& armout() {
    static const Table t{{{456, 230}, {480, 210}, {540, 197}, {640, 183}, {800, 160}, {820, 156}}};
    return t;
}
const Table& armin() {
    static const Table t{{{506, 246}, {560, 236}, {640, 212}, {800, 188}, {820, 186}}};
    return t;
}
}  // namespace

double torso_hw(double y) { return torso().at(y); }
double leg_outer(double y) { return legout().at(y); }
double leg_inner(double y) { return legin().at(y); }
double arm_outer(double y) { return armout().at(y); }
double arm_inner(double y) { return armin().at(y); }

void torso_path(cairo_t* cr) {
    std::vector<Pt> l;
    for (double y : {432.0, 444.0, 456.0, 480.0, 506.0, 540.0, 600.0, 640.0, 690.0, 730.0, 790.0})
        l.push_back({CX - torso_hw(y), y});
    std::vector<Pt> p = mirrored(l, CX);
    smooth_closed(cr, p, 0.6);
}

void leg_path(cairo_t* cr, bool left) {
    std::vector<Pt> p;
    for (double y : {730.0, 800.0, 900.0, 990.0, 1060.0, 1150.0, 1200.0}) p.push_back({leg_outer(y), y});
    // The heights run back up so that the outline closes. 770 comes before the table's first row
    // and gives its x of 320, the centre line, where the two legs meet.
    for (double y : {1200.0, 1150.0, 1060.0, 990.0, 900.0, 800.0, 770.0}) p.push_back({leg_inner(y), y});
    // W - x reflects about CX only because W is twice CX.
    if (!left)
        for (auto& q : p) q.x = W - q.x;
    smooth_closed(cr, p, 0.5);
}

void foot_path(cairo_t* cr, bool left) {
    Pt f = foot_left();
    ellipse(cr, left ? f.x : W - f.x, f.y, 22, 28);
}

void arm_path(cairo_t* cr, bool left) {
    std::vector<Pt> p;
    for (double y : {456.0, 480.0, 540.0, 640.0, 800.0, 826.0}) p.push_back({arm_outer(y), y});
    for (double y : {826.0, 800.0, 640.0, 560.0, 506.0}) p.push_back({arm_inner(y), y});
    // Lies inside the torso, whose edge is near x 232 at this height, so arm and body overlap at
    // the shoulder.
    p.push_back({262, 470});
    if (!left)
        for (auto& q : p) q.x = W - q.x;
    smooth_closed(cr, p, 0.5);
}

void hand_path(cairo_t* cr, bool left) {
    Pt h = left ? hand_left() : hand_right();
    ellipse(cr, h.x, h.y, 20, 28);
}

void head_path(cairo_t* cr) {
    // a soft egg: round cranium, gentle chin
    std::vector<Pt> p;
    for (int i = 0; i < 36; ++i) {
        double a = i * 2 * M_PI / 36;
        double c = cos(a), s = sin(a);
        // y grows downwards, so s > 0 is the lower half of the face. At 30 degrees s is 0.5 and rx
        // shrinks from 112 to about 108.
        double rx = HeadRX * (s > 0 ? 1.0 - 0.14 * s * s : 1.0);
        p.push_back({HeadX + rx * c, HeadY + HeadRY * s});
    }
    smooth_closed(cr, p);
}

void neck_path(cairo_t* cr) {
    cairo_move_to(cr, CX - NeckHW, NeckTop);
    cairo_line_to(cr, CX - NeckHW - 2, NeckBase);
    cairo_curve_to(cr, CX - NeckHW - 4, NeckBase + 10, CX + NeckHW + 4, NeckBase + 10, CX + NeckHW + 2, NeckBase);
    cairo_line_to(cr, CX + NeckHW, NeckTop);
    cairo_close_path(cr);
}

void each_part(cairo_t* cr, const std::function<void(Part)>& use) {
    // The index is cast straight to Part, so the cases must keep the enum's order and the limit
    // its count.
    for (int i = 0; i < 11; ++i) {
        cairo_new_path(cr);
        switch (i) {
            case 0: leg_path(cr, true); break;
            case 1: leg_path(cr, false); break;
            case 2: foot_path(cr, true); break;
            case 3: foot_path(cr, false); break;
            case 4: arm_path(cr, true); break;
            case 5: arm_path(cr, false); break;
            case 6: hand_path(cr, true); break;
            case 7: hand_path(cr, false); break;
            case 8: torso_path(cr); break;
            case 9: neck_path(cr); break;
            default: head_path(cr); break;
        }
        use(static_cast<Part>(i));
    }
}

void paint_silhouette(cairo_t* cr, double grow) {
    each_part(cr, [&](Part) {
        if (grow > 0) {
            // A stroke is centred on the path and only half of it falls outside, so growing by 4
            // takes a line of 8.
            cairo_set_line_width(cr, 2 * grow);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    });
}

}  // namespace art::fig
