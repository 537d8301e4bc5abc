#include "game/dressup/LoadCharacterDressup.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "game/dressup/SelectMenuScript.h"
#include "game/history/UndoState.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

namespace {
struct CategoryInfo {
    int layer;
    const char* stem;
};
// Category 1-11 at index 1-11: the layer it is drawn on and its picture stem under the dress-up root.
constexpr CategoryInfo kCategories[12] = {
    {-1, ""},
    {9, "coafuri/E-coafura"},
    {1, "coliere/E-colier"},
    {5, "rochii/E-rochie"},
    {6, "bluze/E-bluza"},
    {5, "fuste/E-fusta"},
    {5, "pantaloni/E-pantaloni"},
    {5, "pantalonasi/E-pantalonasi"},
    {2, "colanti/E-colanti"},
    {4, "pantofi/E-pantofi"},
    {7, "posete/E-poseta"},
    {10, "coronite/E-coronita"},
};
bool IsCategory(int c) { return c >= 1 && c <= 11; }
}  // namespace

int LoadCharacterDressup::LayerOf(int category) { return IsCategory(category) ? kCategories[category].layer : -1; }

std::string LoadCharacterDressup::StemOf(int category) {
    return IsCategory(category) ? std::string(kRoot) + kCategories[category].stem : std::string();
}

std::string LoadCharacterDressup::BodyPath(int characterNumber) {
    return std::string(kRoot) + "pers" + std::to_string(characterNumber);
}

std::string LoadCharacterDressup::OwnHairPath(int characterNumber) {
    return std::string(kRoot) + "coafuri/pers" + std::to_string(characterNumber) + "-coafura0";
}

Image* LoadCharacterDressup::LayerImage(Node* girl, int index) {
    Node* layer = girl ? girl->Child(index) : nullptr;
    return layer ? layer->GetComponent<Image>() : nullptr;
}

void LoadCharacterDressup::SetLayer(Node* girl, int index, const std::string& path, bool show) {
    if (Image* img = LayerImage(girl, index)) {
        img->SetSprite(path);
        if (show) img->SetEnabled(true);
    }
}

void LoadCharacterDressup::HideLayer(Node* girl, int index) {
    if (Image* img = LayerImage(girl, index)) img->SetEnabled(false);
}

void LoadCharacterDressup::DrawOutfit(Node* girl, const int* R, int number) {
    // The hairstyle layer is never hidden: the item, or the girl's own hairstyle.
    SetLayer(girl, 9, R[1] != 0 ? StemOf(1) + std::to_string(R[1]) : OwnHairPath(number), false);
    // One lower garment on layer 5; should a row hold several, dress beats skirt beats trousers beats shorts.
    int lower = 0;
    for (int c : {3, 5, 6, 7})
        if (R[c] != 0) {
            lower = c;
            break;
        }
    if (lower) SetLayer(girl, 5, StemOf(lower) + std::to_string(R[lower]), true);
    else HideLayer(girl, 5);
    for (int c : {4, 8, 9, 10, 2, 11}) {
        if (R[c] != 0) SetLayer(girl, LayerOf(c), StemOf(c) + std::to_string(R[c]), true);
        else HideLayer(girl, LayerOf(c));
    }
}

void LoadCharacterDressup::DrawRow(Node* girl, const int* R, int number) {
    SetLayer(girl, 0, BodyPath(number), false);
    if (Node* extra = girl ? girl->Child(3) : nullptr) extra->SetActive(false);
    DrawOutfit(girl, R, number);
}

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
    if (!IsCategory(c)) {
        Log::Error("LoadCloths: no clothing category " + std::to_string(c));
        return;
    }
    int* R = rec->IDP[0];
    const int number = CharacterInit::CC + 1;
    Node* girl = GetNode();
    if (id == R[c]) id = 0;
    R[c] = id;
    if (id == 0) {
        if (c == 1) SetLayer(girl, 9, OwnHairPath(number), false);
        else HideLayer(girl, LayerOf(c));
        return;
    }
    const std::string item = StemOf(c) + std::to_string(id);
    switch (c) {
        case 1:
            PlayEffect(0);
            SetLayer(girl, 9, item, false);
            break;
        case 2:
            PlayEffect(1);
            SetLayer(girl, 1, item, true);
            break;
        case 3:
            SetLayer(girl, 5, item, true);
            PlayEffect(2);
            HideLayer(girl, 6);
            R[4] = R[5] = R[6] = R[7] = 0;
            break;
        case 4:
            PlayEffect(1);
            SetLayer(girl, 6, item, true);
            if (R[3] != 0) HideLayer(girl, 5);
            R[3] = 0;
            break;
        case 5:
            PlayEffect(3);
            SetLayer(girl, 5, item, true);
            R[3] = R[6] = R[7] = 0;
            break;
        case 6:
            PlayEffect(4);
            R[3] = R[5] = R[7] = 0;
            SetLayer(girl, 5, item, true);
            break;
        case 7:
            PlayEffect(3);
            R[3] = R[5] = R[6] = 0;
            SetLayer(girl, 5, item, true);
            break;
        case 8:
            PlayEffect(4);
            SetLayer(girl, 2, item, true);
            break;
        case 9:
            PlayEffect(5);
            SetLayer(girl, 4, item, true);
            break;
        case 10:
            PlayEffect(id <= 10 ? 7 : 6);
            SetLayer(girl, 7, item, true);
            break;
        case 11:
            PlayEffect(0);
            SetLayer(girl, 10, item, true);
            break;
    }
}

void LoadCharacterDressup::LoadAll() {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    DrawRow(GetNode(), rec->IDP[0], CharacterInit::CC + 1);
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
    Node* girl = GetNode();
    // Mirror by the row's pose: -1 for pose 2, +1 otherwise (the tiles scale their podium, not the girl).
    Vec3 s = girl->LocalScale();
    girl->SetLocalScale({R[0] == 2 ? -1.0f : 1.0f, s.y, 0.0f});
    DrawRow(girl, R, CC + 1);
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
