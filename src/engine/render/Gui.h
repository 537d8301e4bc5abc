#pragma once
// The interface pass: components and platform overlays queue pictures, rectangles and texts drawn over the
// scene, in screen pixels with a top-left origin.
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace zel {

class Gui {
public:
    struct Item {
        enum class Kind { Texture, Rect, Text } kind = Kind::Texture;
        IRect rect;
        std::string sprite;  // resource path (Texture)
        Color color{};       // tint (Texture) or fill (Rect) or text colour
        std::string text;
        int fontSize = 40;
        bool operator==(const Item&) const = default;
    };
    // Draws a picture stretched into the rectangle, alpha-blended. False when the path names no picture.
    void DrawTexture(IRect rect, const std::string& sprite, Color tint = {});
    void DrawRect(IRect rect, Color fill);
    void DrawText(IRect rect, const std::string& text, int fontSize, Color color);

    const std::vector<Item>& Items() const { return items_; }
    void Clear() { items_.clear(); }

private:
    std::vector<Item> items_;
};

}  // namespace zel
