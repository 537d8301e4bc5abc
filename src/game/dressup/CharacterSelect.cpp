#include "game/dressup/CharacterSelect.h"

#include "game/figure/Figure.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

bool CharacterSelect::IsDefault() const {
    TCharacter* rec = CharacterInit::FindCurrent();
    return rec && figure::ShowsTShirt(rec->IDP[0]);
}

void CharacterSelect::LoadAll() {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    Node* girl = GetNode();
    const int number = CharacterInit::CC + 1;
    figure::DrawBody(girl, number);
    // The t-shirt covers the body while she wears neither a dress nor a blouse.
    if (Node* tshirt = girl->Child(figure::kTShirt)) {
        if (IsDefault()) {
            figure::SetLayer(girl, figure::kTShirt, figure::TShirtPath(number), false);
            tshirt->SetActive(true);
        } else {
            tshirt->SetActive(false);
        }
    }
    figure::DrawOutfit(girl, rec->IDP[0], number);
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

void CharacterSelect::RestoreUndoState(const nlohmann::json&) {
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
