// The one pose every girl and every garment is drawn on: a 640 x 1280 canvas, standing, front
// view, arms slightly out, feet at the bottom. All measures below are canvas pixels.
#pragma once

#include "art.hpp"

#include <functional>

namespace art::fig {

constexpr int W = 640, H = 1280;
constexpr double CX = 320;

// head
constexpr double HeadX = 320, HeadY = 250, HeadRX = 112, HeadRY = 126;
constexpr double EyeY = 278, EyeDX = 46, EyeRX = 25, EyeRY = 30;
constexpr double BrowY = 232, MouthY = 338;
constexpr double NeckTop = 350, NeckBase = 432, NeckHW = 24;
constexpr double ShoulderY = 452;
constexpr double WaistY = 640, HipY = 730, CrotchY = 778;
constexpr double AnkleY = 1186, FootBottom = 1240;
constexpr double HandY = 838;

// Half-width of the torso at height y (shoulder line to hips).
double torso_hw(double y);
// Left leg (viewer's left) outer and inner x at height y (HipY .. AnkleY).
double leg_outer(double y);
double leg_inner(double y);
// Left arm outline: outer and inner x at height y.
double arm_outer(double y);
double arm_inner(double y);
constexpr double ArmpitY = 506, WristY = 800;
inline Pt hand_left() { return {163, HandY}; }
inline Pt hand_right() { return {W - 163, HandY}; }
inline Pt foot_left() { return {287, 1214}; }

// Paths of the body parts (left+right), appended to the current path.
void torso_path(cairo_t* cr);           // neck base to crotch
void leg_path(cairo_t* cr, bool left);  // hip to ankle
void foot_path(cairo_t* cr, bool left);
void hand_path(cairo_t* cr, bool left);
void arm_path(cairo_t* cr, bool left);  // shoulder to wrist
void head_path(cairo_t* cr);
void neck_path(cairo_t* cr);
// Body parts in drawing order; each_part builds each one's path in turn and calls `use` on it
// (which must consume the path).
enum Part { LegL, LegR, FootL, FootR, ArmL, ArmR, HandL, HandR, Torso, Neck, Head };
void each_part(cairo_t* cr, const std::function<void(Part)>& use);
// Paints the body silhouette, grown by `grow` pixels, with the current source.
void paint_silhouette(cairo_t* cr, double grow);

}  // namespace art::fig
