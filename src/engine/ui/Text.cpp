// The text label's scene-file fields.
#include "engine/ui/Text.h"

#include "engine/scene/TypeBuilder.h"

namespace zel {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Custom(
         "text", [](Text& x, const json& j, LoadContext& c) { Codec<std::string>::Load(j, x.text_, c, "Text.text"); },
         [](const Text& x) { return json(x.text_); })
        .LoadOnly("fontSize", &Text::fontSize)
        .LoadOnly("bold", &Text::bold)
        .LoadOnly("align", &Text::align)
        .LoadOnly("color", &Text::color);
}

}  // namespace zel
