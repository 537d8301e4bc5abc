// The text label's scene-file fields and its drawing.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Catalogue.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/ui/HitTest.h"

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
    // A poller may set the same text every frame: only a different one is a change on screen.
    if (m == message_) return;
    message_ = std::move(m);
    Appearance::Changed();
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

int Text::DrawOrder() const { return DrawStage::kLabel; }

void Text::Emit(DrawSink& sink) {
    drawn = {};
    if (!IsEnabled() || GetText().empty()) return;
    const Node* node = GetNode();
    Vec3 s = node->WorldScale();
    int px = RoundPixel(float(fontSize) * std::fabs(s.y));
    if (px <= 0) return;
    IRect box = CanvasRect(node, &sink.Res());
    if (box.Empty()) {
        // A text without a layout size is centred on its node and not wrapped.
        Vec3 p = node->WorldPosition();
        box = {RoundPixel(p.x), RoundPixel(kCanvasHeight - p.y), 0, 0};
    }
    Color c = color;
    c.a *= sink.Alpha();
    TextRun run{.text = GetText(),
                .pixelSize = px,
                .bold = bold,
                .italic = italic,
                .color = c,
                .box = box,
                .align = int(align.get())};
    // The rim follows the drawn size: its width is kept per pixel of the font size.
    if (outlineWidth > 0 && fontSize > 0) {
        run.outline = outline;
        run.outlineRatio = outlineWidth / float(fontSize);
    }
    TextPlaced placed = sink.DrawText(run);
    drawn = {placed.rect, placed.pixelSize};
}

}  // namespace zel
