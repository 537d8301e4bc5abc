#pragma once
// A text element, drawn with the game's font into its node's rectangle. It holds a message (an English
// text of the catalogue, with its count and placeholders) and shows it in the language shown, anew when
// the language changes (engine/core/Catalogue.h).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Types.h"
#include "engine/scene/Look.h"
#include "engine/scene/Registry.h"

namespace zel {

class Text : public Component {
    ZEL_COMPONENT(Text)
public:
    enum class Align { Left = 0, Center = 1, Right = 2 };
    // What the player reads: the message in the language shown.
    const std::string& GetText() const;
    // An English text of the catalogue (or one that needs none, such as "3 / 11"), shown translated.
    void SetText(std::string t);
    // A text with placeholders and, when `plural` is set, a count: {"{count} of {total}", "", -1,
    // {{"count", "1"}, {"total", "3"}}}.
    struct Message {
        std::string id;
        std::string plural;
        long count = 0;
        std::vector<std::pair<std::string, std::string>> args;
        // The message as it reads in the language shown.
        std::string Shown() const;
        bool operator==(const Message&) const = default;
    };
    void SetMessage(Message m);
    const Message& GetMessage() const { return message_; }
    Look<int> fontSize = 48;
    Look<bool> bold = false;
    Look<Align> align = Align::Center;
    Look<Color> color = Color{0.25f, 0.2f, 0.3f, 1};
    // Slanted letters (the regular face sheared when no italic face is packed).
    Look<bool> italic = false;
    // A rim of `outline` colour around every letter, `outlineWidth` pixels at `fontSize` (it grows and
    // shrinks with the drawn size). No rim when the width or the colour's alpha is 0.
    Look<Color> outline = Color{0, 0, 0, 0};
    Look<float> outlineWidth = 0.0f;
    // Where a drawing renderer last put the text and at which pixel size (tests check texts stay in their box).
    struct Drawn {
        IRect rect;
        int pixelSize = 0;
    } drawn;

    // Its drawing (engine/render/DrawList.h).
    int DrawOrder() const override;
    void Emit(DrawSink& sink) override;
    static void Describe(TypeBuilder<Text>& t);

private:
    Message message_;
    // The message as last shown, and the language generation it was shown in.
    mutable std::string shown_;
    mutable unsigned shownIn_ = 0;
};

}  // namespace zel
