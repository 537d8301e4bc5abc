#include "game/dressup/CharacterSelect.h"

#include "engine/scene/TypeBuilder.h"
#include "game/dressup/LoadCharacterDressup.h"
#include "game/history/UndoState.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

std::string CharacterSelect::TShirtPath(int characterNumber) {
    return std::string(LoadCharacterDressup::kRoot) + "bluze/pers" + std::to_string(characterNumber) + "-tshirt";
}

bool CharacterSelect::IsDefault() const {
    TCharacter* rec = CharacterInit::FindCurrent();
    return rec && rec->IDP[0][3] + rec->IDP[0][4] == 0;
}

void CharacterSelect::LoadAll() {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    Node* girl = GetNode();
    const int number = CharacterInit::CC + 1;
    LoadCharacterDressup::SetLayer(girl, 0, LoadCharacterDressup::BodyPath(number), false);
    if (Node* extra = girl->Child(3)) extra->SetActive(false);
    // The t-shirt covers the body while she wears neither a dress nor a blouse.
    if (Node* tshirt = girl->Child(11)) {
        if (IsDefault()) {
            LoadCharacterDressup::SetLayer(girl, 11, TShirtPath(number), false);
            tshirt->SetActive(true);
        } else {
            tshirt->SetActive(false);
        }
    }
    LoadCharacterDressup::DrawOutfit(girl, rec->IDP[0], number);
}

void CharacterSelect::ShowName() {
    if (Name) Name->SetSprite(Names[static_cast<size_t>(CharacterInit::CC)]);
}

void CharacterSelect::NextCharacter() {
    if (CharacterInit::CC > 3) CharacterInit::CC = 0;
    else ++CharacterInit::CC;
    LoadAll();
    ShowName();
}

void CharacterSelect::PrevCharacter() {
    if (CharacterInit::CC < 1) CharacterInit::CC = 4;
    else --CharacterInit::CC;
    LoadAll();
    ShowName();
}

void CharacterSelect::CharacterReset() {
    // Nothing to reset before the records exist.
    if (!CharacterInit::FindCurrent()) return;
    CharacterInit::ResetChar(CharacterInit::CC);
    LoadAll();
}

void CharacterSelect::RestoreUndoState(const UndoState&) {
    LoadAll();
    ShowName();
}

void CharacterSelect::Start() {
    LoadAll();
    ShowName();
}

void CharacterSelect::Describe(TypeBuilder<CharacterSelect>& t) {
    t.Field("Name", &CharacterSelect::Name)
        .State("Names", [](const CharacterSelect& s) { return json(s.Names); })
        .State("IsDefault", [](const CharacterSelect& s) { return json(s.IsDefault()); })
        .Op("NextCharacter", &CharacterSelect::NextCharacter)
        .Op("PrevCharacter", &CharacterSelect::PrevCharacter)
        .Op("CharacterReset", &CharacterSelect::CharacterReset);
}

}  // namespace zel::game
