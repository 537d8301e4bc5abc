#pragma once
// The colour row of the dress-up screen: eight swatches showing the colourways of the item the current
// girl wears in the open category (the hairstyle row also colours her own hairstyle), the chosen one
// ringed. Each swatch is a button bound in the scene file to LoadCharacterDressup.LoadColour with its
// number; this component only draws the row, from the wardrobe record as it is on each frame, so every
// change (a tap, a category, an undo, a surprise, a reset) shows without being told. With nothing worn in
// the category the row is hidden.
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"

namespace zel::game {

class ColourSwatches : public Component {
    ZEL_COMPONENT(ColourSwatches)
public:
    // The row switched on and off (the swatches' parent), and the eight swatches, colourway 0 first; each
    // swatch's child 0 is its ring.
    Node* Row = nullptr;
    std::vector<Button*> Swatches;

    void Update() override;
    // It only answers changes made elsewhere.
    double StillFor() const override { return Time::kStill; }
    static void Describe(TypeBuilder<ColourSwatches>& t);

private:
    void Redraw(const std::string& picture, int way);
    // What the row shows now: the picture whose colourways it offers and the chosen one.
    std::string shown_ = "?";
    int shownWay_ = -1;
};

}  // namespace zel::game
