/*
 * Each call that passes its check appends one Item to items_, in call order; nothing is painted
 * here. The item copies overlay_ as it stands at that moment, so SetOverlay has to come before the
 * draws it is meant for.
 */
#include "engine/render/Gui.h"

namespace zel {

void Gui::DrawTexture(IRect rect, const std::string& sprite, Color tint) {
    if (rect.Empty() || sprite.empty()) return;
    Item item;
    item.kind = Item::Kind::Texture;
    item.rect = rect;
    item.sprite = sprite;
    item.color = tint;
    item.overlay = overlay_;
    items_.push_back(std::move(item));
}

void Gui::DrawRect(IRect rect, Color fill) {
    if (rect.Empty()) return;
    Item item;
    item.kind = Item::Kind::Rect;
    item.rect = rect;
    item.color = fill;
    item.overlay = overlay_;
    items_.push_back(std::move(item));
}

void Gui::DrawText(IRect rect, const std::string& text, int fontSize, Color color, bool bold) {
    // Only the text is tested, so a text with an empty rectangle is still queued.
    if (text.empty()) return;
    Item item;
    item.kind = Item::Kind::Text;
    item.rect = rect;
    item.text = text;
    item.fontSize = fontSize;
    item.color = color;
    item.bold = bold;
    item.overlay = overlay_;
    items_.push_back(std::move(item));
}

}  // namespace zel
