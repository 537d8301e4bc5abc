/*
 * Turns the four decor values of a wardrobe row into pictures on the node's first four children,
 * and lets four buttons step those values. A layer number from 0 to 3 ties it together: it picks
 * the child, the kLayers entry, the button and the column. The loading calls only read the record;
 * Step writes row 0 of the current girl, then redraws just that layer and its button.
 */
#include "game/photoshoot/LoadPodium.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/history/UndoState.h"
#include "game/photoshoot/Records.h"

namespace zel::game {

namespace {

struct LayerInfo {
    const char* stem;
    // Walls and floor draw value 0 as a picture; lights and confetti hide at 0.
    bool hidesAtZero;
    const char* lit;
    const char* unlit;
};

constexpr LayerInfo kLayers[4] = {
    {"Sprites/decorat/pereti/pereti", false, "Sprites/butoane&co/btnPeretiOn", "Sprites/butoane&co/btnPeretiOff"},
    {"Sprites/decorat/podele/podea", false, "Sprites/butoane&co/btnPodeleOn", "Sprites/butoane&co/btnPodeleOff"},
    {"Sprites/decorat/lumini/lumini", true, "Sprites/butoane&co/btnLuminiOn", "Sprites/butoane&co/btnLuminiOff"},
    {"Sprites/decorat/confetti/confetti", true, "Sprites/butoane&co/btnConfettiOn",
     "Sprites/butoane&co/btnConfettiOff"},
};

// Columns 12 to 15 close the sixteen-column row that PhotosLoad copies into a photo slot, so a
// photo keeps the decor it was taken with.
constexpr int kFirstDecorColumn = 12;
constexpr int kMaxDecor = 6;

}  // namespace

Button* LoadPodium::ButtonOf(int layer) const {
    switch (layer) {
        case 0: return BPereti;
        case 1: return BPodea;
        case 2: return BLumini;
        default: return BConfetti;
    }
}

// The value is the tail of the sprite name: floor value 3 shows Sprites/decorat/podele/podea3. A
// child that is missing or has no Image is skipped.
void LoadPodium::DrawLayer(int layer, int value) {
    Node* child = GetNode()->Child(layer);
    Image* img = child ? child->GetComponent<Image>() : nullptr;
    if (!img) return;
    const LayerInfo& info = kLayers[layer];
    if (!info.hidesAtZero) {
        img->SetSprite(info.stem + std::to_string(value));
    } else if (value >= 1) {
        img->SetSprite(info.stem + std::to_string(value));
        img->SetEnabled(true);
    } else {
        // Hidden, keeping its old picture for when it comes back.
        img->SetEnabled(false);
    }
}

void LoadPodium::StyleButton(int layer, int value) {
    Button* b = ButtonOf(layer);
    Image* img = b ? b->GetComponent<Image>() : nullptr;
    if (!img) return;
    // A value other than 0 lights the button; walls and floor at 0 have an unlit button although
    // their picture 0 still shows.
    img->SetSprite(value != 0 ? kLayers[layer].lit : kLayers[layer].unlit);
}

void LoadPodium::LoadPodiumF() { LoadPodiumS(0, CharacterInit::CC); }

void LoadPodium::LoadPodiumS(int NrCurent, int CC) {
    // The check comes before NrCurent indexes IDP; row 0 is the look being edited, rows 1 to 3 the
    // photos.
    if (NrCurent < 0 || NrCurent > 3) {
        Log::Error("LoadPodium on '" + Name() + "': no row " + std::to_string(NrCurent) + " (0-3)");
        return;
    }
    TCharacter* rec = photo::RecordOf(CC, "LoadPodium");
    if (!rec) return;
    DrawDecor(rec->IDP[NrCurent]);
}

void LoadPodium::DrawDecor(const int* row) {
    for (int layer = 0; layer < 4; ++layer) DrawLayer(layer, row[kFirstDecorColumn + layer]);
}

void LoadPodium::StyleButtons() {
    TCharacter* rec = photo::RecordOf(CharacterInit::CC, "LoadPodium");
    if (!rec) return;
    for (int layer = 0; layer < 4; ++layer) StyleButton(layer, rec->IDP[0][kFirstDecorColumn + layer]);
}

// With no button set this is a photo tile, where LoadPodiumF would draw the live look's row 0 over
// the photo's own decor.
void LoadPodium::RestoreUndoState(const UndoState&) {
    if (!BPereti && !BPodea && !BLumini && !BConfetti) return;
    LoadPodiumF();
    StyleButtons();
}

void LoadPodium::Step(int layer) {
    TCharacter* rec = photo::RecordOf(CharacterInit::CC, "LoadPodium");
    if (!rec) return;
    // A reference into the record, so the new value is kept there: 5 becomes 6, and 6 gives 7,
    // which wraps to 0.
    int& cell = rec->IDP[0][kFirstDecorColumn + layer];
    int v = cell + 1;
    if (v > kMaxDecor) v = 0;
    cell = v;
    DrawLayer(layer, v);
    StyleButton(layer, v);
}

void LoadPodium::ChangePereti() { Step(0); }
void LoadPodium::ChangePodea() { Step(1); }
void LoadPodium::ChangeLumini() { Step(2); }
void LoadPodium::ChangeConfetti() { Step(3); }

void LoadPodium::Awake() {
    // A podium node must hold its four layer images first; say so once instead of drawing half a stage.
    for (int layer = 0; layer < 4; ++layer) {
        Node* child = GetNode()->Child(layer);
        if (!child || !child->GetComponent<Image>())
            Log::Error("LoadPodium on '" + GetNode()->Path() + "': child " + std::to_string(layer) +
                       " is not a decor layer image");
    }
    // Photo tiles start with row 0 too, until PhotosLoad draws them from their own slot.
    LoadPodiumF();
    StyleButtons();
}

void LoadPodium::Describe(TypeBuilder<LoadPodium>& t) {
    t.Field("BPereti", &LoadPodium::BPereti)
        .Field("BPodea", &LoadPodium::BPodea)
        .Field("BLumini", &LoadPodium::BLumini)
        .Field("BConfetti", &LoadPodium::BConfetti)
        .Op("LoadPodiumF", &LoadPodium::LoadPodiumF)
        .Op("ChangePereti", &LoadPodium::ChangePereti)
        .Op("ChangePodea", &LoadPodium::ChangePodea)
        .Op("ChangeLumini", &LoadPodium::ChangeLumini)
        .Op("ChangeConfetti", &LoadPodium::ChangeConfetti)
        .Static("IDChar", &LoadPodium::IDChar)
        .ResetStatics(&LoadPodium::ResetStatics);
}

void LoadPodium::ResetStatics() { IDChar = 0; }

}  // namespace zel::game
