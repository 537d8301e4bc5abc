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
        bool bold = false;
        // Drawn over the game by the platform (a toast): seen on screen, never in a capture of the game.
        bool overlay = false;
        bool operator==(const Item&) const = default;
    };
    // Draws a picture stretched into the rectangle, alpha-blended. False when the path names no picture.
    void DrawTexture(IRect rect, const std::string& sprite, Color tint = {});
    void DrawRect(IRect rect, Color fill);
    void DrawText(IRect rect, const std::string& text, int fontSize, Color color, bool bold = false);

    // Items drawn while on are platform overlays (see Item::overlay).
    void SetOverlay(bool on) { overlay_ = on; }

    // Overlays need not report what they change: the items of this frame are compared with the last
    // frame's, and only where they differ is drawn again and sent to the window. An overlay whose pixels
    // change while its items stay the same (a picture replaced under the same name) names the rectangle
    // here (canvas pixels, top-left origin) for this frame.
    void Damage(IRect rect) {
        if (!rect.Empty()) damaged_.push_back(rect);
    }

    const std::vector<Item>& Items() const { return items_; }
    const std::vector<IRect>& Damaged() const { return damaged_; }
    void Clear() {
        items_.clear();
        damaged_.clear();
        overlay_ = false;
    }

private:
    std::vector<Item> items_;
    bool overlay_ = false;
    std::vector<IRect> damaged_;
};

}  // namespace zel
