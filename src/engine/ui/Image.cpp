// The interface image: whether its sprite names a picture, its scene-file fields, its dump and its drawing.
#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"

namespace zel {

bool Image::HasSprite() const {
    if (sprite_.empty()) return false;
    // Without an engine's resources to look in, a named sprite counts as there.
    const EngineContext* context = ContextOf(GetNode());
    if (!context || !context->resources) return true;
    int w, h;
    return context->resources->SpriteSize(sprite_, w, h);
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.Custom(
         "sprite",
         [](Image& i, const json& j, LoadContext& c) {
             if (j.is_null()) i.sprite_.clear();
             else
                 Codec<std::string>::Load(j, i.sprite_, c, "Image.sprite");
         },
         nullptr)
        .Custom(
            "color", [](Image& i, const json& j, LoadContext& c) { Codec<Color>::Load(j, i.color_, c, "Image.color"); },
            nullptr)
        .LoadOnly("raycastTarget", &Image::raycastTarget)
        .LoadOnly("preserveAspect", &Image::preserveAspect);
}

void Image::DumpState(DumpObject& out) const {
    out["sprite"] = HasSprite() ? json(sprite_) : json(nullptr);
    out["enabled"] = IsEnabled();
    out["color"] = Codec<Color>::Dump(color_);
}

int Image::DrawOrder() const { return DrawStage::kPicture; }

namespace {
// A w x h picture fitted inside `r`, centred, keeping its proportions.
IRect FitInside(IRect r, int w, int h) {
    const double s = std::min(double(r.w) / w, double(r.h) / h);
    const int fw = std::max(1, int(std::lround(w * s))), fh = std::max(1, int(std::lround(h * s)));
    return {r.x + (r.w - fw) / 2, r.y + (r.h - fh) / 2, fw, fh};
}
}  // namespace

void Image::Emit(DrawSink& sink) {
    EmitSprite(sink);
    // After the picture shown, so that one made ready ahead is taken up before the next is asked for.
    if (!coming_.empty() && coming_ != sprite_) EmitComing(sink);
}

void Image::EmitComing(DrawSink& sink) {
    // Where the coming picture would be drawn (also while this image shows nothing).
    IRect r = CanvasRect(GetNode(), &sink.Res());
    int w = 0, h = 0;
    if (preserveAspect && !r.Empty() && sink.Res().SpriteSize(coming_, w, h) && w > 0 && h > 0) r = FitInside(r, w, h);
    if (!r.Empty()) sink.Prepare(this, coming_, r, GetNode()->WorldScale().x < 0);
}

void Image::EmitSprite(DrawSink& sink) {
    if (!IsEnabled() || sprite_.empty()) return;
    const auto& data = sink.Picture(this, sprite_);
    if (!data || !data->Drawable()) return;
    const Node* node = GetNode();
    IRect r = CanvasRect(node, &sink.Res());
    if (r.Empty()) return;
    if (preserveAspect) r = FitInside(r, data->width, data->height);
    Color c = color_;
    c.a *= sink.Alpha();
    c.r *= sink.Shade();
    c.g *= sink.Shade();
    c.b *= sink.Shade();
    if (const Button* button = GetComponent<Button>(); button && !button->interactable) {
        // A button that cannot be pressed is shown greyed, as the player expects.
        c.r *= 0.55f;
        c.g *= 0.55f;
        c.b *= 0.55f;
        c.a *= 0.6f;
    }
    sink.DrawSprite(
        {.path = sprite_, .picture = data, .full = r, .flip = node->WorldScale().x < 0, .tint = c, .owner = this});
}

}  // namespace zel
