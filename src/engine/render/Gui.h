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
        // Drawn over the game by the platform (a toast): seen on screen, never in a capture of the game.
        bool overlay = false;
        bool operator==(const Item&) const = default;
    };
    // Draws a picture stretched into the rectangle, alpha-blended. False when the path names no picture.
    void DrawTexture(IRect rect, const std::string& sprite, Color tint = {});
    void DrawRect(IRect rect, Color fill);
    void DrawText(IRect rect, const std::string& text, int fontSize, Color color);

    // Items drawn while on are platform overlays (see Item::overlay).
    void SetOverlay(bool on) { overlay_ = on; }

    const std::vector<Item>& Items() const { return items_; }
    void Clear() {
        items_.clear();
        overlay_ = false;
    }

private:
    std::vector<Item> items_;
    bool overlay_ = false;
};

}  // namespace zel
