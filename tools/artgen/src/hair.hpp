// Hairstyles: the girls' own and the wardrobe's, all drawn around the same head.
#pragma once

#include "art.hpp"

namespace art {

enum class Fringe { Straight, Side, Parted, Curly };
enum class Extra { None, Ponytail, Pigtails, Braids, TopBun, TwinBuns, Bow, Afro, Puffs };

struct Hair {
    Rgb col;
    Rgb tip;            // colour at the ends (ombre); same as col for none
    double length;      // bottom of the back hair; 0: no back hair (short cut)
    double spread = 0;  // how far the back hair widens at the bottom
    Fringe fringe = Fringe::Straight;
    bool wavy = false;
    Extra extra = Extra::None;
    Rgb tie = hex(0xFF7FB0);  // ribbon / tie colour
};

void draw_hair(cairo_t* cr, const Hair& h);

}  // namespace art
