#include "game/dressup/LoadCharacterDressup.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "game/dressup/SelectMenuScript.h"
#include "game/figure/Figure.h"
#include "game/history/UndoState.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

namespace {
// The sparkle played when item `id` of category 1-11 is put on.
int EffectOf(int category, int id) {
    static constexpr int kEffects[kCategoryCount + 1] = {-1, 0, 1, 2, 1, 3, 4, 3, 4, 5, -1, 0};
    if (category == ColumnOf(Category::Bag)) return id <= 10 ? 7 : 6;
    return kEffects[category];
}
}  // namespace

void LoadCharacterDressup::PlayEffect(int k) {
    // A girl whose effects are not set (photo tiles, covers) plays none instead of failing.
    ParticleEffect* fx = k >= 0 && k < static_cast<int>(Particles.size()) ? Particles[static_cast<size_t>(k)] : nullptr;
    if (!fx) return;
    fx->SetEmission(true);
    fx->Stop();
    fx->Play();
}

void LoadCharacterDressup::LoadCloths(int id) {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    const int c = SelectMenuScript::CurrentMenu;
    // The category indexes the wardrobe row: refuse anything the tabs cannot give rather than write past it.
    if (!figure::IsCategory(c)) {
        Log::Error("LoadCloths: no clothing category " + std::to_string(c));
        return;
    }
    int* R = rec->IDP[look::kEdited];
    // Tapping the item she wears takes it off.
    if (id == R[c]) id = 0;
    if (id != 0) PlayEffect(EffectOf(c, id));
    figure::Wear(GetNode(), R, rec->COL[look::kEdited], c, id, CharacterInit::CC + 1);
}

void LoadCharacterDressup::LoadColour(int way) {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    const int c = SelectMenuScript::CurrentMenu;
    // Swatches are numbered from 1 in the scene file, as the item buttons are; the record holds 0-7.
    if (!figure::IsCategory(c) || way < 1 || way > kColourways) {
        Log::Error("LoadColour: no colourway " + std::to_string(way) + " (1-" + std::to_string(kColourways) +
                   ") for category " + std::to_string(c));
        return;
    }
    int* R = rec->IDP[look::kEdited];
    int* colours = rec->COL[look::kEdited];
    if (WayOf(colours, c) == way - 1) return;
    // The sparkle of putting the item on: the same garment, new colour. The hair colour sparkles over her
    // own hairstyle too.
    const bool worn = R[c] != 0 || c == ColumnOf(Category::Hair);
    if (worn) PlayEffect(EffectOf(c, R[c]));
    figure::Recolour(GetNode(), R, colours, c, way - 1, CharacterInit::CC + 1);
}

void LoadCharacterDressup::LoadAll() {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    figure::DrawRow(GetNode(), rec->IDP[look::kEdited], rec->COL[look::kEdited], CharacterInit::CC + 1);
}

void LoadCharacterDressup::ResetLook() {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    for (int& v : rec->IDP[look::kEdited]) v = 0;
    // A fresh look wears every item in its own colours.
    for (int& v : rec->COL[look::kEdited]) v = 0;
    LoadAll();
}

void LoadCharacterDressup::LoadAllSelected(int Nr, int CC) {
    TCharacter* rec = CharacterInit::Find(CC);
    if (!rec) return;
    if (Nr < look::kEdited || Nr >= look::kRows) {
        Log::Error("LoadAllSelected: no look row " + std::to_string(Nr));
        return;
    }
    DrawPosedRow(rec->IDP[Nr], rec->COL[Nr], CC);
}

void LoadCharacterDressup::DrawPosedRow(const int* R, const int* colours, int CC) {
    figure::DrawPosedRow(GetNode(), R, colours, CC + 1);
    if (!Started()) drewStoredRow_ = true;
}

void LoadCharacterDressup::RestoreUndoState(const UndoState&) {
    if (!Particles.empty() && Particles[0]) LoadAll();
}

void LoadCharacterDressup::Start() {
    if (!Particles.empty() && Particles[0]) {
        for (size_t k = 0; k < 8 && k < Particles.size(); ++k) {
            if (!Particles[k]) continue;
            Particles[k]->GetNode()->SetActive(true);
            Particles[k]->SetEmission(false);
        }
    }
    if (!drewStoredRow_) LoadAll();
}

void LoadCharacterDressup::Describe(TypeBuilder<LoadCharacterDressup>& t) {
    t.Field("Particles", &LoadCharacterDressup::Particles)
        .Op("LoadCloths", &LoadCharacterDressup::LoadCloths)
        .Op("LoadColour", &LoadCharacterDressup::LoadColour)
        .Op("LoadAll", &LoadCharacterDressup::LoadAll)
        .Op("ResetLook", &LoadCharacterDressup::ResetLook);
}

}  // namespace zel::game
