// The wardrobe: twelve items in each of the eleven categories, drawn on the shared girl canvas,
// and their item-strip thumbnails. The garments are drawn by family in wardrobe_*.cpp; the
// hairstyles are hair.cpp's, with their looks here.
#include <algorithm>

#include "garment.hpp"
#include "hair.hpp"

namespace art {

using namespace fig;

namespace {

// ---------------------------------------------------------------- hairstyles
Hair hairstyle(int n) {
    // Styles 1 to 11 have their own case; the default serves 12 and any number outside that range.
    // The values fill Hair by position, so their order must follow its members. Where the closing
    // colour is left out, the member keeps its default; those looks use Extra::None or
    // Extra::Afro.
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

struct Category {
    const char* folder;  // under ELEMENTE_DRESSUP
    const char* stem;    // E-... layer stem
    const char* thumb;   // B-... item-strip stem
};

// Row order is tied to the case numbers in draw_item: category k takes its names from row k - 1,
// so category 1 reads "coafuri" and case 1 draws hair. Moving a row without its case would file
// drawings under another category's names.
const Category kCats[11] = {
    {"coafuri", "E-coafura", "B-coafura"},
    {"coliere", "E-colier", "B-colier"},
    {"rochii", "E-rochie", "B-rochie"},
    {"bluze", "E-bluza", "B-bluza"},
    {"fuste", "E-fusta", "B-fusta"},
    {"pantaloni", "E-pantaloni", "B-pantaloni"},
    {"pantalonasi", "E-pantalonasi", "B-pantalonasi"},
    {"colanti", "E-colanti", "B-colanti"},
    {"pantofi", "E-pantofi", "B-pantofi"},
    {"posete", "E-poseta", "B-poseta"},
    {"coronite", "E-coronita", "B-coronita"},
};

}  // namespace

// Categories count from 1; 11 reaches the crowns through the default, as would any unknown number.
// Layers and thumbnails both come through here, so a change to a garment shows in both.
void draw_item(cairo_t* cr, int category, int n) {
    switch (category) {
        case 1: draw_hair(cr, hairstyle(n)); break;
        case 2: wardrobe::necklace_item(cr, n); break;
        case 3: wardrobe::dress_item(cr, n); break;
        case 4: wardrobe::blouse_item(cr, n); break;
        case 5: wardrobe::skirt_item(cr, n); break;
        case 6: wardrobe::trousers_item(cr, n); break;
        case 7: wardrobe::shorts_item(cr, n); break;
        case 8: wardrobe::tights_item(cr, n); break;
        case 9: wardrobe::shoes_item(cr, n); break;
        case 10: wardrobe::bag_item(cr, n); break;
        default: wardrobe::crown_item(cr, n); break;
    }
}

void draw_item_thumb(cairo_t* cr, int category, int n, double w, double h, double pad) {
    // The item is drawn at full canvas size on a scratch image, which cairo starts off fully
    // transparent, so the alpha bounds can find its extent.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* c = cairo_create(s);
    draw_item(c, category, n);
    cairo_destroy(c);
    // Measured before the head goes in, so the box follows the hair alone.
    Box b = alpha_bounds(s);
    if (category == 1) {
        // a pale head under the hairstyle so it reads as hair
        cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        cairo_t* tc = cairo_create(t);
        KeepColours keep;
        set(tc, hex(0xFBE6DA));
        head_path(tc);
        cairo_fill(tc);
        neck_path(tc);
        cairo_fill(tc);
        // The hair goes over the head and neck. The finished image then takes the place of s,
        // whose old surface is released first, so the one destroy at the end serves both routes.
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
            // k and n are captured by value because the callbacks outlive the loop variables.
            // Category 1, item 3 gets a name ending in coafuri/E-coafura3.
            out.push_back(
                {d + c.folder + "/" + c.stem + std::to_string(n), W, H, [k, n](cairo_t* cr) { draw_item(cr, k, n); }});
            // Thumbnails of all categories share one folder, so the stem has to tell them apart.
            out.push_back({std::string("Sprites/PREZENTARE ELEMENTE/") + c.thumb + std::to_string(n), 180, 180,
                           [k, n](cairo_t* cr) { draw_item_thumb(cr, k, n, 180, 180, 10); }});
        }
}

}  // namespace art
