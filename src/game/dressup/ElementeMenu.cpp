#include "game/dressup/ElementeMenu.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/dressup/SelectMenuScript.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

const std::vector<std::string>& ElementeMenu::NumeButoane() {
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
    for (auto& child : objectRef->Children())
        if (auto* frame = child->GetComponent<Image>()) frame->SetEnabled(false);
    const int c = SelectMenuScript::CurrentMenu;
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec || c < 1 || c > 11) return;
    const int v = rec->IDP[0][c];
    if (v == 0) return;
    if (Node* worn = objectRef->Child(v - 1))
        if (auto* frame = worn->GetComponent<Image>()) frame->SetEnabled(true);
}

void ElementeMenu::UpdateButtons(Node* objectRef) {
    if (!objectRef) return;
    ReloadHeighLights(objectRef);
    const int c = SelectMenuScript::CurrentMenu;
    if (c < 1 || c > 11) return;
    const std::string& stem = NumeButoane()[static_cast<size_t>(c - 1)];
    for (int k = 0; k < objectRef->ChildCount(); ++k) {
        Node* picture = objectRef->Child(k)->Child(1);
        if (auto* img = picture ? picture->GetComponent<Image>() : nullptr)
            img->SetSprite(stem + std::to_string(k + 1));
    }
}

void ElementeMenu::Describe(TypeBuilder<ElementeMenu>& t) {
    t.StaticState("NumeButoane", [] { return json(NumeButoane()); });
}

}  // namespace zel::game
