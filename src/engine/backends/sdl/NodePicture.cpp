// A picture of one node alone: its subtree listed by itself, fitted into a rectangle over a backdrop, and
// painted on a surface of its own, so the frame on screen and its display list stay untouched.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/backends/sdl/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"

namespace zel::canvas {

Status CanvasRenderer::CaptureNode(Node& node, Vec2 size, IRect into, const std::string& backdrop, RgbImage& out) {
    if (!canvas_) return Error{"the drawing canvas could not be made", ""};
    if (!(size.x > 0) || !(size.y > 0) || into.Empty())
        return Error{"the picture of " + node.Path() + " has no size", node.Path()};
    // The node is posed for the listing and given back its own transform and size right after.
    const Vec3 position = node.LocalPosition(), scale = node.LocalScale();
    const Vec2 ownSize = node.Size();
    const Vec3 parentScale = node.Parent() ? node.Parent()->WorldScale() : Vec3{1, 1, 1};
    const float fit = std::min(float(into.w) / size.x, float(into.h) / size.y);
    auto local = [&](float own, float parent) {
        if (parent == 0) return own;
        return (own < 0 ? -fit : fit) / std::fabs(parent);
    };
    node.SetSize(size);
    node.SetLocalScale({local(scale.x, parentScale.x), local(scale.y, parentScale.y), scale.z});
    node.SetWorldPosition({float(into.x) + float(into.w) / 2,
                           float(kCanvasHeight) - (float(into.y) + float(into.h) / 2), node.WorldPosition().z});

    std::vector<DrawItem> screen;
    screen.swap(items_);
    const IRect clip = clip_;
    const float shade = shade_;
    const void* held = held_;
    clip_ = kCanvasRect;
    shade_ = 1.0f;
    held_ = nullptr;
    offscreen_ = true;
    if (auto data = res_.Sprite(backdrop); data && data->surface)
        AddSprite(backdrop, data, kCanvasRect, false, {1, 1, 1, 1}, kCanvasRect, nullptr);
    else
        AddFill(kCanvasRect, {1, 1, 1, 1});
    AddNode(&node, 1.0f);
    offscreen_ = false;
    std::vector<DrawItem> picture;
    picture.swap(items_);
    items_.swap(screen);
    clip_ = clip;
    shade_ = shade;
    held_ = held;
    node.SetSize(ownSize);
    node.SetLocalScale(scale);
    node.SetLocalPosition(position);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        const std::string why = "cannot draw the picture of " + node.Path() + ": " + SDL_GetError();
        Log::Error(why);
        return Error{why, node.Path()};
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    Paint(surface, picture, kCanvasRect, false);
    Status read = ReadSurface(surface, kCanvasRect, out);
    SDL_FreeSurface(surface);
    return read;
}

}  // namespace zel::canvas
