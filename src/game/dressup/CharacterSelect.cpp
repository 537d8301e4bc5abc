/*
 * Steps the shared index CharacterInit::CC through the girls and redraws this node to match. Every
 * change follows one path: the index or the record is altered first, then LoadAll draws the edited
 * look from the current record and ShowName picks the plate for the index. Neither keeps a copy,
 * so both can be called again at any time.
 */
#include "game/dressup/CharacterSelect.h"

#include "engine/scene/TypeBuilder.h"
#include "game/figure/Figure.h"
#include "game/history/UndoState.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

bool CharacterSelect::IsDefault() const {
    TCharacter* rec = CharacterInit::FindCurrent();
    return rec && figure::ShowsTShirt(rec->IDP[look::kEdited]);
}

void CharacterSelect::LoadAll() {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    figure::DrawRowInTShirt(GetNode(), rec->IDP[look::kEdited], rec->COL[look::kEdited], CharacterInit::CC + 1);
}

void CharacterSelect::ShowName() {
    // The index is used unchecked, so CC must stay within 0-4, the five plates; the wrapping in
    // NextCharacter and PrevCharacter keeps it there.
    if (Name) Name->SetSprite(Names[static_cast<size_t>(CharacterInit::CC)]);
}

void CharacterSelect::NextCharacter() {
    // Wraps past the last girl: 3 goes to 4, and 4 goes back to 0.
    if (CharacterInit::CC > 3) CharacterInit::CC = 0;
    else
        ++CharacterInit::CC;
    LoadAll();
    ShowName();
}

void CharacterSelect::PrevCharacter() {
    if (CharacterInit::CC < 1) CharacterInit::CC = 4;
    else
        --CharacterInit::CC;
    LoadAll();
    ShowName();
}

void CharacterSelect::CharacterReset() {
    // Nothing to reset before the records exist.
    if (!CharacterInit::FindCurrent()) return;
    CharacterInit::ResetChar(CharacterInit::CC);
    LoadAll();
}

// The saved state is not read: the drawing comes from CC and the records, so these must already be
// restored when this runs.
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
