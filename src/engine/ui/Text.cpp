// The text label's scene-file fields.
#include "engine/ui/Text.h"

#include "engine/core/Catalogue.h"
#include "engine/scene/TypeBuilder.h"

namespace zel {

std::string Text::Message::Shown() const {
    std::string s = plural.empty() ? Tr(id) : TrN(id, plural, count);
    for (const auto& [name, value] : args) s = Format(std::move(s), {{name, value}});
    return s;
}

const std::string& Text::GetText() const {
    if (shownIn_ != Language::Generation()) {
        shown_ = message_.Shown();
        shownIn_ = Language::Generation();
    }
    return shown_;
}

void Text::SetText(std::string t) { SetMessage(Message{std::move(t), {}, 0, {}}); }

void Text::SetMessage(Message m) {
    message_ = std::move(m);
    shownIn_ = 0;
}

void Text::Describe(TypeBuilder<Text>& t) {
    t.Custom(
         "text",
         [](Text& x, const json& j, LoadContext& c) {
             std::string value;
             Codec<std::string>::Load(j, value, c, "Text.text");
             x.SetText(std::move(value));
         },
         [](const Text& x) { return json(x.GetText()); })
        .LoadOnly("fontSize", &Text::fontSize)
        .LoadOnly("bold", &Text::bold)
        .LoadOnly("align", &Text::align)
        .LoadOnly("color", &Text::color)
        .LoadOnly("italic", &Text::italic)
        .LoadOnly("outline", &Text::outline)
        .LoadOnly("outlineWidth", &Text::outlineWidth);
}

}  // namespace zel
