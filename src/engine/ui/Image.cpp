// The interface image: whether its sprite names a picture, its scene-file fields and its dump.
#include "engine/resources/Resources.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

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

}  // namespace zel
