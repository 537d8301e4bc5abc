#pragma once
// A user-interface image: one sprite by resource path (or none), switched on/off, tinted by a colour.
#include <optional>
#include <string>

#include "engine/scene/Look.h"
#include "engine/scene/Registry.h"

namespace zel {

class Image : public Component {
    ZEL_COMPONENT(Image)
public:
    // The sprite's resource path; empty means no sprite. A path that names no picture leaves no sprite.
    const std::string& Sprite() const { return sprite_; }
    bool HasSprite() const;
    void SetSprite(const std::string& resourcePath) { Appearance::Set(sprite_, resourcePath); }
    void ClearSprite() { Appearance::Set(sprite_, std::string()); }
    // The picture it is likely to show next (the next choice of a cycle the player taps through), made
    // ready ahead by the renderer at the size this image is drawn at, on a frame with nothing else to
    // draw, so that showing it costs no decoding then; "" for none. What is drawn is the same either way.
    const std::string& Coming() const { return coming_; }
    void SetComing(const std::string& resourcePath) { Appearance::Set(coming_, resourcePath); }
    const Color& GetColor() const { return color_; }
    void SetColor(Color c) { Appearance::Set(color_, c); }
    // Whether taps stop at this image (an overlay that must let taps through sets this false).
    bool raycastTarget = true;
    // Keep the sprite's proportions inside the node's rectangle.
    Look<bool> preserveAspect = false;

    // Its drawing (engine/render/DrawList.h).
    int DrawOrder() const override;
    void Emit(DrawSink& sink) override;
    static void Describe(TypeBuilder<Image>& t);
    void DumpState(DumpObject& out) const override;

private:
    void EmitSprite(DrawSink& sink);
    void EmitComing(DrawSink& sink);
    std::string sprite_;
    std::string coming_;
    Color color_{};
};

}  // namespace zel
