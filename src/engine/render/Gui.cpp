#include "engine/render/Gui.h"

namespace zel {
void Gui::DrawTexture(IRect rect, const std::string& sprite, Color tint) {
    items_.push_back(Item{Item::Kind::Texture, rect, sprite, tint, "", 0});
}
void Gui::DrawRect(IRect rect, Color fill) { items_.push_back(Item{Item::Kind::Rect, rect, "", fill, "", 0}); }
void Gui::DrawText(IRect rect, const std::string& text, int fontSize, Color color) {
    items_.push_back(Item{Item::Kind::Text, rect, "", color, text, fontSize});
}
}  // namespace zel
