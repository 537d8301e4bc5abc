#pragma once
// A text element, drawn with the game's font into its node's rectangle.
#include <string>

#include "engine/core/Types.h"
#include "engine/scene/Registry.h"

namespace zel {

class Text : public Component {
    ZEL_COMPONENT(Text)
public:
    enum class Align { Left = 0, Center = 1, Right = 2 };
    const std::string& GetText() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize = 48;
    bool bold = false;
    Align align = Align::Center;
    Color color{0.25f, 0.2f, 0.3f, 1};
    // Where a drawing renderer last put the text and at which pixel size (tests check texts stay in their box).
    struct Drawn {
        IRect rect;
        int pixelSize = 0;
    } drawn;

    static void Describe(TypeBuilder<Text>& t);

private:
    std::string text_;
};

}  // namespace zel
