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
    static constexpr int kEffects[12] = {-1, 0, 1, 2, 1, 3, 4, 3, 4, 5, -1, 0};
    if (category == 10) return id <= 10 ? 7 : 6;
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
    int* R = rec->IDP[0];
    // Tapping the item she wears takes it off.
    if (id == R[c]) id = 0;
    if (id != 0) PlayEffect(EffectOf(c, id));
    figure::Wear(GetNode(), R, c, id, CharacterInit::CC + 1);
}

void LoadCharacterDressup::LoadAll() {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    figure::DrawRow(GetNode(), rec->IDP[0], CharacterInit::CC + 1);
}

void LoadCharacterDressup::ResetLook() {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    for (int& v : rec->IDP[0]) v = 0;
    LoadAll();
}

void LoadCharacterDressup::LoadAllSelected(int Nr, int CC) {
    TCharacter* rec = CharacterInit::Find(CC);
    if (!rec) return;
    if (Nr < 0 || Nr > 3) {
        Log::Error("LoadAllSelected: no look row " + std::to_string(Nr));
        return;
    }
    DrawPosedRow(rec->IDP[Nr], CC);
}

void LoadCharacterDressup::DrawPosedRow(const int* R, int CC) {
    figure::DrawPosedRow(GetNode(), R, CC + 1);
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
        .Op("LoadAll", &LoadCharacterDressup::LoadAll)
        .Op("ResetLook", &LoadCharacterDressup::ResetLook);
}

}  // namespace zel::game
