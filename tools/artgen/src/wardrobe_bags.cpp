// The wardrobe's bags, held in her right hand or worn across.
#include <cmath>

#include "garment.hpp"

namespace art::wardrobe {

using namespace fig;

// Bags 1 to 10 are placed from the hand point, with top, 24 below it, as the height their bodies
// are measured from. Bag 11 and the default ignore the hand and use fixed canvas positions around
// CX. y grows downwards, so top - rise is higher up.
void bag_item(cairo_t* cr, int n) {
    Pt h = hand_right();
    double top = h.y + 24;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Draws an arch 2 * w wide. The curve climbs only three quarters of the way to its control
    // points: with rise 70 its peak is at top - 51, which is 27 above the hand. Even the smallest
    // rise used, 40, peaks 4.5 above it, so the handle passes over the hand point.
    auto handle = [&](double w, double rise, Rgb c) {
        cairo_new_path(cr);
        cairo_move_to(cr, h.x - w, top + 6);
        cairo_curve_to(cr, h.x - w, top - rise, h.x + w, top - rise, h.x + w, top + 6);
        stroke_two_tone(cr, darken(c, 0.45), 10, c, 6);
    };
    switch (n) {
        case 1: {  // tote
            Fabric f = fab(0xFF8FB8, 0xFFFFFF, Pat::Dots, 0.8);
            // The handle is drawn before the body, so the tote covers its ends, which reach 6
            // below top.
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
            flower_centre(cr, h.x, top + 56, 8);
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
            // The control points pull the side outwards before it turns in to the base: halfway
            // along, the edge is at about h.x - 61, wider than the 50 at the mouth and the 30 at
            // the bottom.
            cairo_curve_to(cr, h.x - 66, top + 60, h.x - 70, top + 100, h.x - 30, top + 104);
            cairo_line_to(cr, h.x + 30, top + 104);
            cairo_curve_to(cr, h.x + 70, top + 100, h.x + 66, top + 60, h.x + 50, top + 10);
            cairo_close_path(cr);
            fill_fabric(cr, f, 3);
            // k takes only -1 and 1, giving two clasp beads 9 to either side of the centre.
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
            // Both halves meet at the bottom centre with their last and first control points at
            // the same height, top + 120, so the base is level there and shows no corner.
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
            two_eyes(cr, h.x, top + 56, 12, 4, 5);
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
            // The outline runs from the left cheek over both ears, whose tips stand 14 above top,
            // and one curve closes the chin. That curve bottoms out at top + 80, not at its
            // control height of top + 100, which limits the room for the face.
            cairo_move_to(cr, h.x - 52, top + 20);
            cairo_line_to(cr, h.x - 46, top - 14);
            cairo_line_to(cr, h.x - 20, top + 6);
            cairo_line_to(cr, h.x + 20, top + 6);
            cairo_line_to(cr, h.x + 46, top - 14);
            cairo_line_to(cr, h.x + 52, top + 20);
            cairo_curve_to(cr, h.x + 64, top + 100, h.x - 64, top + 100, h.x - 52, top + 20);
            cairo_close_path(cr);
            fill_fabric(cr, f, 3);
            two_eyes(cr, h.x, top + 40, 18, 5, 7);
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
            // Seven ribs fan out from the middle of the base. Each tip sits 20 further out and 6
            // lower than the last: k = 0 ends at top + 22, k = 3 at h.x + 60, top + 40. They
            // gather in one path, so a single stroke draws them.
            for (int k = -3; k <= 3; ++k) {
                cairo_move_to(cr, h.x, top + 74);
                cairo_line_to(cr, h.x + k * 20, top + 22 + std::abs(k) * 6);
            }
            cairo_stroke(cr);
            break;
        }
        case 11: {  // cross-body satchel: strap over her shoulder, bag at the other hip
            Rgb strap = hex(0x9C5B3B);
            // The strap's lower end, at CX - 70, 720, lies within the satchel's rectangle, so the
            // strap has to be drawn first for the bag to cover it.
            cairo_move_to(cr, CX + 86, 452);
            cairo_line_to(cr, CX - 70, 720);
            stroke_two_tone(cr, darken(strap, 0.4), 16, strap, 11);
            rounded_rect(cr, CX - 130, 700, 116, 96, 16);
            fill_fabric(cr, fab(0xC97B52, 0xE29C72, Pat::Plain), 3);
            // The flap is as wide as the body, and its curve dips to 756.5 in the middle.
            cairo_move_to(cr, CX - 130, 716);
            cairo_curve_to(cr, CX - 130, 770, CX - 14, 770, CX - 14, 716);
            cairo_line_to(cr, CX - 14, 712);
            cairo_line_to(cr, CX - 130, 712);
            cairo_close_path(cr);
            fill_fabric(cr, plain(hex(0xE29C72)), 3);
            // The buckle runs from 752 to 772, across the flap's lower edge, and is centred on CX
            // - 72 like the bag. Moving the bag or the flap means moving this too.
            rounded_rect(cr, CX - 80, 752, 16, 20, 3);
            set(cr, hex(0xF7C948));
            cairo_fill(cr);
            break;
        }
        default: {  // belt bag round the waist, worn across
            // The ends follow the torso's half width at 660 plus 12 on each side, so the belt
            // reaches past the body. It sags to 683.5 in the middle, where the pouch drawn next,
            // spanning about 655.5 to 723, covers it.
            cairo_move_to(cr, CX - torso_hw(660) - 12, 664);
            cairo_curve_to(cr, CX - 40, 690, CX + 40, 690, CX + torso_hw(660) + 12, 664);
            stroke_two_tone(cr, darken(hex(0x6C5CE7), 0.35), 14, hex(0x8E7CF0), 9);
            cairo_move_to(cr, CX - 72, 672);
            cairo_curve_to(cr, CX - 80, 740, CX + 80, 740, CX + 72, 672);
            cairo_curve_to(cr, CX + 40, 650, CX - 40, 650, CX - 72, 672);
            cairo_close_path(cr);
            fill_fabric(cr, fab(0xFF8FB8, 0xFFB3CF, Pat::Stars, 0.6), 3);
            // A shallow white arch across the pouch, peaking at 675, about 20 below its upper
            // edge; it is drawn last so the fabric doesn't hide it.
            cairo_move_to(cr, CX - 60, 684);
            cairo_curve_to(cr, CX - 20, 672, CX + 20, 672, CX + 60, 684);
            set(cr, hex(0xFFFFFF));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            break;
        }
    }
}

}  // namespace art::wardrobe
