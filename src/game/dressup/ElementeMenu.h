#pragma once
// Item-strip drawing for the dress-up screen, with no instances: the table of item-picture stems and
// the redraw of the item pictures and highlight frames of a strip from the current girl's record.
#include <string>
#include <vector>

#include "engine/scene/Registry.h"

namespace zel::game {

class ElementeMenu : public Component {
    ZEL_COMPONENT(ElementeMenu)
public:
    // Entry k is the item-picture stem of category k+1; the picture of item n is the stem followed by n.
    static const std::vector<std::string>& NumeButoane();

    // Highlight frames, then the item pictures of the strip for the category CurrentMenu.
    static void UpdateButtons(Node* objectRef);
    // Only the highlight frames: the frame of the worn item on, every other off.
    static void ReloadHeighLights(Node* objectRef);

    static void Describe(TypeBuilder<ElementeMenu>& t);

private:
    // The item pictures of a strip showing `category`: item `worn` in colourway `way`, the rest in theirs.
    static void ShowColours(Node* objectRef, int category, int worn, int way);
};

}  // namespace zel::game
