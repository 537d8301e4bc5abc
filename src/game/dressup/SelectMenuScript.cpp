#include "game/dressup/SelectMenuScript.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/dressup/ElementeMenu.h"
#include "game/figure/Figure.h"
#include "game/history/UndoState.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

void SelectMenuScript::Awake() { Nr = 0; }

// The open category's pictures on the girl, decoded ahead where the platform has idle moments (a tap on an
// item then only draws).
void SelectMenuScript::DecodeCategoryAhead(int category) const {
    const EngineContext* context = ContextOf(GetNode());
    if (!context || !context->resources || !figure::IsCategory(category)) return;
    for (int id = 1; id <= figure::kItemsPerCategory; ++id)
        context->resources->DecodeAhead(figure::ItemPath(category, id));
}

void SelectMenuScript::Start() {
    CurrentMenu = 1;
    DecodeCategoryAhead(CurrentMenu);
    ElementeMenu::ReloadHeighLights(Chenar);
    // A girl who already wears anything, or whose podium was already decorated, sees Next at once.
    if (TCharacter* rec = CharacterInit::FindCurrent())
        for (int col = kFirstCategory; col < look::kRowCells; ++col)
            if (rec->IDP[look::kEdited][col] != 0) {
                Nr = 4;
                break;
            }
    if (Nr > 2 && ButtonNext) ButtonNext->SetActive(true);
}

void SelectMenuScript::SetTab(int category, const std::string& suffix) {
    Node* tab = GetNode()->Child(category - 1);
    Image* img = tab ? tab->GetComponent<Image>() : nullptr;
    if (img && category >= 1 && category <= static_cast<int>(NumeButoane.size()))
        img->SetSprite(NumeButoane[static_cast<size_t>(category - 1)] + suffix);
}

void SelectMenuScript::RevealNextIfDue() {
    if (Nr > 2 && ButtonNext) ButtonNext->SetActive(true);
}

void SelectMenuScript::ChangeSelected(int ID) {
    // The category becomes the wardrobe column LoadCloths writes: only the eleven tabs' numbers are taken.
    if (ID < 1 || ID > 11) {
        Log::Error("ChangeSelected: no clothing category " + std::to_string(ID));
        return;
    }
    ++Nr;
    RevealNextIfDue();
    SetTab(CurrentMenu, TerminatieOff);
    CurrentMenu = ID;
    DecodeCategoryAhead(ID);
    SetTab(ID, TerminatieOn);
    if (Chenar && IdFunction == 1) {
        // A new category starts at the top of the strip: both the container and the strip go back to y 0.
        if (Node* box = Chenar->Parent()) box->SetLocalPosition({box->LocalPosition().x, 0, 0});
        ElementeMenu::UpdateButtons(Chenar);
        Chenar->SetLocalPosition({Chenar->LocalPosition().x, 0, 0});
    }
}

void SelectMenuScript::ReloadHeighlights() {
    if (Chenar) ElementeMenu::ReloadHeighLights(Chenar);
}

UndoState SelectMenuScript::SaveUndoState() const { return {nlohmann::json{{"menu", CurrentMenu}}}; }

void SelectMenuScript::RestoreUndoState(const UndoState& saved) {
    const nlohmann::json& state = saved.data;
    int menu = state.is_object() ? state.value("menu", CurrentMenu) : CurrentMenu;
    if (menu < 1 || menu > 11) menu = 1;
    for (int k = 1; k <= 11; ++k) SetTab(k, k == menu ? TerminatieOn : TerminatieOff);
    CurrentMenu = menu;
    if (Chenar && IdFunction == 1) ElementeMenu::UpdateButtons(Chenar);
    else
        ReloadHeighlights();
}

void SelectMenuScript::ResetStatics() {
    CurrentMenu = 1;
    Nr = 0;
}

void SelectMenuScript::Describe(TypeBuilder<SelectMenuScript>& t) {
    t.Field("NumeButoane", &SelectMenuScript::NumeButoane)
        .Field("TerminatieOn", &SelectMenuScript::TerminatieOn)
        .Field("TerminatieOff", &SelectMenuScript::TerminatieOff)
        .Field("Chenar", &SelectMenuScript::Chenar)
        .Field("IdFunction", &SelectMenuScript::IdFunction)
        .Field("ButtonNext", &SelectMenuScript::ButtonNext)
        .Op("ChangeSelected", &SelectMenuScript::ChangeSelected)
        .Op("ReloadHeighlights", &SelectMenuScript::ReloadHeighlights)
        .Static("CurrentMenu", &CurrentMenu)
        .Static("Nr", &Nr)
        .ResetStatics(&SelectMenuScript::ResetStatics);
}

}  // namespace zel::game
