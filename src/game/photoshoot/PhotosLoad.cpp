#include "game/photoshoot/PhotosLoad.h"

#include <algorithm>
#include <iterator>

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/figure/PosedGirl.h"
#include "game/history/UndoState.h"
#include "game/photoshoot/LoadPodium.h"
#include "game/photoshoot/Records.h"
#include "game/shell/SoundManager.h"

namespace zel::game {

namespace {
constexpr int kSlots = 3;
constexpr int kColumns = 16;
// Index of the girl inside a photo tile, after the four decor layers.
constexpr int kTileGirl = 4;
}  // namespace

Node* PhotosLoad::Slot(const std::vector<Node*>& nodes, int slot) {
    size_t i = static_cast<size_t>(slot - 1);
    return i < nodes.size() ? nodes[i] : nullptr;
}

void PhotosLoad::SetImageEnabled(Node* n, bool on) {
    if (!n) return;
    if (Image* img = n->GetComponent<Image>()) img->SetEnabled(on);
    // A button shown by its picture takes taps only while it is shown: a hidden Next must not open the
    // cover editor with an empty roll, a hidden camera must not overwrite a photo.
    if (Button* b = n->GetComponent<Button>()) b->SetEnabled(on);
}

void PhotosLoad::Mirror(Node* n) {
    if (!n) return;
    Vec3 s = n->LocalScale();
    n->SetLocalScale({-s.x, s.y, 0});
}

int PhotosLoad::FullSlots() const {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return -1;
    int full = 0;
    for (int s = 1; s <= kSlots; ++s) full += rec->IDP[s][0] != 0;
    return full;
}

void PhotosLoad::DrawTile(int slot, int cc) {
    Node* tile = Slot(Contents, slot);
    if (!tile) {
        Log::Error("PhotosLoad: no photo tile for slot " + std::to_string(slot));
        return;
    }
    tile->SetActive(true);
    if (auto* podium = tile->GetComponent<LoadPodium>()) podium->LoadPodiumS(slot, cc);
    else
        Log::Error("PhotosLoad: photo tile '" + tile->Path() + "' has no LoadPodium");
    Node* girl = tile->Child(kTileGirl);
    if (auto* dress = girl ? girl->GetComponent<figure::PosedGirl>() : nullptr) dress->LoadAllSelected(slot, cc);
    else
        Log::Error("PhotosLoad: photo tile '" + tile->Path() + "' has no girl at child 4");
}

void PhotosLoad::Awake() { SoundManager::PlayPodiumSong(); }

void PhotosLoad::Start() {
    TCharacter* rec = photo::RecordOf(CharacterInit::CC, "PhotosLoad");
    RPozition = rec ? rec->IDP[0][0] : 0;
    SetImageEnabled(NextBut, false);
    CurrentPhoto = 1;
    if (RPozition == 2) Mirror(Personaj);
    // A pose never set shows the girl as she is; row 0 keeps its 0 until she is mirrored.
    if (RPozition == 0) RPozition = 1;
    // Every visit starts with an empty roll; the old copies stay in the other columns, unused.
    if (rec)
        for (int s = 1; s <= kSlots; ++s) rec->IDP[s][0] = 0;
    for (int s = 1; s <= kSlots; ++s)
        if (!rec || rec->IDP[s][0] == 0)
            if (Node* x = Slot(Xuri, s)) x->SetActive(false);
}

void PhotosLoad::ChangeOrientation() {
    TCharacter* rec = photo::RecordOf(CharacterInit::CC, "PhotosLoad");
    if (!rec) return;
    RPozition = RPozition == 2 ? 1 : 2;
    Mirror(Personaj);
    rec->IDP[0][0] = RPozition;
}

void PhotosLoad::AddPhoto(bool Flash) {
    TCharacter* rec = photo::RecordOf(CharacterInit::CC, "PhotosLoad");
    if (!rec) return;
    if (Flash && CameraFlash) {
        CameraFlash->SetActive(true);
        if (auto* anim = CameraFlash->GetComponent<Animator>()) anim->Play("Flash");
    }
    // The first empty slot takes the photo; with all three full, the slot after the last photo is
    // overwritten.
    for (int s = 1; s <= kSlots; ++s) {
        if (rec->IDP[s][0] == 0) {
            CurrentPhoto = s;
            break;
        }
    }
    int slot = CurrentPhoto;
    for (int c = 0; c < kColumns; ++c) rec->IDP[slot][c] = rec->IDP[0][c];
    // The photo keeps the colours she wears, beside its row.
    std::copy(std::begin(rec->COL[0]), std::end(rec->COL[0]), std::begin(rec->COL[slot]));
    // A full slot always holds the pose shown, 1 or 2, even when row 0 never had one.
    rec->IDP[slot][0] = RPozition;

    DrawTile(slot, CharacterInit::CC);
    if (Node* n = Slot(Numbers, slot)) n->SetActive(false);
    if (Node* x = Slot(Xuri, slot)) x->SetActive(true);

    CurrentPhoto = CurrentPhoto + 1 > kSlots ? 1 : CurrentPhoto + 1;
    if (rec->IDP[1][0] != 0 && rec->IDP[2][0] != 0 && rec->IDP[3][0] != 0) {
        SetImageEnabled(GetNode(), false);
        SetImageEnabled(NextBut, true);
    }
}

void PhotosLoad::DeleteElement(int ID) {
    if (ID < 1 || ID > kSlots) {
        Log::Error("PhotosLoad: no photo slot " + std::to_string(ID) + " (1-3)");
        return;
    }
    TCharacter* rec = photo::RecordOf(CharacterInit::CC, "PhotosLoad");
    if (!rec) return;
    if (Node* t = Slot(Contents, ID)) t->SetActive(false);
    if (Node* n = Slot(Numbers, ID)) n->SetActive(true);
    for (int c = 0; c < kColumns; ++c) rec->IDP[ID][c] = 0;
    std::fill(std::begin(rec->COL[ID]), std::end(rec->COL[ID]), 0);
    if (Node* x = Slot(Xuri, ID)) x->SetActive(false);
    SetImageEnabled(GetNode(), true);
    SetImageEnabled(NextBut, false);
}

UndoState PhotosLoad::SaveUndoState() const {
    nlohmann::json s = {{"photo", CurrentPhoto}, {"pose", RPozition}};
    if (Personaj) {
        Vec3 v = Personaj->LocalScale();
        s["scale"] = {v.x, v.y, v.z};
    }
    return {std::move(s)};
}

void PhotosLoad::RestoreUndoState(const UndoState& saved) {
    const nlohmann::json& state = saved.data;
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    if (state.is_object()) {
        CurrentPhoto = state.value("photo", CurrentPhoto);
        RPozition = state.value("pose", RPozition);
    }
    // The live girl mirrored (or not) exactly as she was.
    if (Personaj && state.is_object() && state.contains("scale")) {
        const auto& v = state["scale"];
        Personaj->SetLocalScale({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
    }
    bool anyEmpty = false;
    for (int s = 1; s <= kSlots; ++s) {
        const bool full = rec->IDP[s][0] != 0;
        anyEmpty |= !full;
        if (full) DrawTile(s, CharacterInit::CC);
        else if (Node* t = Slot(Contents, s))
            t->SetActive(false);
        if (Node* n = Slot(Numbers, s)) n->SetActive(!full);
        if (Node* x = Slot(Xuri, s)) x->SetActive(full);
    }
    SetImageEnabled(GetNode(), anyEmpty);
    SetImageEnabled(NextBut, !anyEmpty);
}

void PhotosLoad::Describe(TypeBuilder<PhotosLoad>& t) {
    t.Field("Contents", &PhotosLoad::Contents)
        .Field("Numbers", &PhotosLoad::Numbers)
        .Field("Xuri", &PhotosLoad::Xuri)
        .Field("Personaj", &PhotosLoad::Personaj)
        .Field("NextBut", &PhotosLoad::NextBut)
        .Field("CameraFlash", &PhotosLoad::CameraFlash)
        // How many of the current girl's slots are full: the roll's state, 0 to 3.
        .State("FullSlots", [](const PhotosLoad& p) { return json(p.FullSlots()); })
        .Op("ChangeOrientation", &PhotosLoad::ChangeOrientation)
        .Op("AddPhoto", &PhotosLoad::AddPhoto)
        .Op("DeleteElement", &PhotosLoad::DeleteElement)
        .Static("CurrentPhoto", &PhotosLoad::CurrentPhoto)
        .ResetStatics(&PhotosLoad::ResetStatics);
}

void PhotosLoad::ResetStatics() {
    CurrentPhoto = 1;
    RPozition = 1;
}

}  // namespace zel::game
