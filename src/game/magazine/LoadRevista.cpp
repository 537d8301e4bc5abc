#include "game/magazine/LoadRevista.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/figure/PosedGirl.h"
#include "game/history/UndoState.h"
#include "game/photoshoot/LoadPodium.h"
#include "game/shell/SoundManager.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

namespace {

// Draws row `row` of girl `cc` on a podium node and on the girl at its child 4.
void DrawTile(Node* tile, int row, int cc) {
    if (!tile) return;
    if (auto* podium = tile->GetComponent<LoadPodium>()) podium->LoadPodiumS(row, cc);
    if (Node* girl = tile->Child(4))
        if (auto* dress = girl->GetComponent<figure::PosedGirl>()) dress->LoadAllSelected(row, cc);
}

Image* ImageOf(Node* n) { return n ? n->GetComponent<Image>() : nullptr; }

}  // namespace

void LoadRevista::Awake() { SoundManager::PlayNormalSong(); }

void LoadRevista::Start() {
    LoadPhotos();
    ShowMarks();
    // Every visit starts from an empty cover; the girl index of the last stored cover stays.
    if (TCharacter* rec = CharacterInit::FindCurrent()) {
        for (int i = 0; i < cover::kGirl; ++i) rec->IDR[i] = 0;
        std::fill(std::begin(rec->IDRCol), std::end(rec->IDRCol), 0);
    }
    // What the first tap on each overlay's button will show is made ready while the player looks.
    for (const Overlay& o : kOverlays) ExpectNext(o, 0);
}

void LoadRevista::ExpectNext(const Overlay& o, int value) {
    if (Image* img = ImageOf(GetNode()->Child(o.child)))
        img->SetComing(value + 1 <= kMaxOverlay ? o.stem + std::to_string(value + 1) : std::string());
}

void LoadRevista::LoadPhotos() {
    const int cc = CharacterInit::CC;
    TCharacter* rec = CharacterInit::FindCurrent();
    for (int k = 0; k < 3; ++k) {
        Node* tile = static_cast<size_t>(k) < Contents.size() ? Contents[static_cast<size_t>(k)] : nullptr;
        DrawTile(tile, k + 1, cc);
        // With a placeholder, an empty slot shows its number instead of its tile.
        if (static_cast<size_t>(k) < Numbers.size() && Numbers[static_cast<size_t>(k)]) {
            const bool empty = !rec || rec->IDP[k + 1][0] == 0;
            Numbers[static_cast<size_t>(k)]->SetActive(empty);
            if (tile) tile->SetActive(!empty);
        }
    }
}

void LoadRevista::ShowMarks() {
    for (size_t k = 0; k < Marks.size(); ++k)
        if (Marks[k]) Marks[k]->SetActive(static_cast<int>(k) + 1 == placed_);
}

void LoadRevista::Cycle(const Overlay& o) {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) {
        Log::Error("LoadRevista: the wardrobe records are not filled yet");
        return;
    }
    int& cell = rec->IDR[o.cell];
    cell = cell + 1 > kMaxOverlay ? 0 : cell + 1;
    // A value already outside 0-8 (never written by this screen) starts the cycle again.
    if (cell < 0) cell = 0;
    DrawOverlay(o, cell);
}

void LoadRevista::DrawOverlay(const Overlay& o, int value) {
    if (Image* img = ImageOf(GetNode()->Child(o.child))) {
        if (value != 0) {
            img->SetEnabled(true);
            img->SetSprite(o.stem + std::to_string(value));
        } else {
            img->SetEnabled(false);
        }
    }
    // The next tap's picture: made ready ahead while the player looks at this one.
    ExpectNext(o, value);
    if (Button* b = this->*o.button)
        if (auto* img = b->GetComponent<Image>()) img->SetSprite(value != 0 ? o.on : o.off);
}

const LoadRevista::Overlay LoadRevista::kOverlays[4] = {
    {cover::kFrame, 1, "Sprites/revista/rame/ramaRevista", &LoadRevista::BCoperta,
     "Sprites/butoane&co/btnFrameRevistaOn", "Sprites/butoane&co/btnFrameRevistaOff"},
    {cover::kTitle, 4, "Sprites/revista/titluri/titlu", &LoadRevista::BTitlu, "Sprites/butoane&co/btnTitluriOn",
     "Sprites/butoane&co/btnTitluriOff"},
    {cover::kSubtitle, 3, "Sprites/revista/subtitlu/subtitlu", &LoadRevista::BSubtitlu,
     "Sprites/butoane&co/btnSubtitluriOn", "Sprites/butoane&co/btnSubtitluriOff"},
    {cover::kFilter, 2, "Sprites/revista/filtre/filtru", &LoadRevista::BFiltre, "Sprites/butoane&co/btnFiltreOn",
     "Sprites/butoane&co/btnFiltreOff"},
};

void LoadRevista::ChangeCoperta() { Cycle(kOverlays[0]); }
void LoadRevista::ChangeTitlu() { Cycle(kOverlays[1]); }
void LoadRevista::ChangeSubtitlu() { Cycle(kOverlays[2]); }
void LoadRevista::ChangeFiltru() { Cycle(kOverlays[3]); }

UndoState LoadRevista::SaveUndoState() const { return {placed_}; }

void LoadRevista::RestoreUndoState(const UndoState& saved) {
    const nlohmann::json& state = saved.data;
    // The tile marked as the one on the cover goes back with the cover.
    if (state.is_number_integer()) {
        placed_ = state.get<int>();
        ShowMarks();
    }
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) return;
    Node* cover = GetNode();
    // A placed photo always has a pose (1 or 2); the empty cover has 0 there.
    const bool placed = rec->IDR[look::kPose] != 0;
    if (auto* own = cover->GetComponent<Image>()) own->SetEnabled(!placed);
    if (Image* hint = ImageOf(cover->Child(5))) hint->SetEnabled(!placed);
    if (Node* photo = cover->Child(0)) {
        photo->SetActive(placed);
        if (placed) {
            if (auto* podium = photo->GetComponent<LoadPodium>()) podium->DrawDecor(rec->IDR);
            if (Node* girl = photo->Child(4))
                if (auto* dress = girl->GetComponent<figure::PosedGirl>())
                    dress->DrawPosedRow(rec->IDR, rec->IDRCol, CharacterInit::CC);
        }
    }
    for (const Overlay& o : kOverlays) {
        int v = rec->IDR[o.cell];
        DrawOverlay(o, v < 0 || v > kMaxOverlay ? 0 : v);
    }
}

void LoadRevista::ChangePhotoRevista(int ID) {
    if (ID < 1 || ID > 3) {
        Log::Error("LoadRevista: no photo slot " + std::to_string(ID) + " (1-3)");
        return;
    }
    const int cc = CharacterInit::CC;
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) {
        Log::Error("LoadRevista: the wardrobe records are not filled yet");
        return;
    }
    // An empty slot has no photo to place (its row may still hold an old, deleted photo).
    if (rec->IDP[ID][0] == 0) return;
    Node* cover = GetNode();
    if (auto* own = cover->GetComponent<Image>()) own->SetEnabled(false);
    if (Image* hint = ImageOf(cover->Child(5))) hint->SetEnabled(false);
    if (Node* photo = cover->Child(0)) {
        photo->SetActive(true);
        DrawTile(photo, ID, cc);
    }
    for (int i = 0; i < look::kRowCells; ++i) rec->IDR[i] = rec->IDP[ID][i];
    // The cover wears the photo's colours.
    std::copy(std::begin(rec->COL[ID]), std::end(rec->COL[ID]), std::begin(rec->IDRCol));
    placed_ = ID;
    ShowMarks();
}

void LoadRevista::Describe(TypeBuilder<LoadRevista>& t) {
    t.Field("Contents", &LoadRevista::Contents)
        .Field("BCoperta", &LoadRevista::BCoperta)
        .Field("BTitlu", &LoadRevista::BTitlu)
        .Field("BSubtitlu", &LoadRevista::BSubtitlu)
        .Field("BFiltre", &LoadRevista::BFiltre)
        .Field("Numbers", &LoadRevista::Numbers)
        .Field("Marks", &LoadRevista::Marks)
        .State("placedPhoto", [](const LoadRevista& r) { return json(r.placed_); })
        .Op("ChangeCoperta", &LoadRevista::ChangeCoperta)
        .Op("ChangeTitlu", &LoadRevista::ChangeTitlu)
        .Op("ChangeSubtitlu", &LoadRevista::ChangeSubtitlu)
        .Op("ChangeFiltru", &LoadRevista::ChangeFiltru)
        .Op("ChangePhotoRevista", &LoadRevista::ChangePhotoRevista)
        .Static("SelectedPhoto", &LoadRevista::SelectedPhoto)
        .ResetStatics(&LoadRevista::ResetStatics);
}

}  // namespace zel::game
