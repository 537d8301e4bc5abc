// Hit-testing and canvas rectangles: what a finger, the focus ring and the drawing agree a node covers.
#include "engine/ui/HitTest.h"

#include <cmath>
#include <functional>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace zel {

IRect CanvasRect(const Node* node, Resources* res) {
    Vec2 size = node->Size();
    if ((size.x <= 0 || size.y <= 0) && res) {
        if (auto* img = node->GetComponent<Image>(); img && !img->Sprite().empty()) {
            int w, h;
            if (res->SpriteSize(img->Sprite(), w, h)) size = {static_cast<float>(w), static_cast<float>(h)};
        }
    }
    if (size.x <= 0 || size.y <= 0) return {};
    Vec3 wp = node->WorldPosition();
    Vec3 ws = node->WorldScale();
    float w = size.x * std::fabs(ws.x), h = size.y * std::fabs(ws.y);
    float left = wp.x - w / 2, top = (static_cast<float>(kCanvasHeight) - wp.y) - h / 2;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), static_cast<int>(std::lround(w)),
            static_cast<int>(std::lround(h))};
}

Node* HitTest(World& world, Resources& res, int x, int y) {
    Node* hit = nullptr;
    std::function<void(Node*, bool)> walk = [&](Node* n, bool reachable) {
        if (!n->ActiveSelf() || n->PendingDestroy()) return;
        // Outside a mask's rectangle nothing below it can be touched.
        if (n->GetComponent<RectMask>() && !CanvasRect(n, &res).Contains(x, y)) reachable = false;
        // A node with an image is hit through it: a switched-off image lets the finger through, even when the
        // node carries a button. An image with no picture still catches within its given size (a plain hit
        // area). A button, slider or scrollbar with no image is hit by its rectangle.
        bool target = false;
        if (auto* img = n->GetComponent<Image>())
            target =
                img->IsEnabled() && img->raycastTarget && (img->HasSprite() || (n->Size().x > 0 && n->Size().y > 0));
        else if (n->GetComponent<Button>() || n->GetComponent<Slider>() || n->GetComponent<Scrollbar>())
            target = true;
        if (target && reachable && CanvasRect(n, &res).Contains(x, y)) hit = n;
        for (auto& c : n->Children()) walk(c.get(), reachable);
    };
    for (Node* r : world.Roots()) walk(r, true);
    return hit;
}

}  // namespace zel
