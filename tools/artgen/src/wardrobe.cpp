#include "art.hpp"
namespace art {
void add_wardrobe(std::vector<Picture>&) {}
void draw_item(cairo_t*, int, int) {}
void draw_item_thumb(cairo_t*, int, int, double, double, double) {}
}
