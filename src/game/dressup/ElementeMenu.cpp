/*
 * Redraws an item strip for the category in SelectMenuScript::CurrentMenu from the current girl's
 * edited look. Each child of the strip is one item button: its own Image is the highlight frame
 * and its child 1 holds the item picture. UpdateButtons sets all the pictures for a newly opened
 * category, while ReloadHeighLights only moves the frame and refreshes colours on a strip that
 * already shows the category.
 */
#include "game/dressup/ElementeMenu.h"

#include "engine/resources/ColourwayMath.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/dressup/SelectMenuScript.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

const std::vector<std::string>& ElementeMenu::NumeButoane() {
    // The order must follow the category columns of the wardrobe record, because callers index
    // with category - 1: category 3 takes entry 2, so its item 4 is "B-rochie4".
    static const std::vector<std::string> table = {
        "Sprites/PREZENTARE ELEMENTE/B-coafura",     "Sprites/PREZENTARE ELEMENTE/B-colier",
        "Sprites/PREZENTARE ELEMENTE/B-rochie",      "Sprites/PREZENTARE ELEMENTE/B-bluza",
        "Sprites/PREZENTARE ELEMENTE/B-fusta",       "Sprites/PREZENTARE ELEMENTE/B-pantaloni",
        "Sprites/PREZENTARE ELEMENTE/B-pantalonasi", "Sprites/PREZENTARE ELEMENTE/B-colanti",
        "Sprites/PREZENTARE ELEMENTE/B-pantofi",     "Sprites/PREZENTARE ELEMENTE/B-poseta",
        "Sprites/PREZENTARE ELEMENTE/B-coronita",
    };
    return table;
}

void ElementeMenu::ReloadHeighLights(Node* objectRef) {
    if (!objectRef) return;
    // All frames go off before any check, so a missing record, an unknown category or nothing worn
    // leaves the strip without a highlight.
    for (auto& child : objectRef->Children())
        if (auto* frame = child->GetComponent<Image>()) frame->SetEnabled(false);
    const int c = SelectMenuScript::CurrentMenu;
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec || c < 1 || c > 11) return;
    const int v = rec->IDP[look::kEdited][c];
    // Comes before the return for v == 0, so that an item just taken off goes back to its own
    // colours.
    ShowColours(objectRef, c, v, WayOf(rec->COL[look::kEdited], c));
    if (v == 0) return;
    // Items count from 1 and children from 0: item 3 is lit on child 2.
    if (Node* worn = objectRef->Child(v - 1))
        if (auto* frame = worn->GetComponent<Image>()) frame->SetEnabled(true);
}

void ElementeMenu::ShowColours(Node* objectRef, int category, int worn, int way) {
    const std::string& stem = NumeButoane()[static_cast<size_t>(category - 1)];
    for (int k = 0; k < objectRef->ChildCount(); ++k) {
        Node* picture = objectRef->Child(k)->Child(1);
        auto* img = picture ? picture->GetComponent<Image>() : nullptr;
        if (!img) continue;
        // Only a strip showing this category's items: the worn one in her colour, the others in their own.
        const std::string own = stem + std::to_string(k + 1);
        std::string base = img->Sprite();
        int shown = 0;
        colourway::SplitPath(img->Sprite(), base, shown);
        // The colourway is split off before comparing, so a picture already recoloured still
        // matches its item; a picture of another category is left alone.
        if (base != own) continue;
        // With worn at 0 no k + 1 matches, and every picture gets colourway 0.
        img->SetSprite(colourway::PathOf(own, k + 1 == worn ? way : 0));
    }
}

void ElementeMenu::UpdateButtons(Node* objectRef) {
    if (!objectRef) return;
    // On a change of category the pictures are still the old ones here, so the colour pass inside
    // skips them; that is why ShowColours is called again once the new pictures are set.
    ReloadHeighLights(objectRef);
    const int c = SelectMenuScript::CurrentMenu;
    if (c < 1 || c > 11) return;
    const std::string& stem = NumeButoane()[static_cast<size_t>(c - 1)];
    for (int k = 0; k < objectRef->ChildCount(); ++k) {
        Node* picture = objectRef->Child(k)->Child(1);
        if (auto* img = picture ? picture->GetComponent<Image>() : nullptr)
            img->SetSprite(stem + std::to_string(k + 1));
    }
    // The worn item's button in the colour she chose.
    if (TCharacter* rec = CharacterInit::FindCurrent())
        ShowColours(objectRef, c, rec->IDP[look::kEdited][c], WayOf(rec->COL[look::kEdited], c));
}

void ElementeMenu::Describe(TypeBuilder<ElementeMenu>& t) {
    t.StaticState("NumeButoane", [] { return json(NumeButoane()); });
}

}  // namespace zel::game
