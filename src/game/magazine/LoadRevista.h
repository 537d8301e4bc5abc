#pragma once
// The cover editor (cover screen): sits on the cover node. Draws the current girl's three photo tiles,
// places a tapped photo on the cover and cycles the cover's frame, title, subtitle and filter, all kept
// in the girl's cover record (IDR 0-15 the photo, 16-19 the overlays). Cover node children: 0 the cover
// photo (a podium with the girl at its child 4), 1 frame, 2 filter, 3 subtitle, 4 title, 5 empty-cover hint.
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "game/history/Undoable.h"

namespace zel::game {

class LoadRevista : public Component, public Undoable {
    ZEL_COMPONENT(LoadRevista)
public:
    static constexpr int kMaxOverlay = 8;

    // The photo tiles of slots 1, 2, 3 (podium nodes whose child 4 is a girl).
    std::vector<Node*> Contents = std::vector<Node*>(3, nullptr);
    Button* BCoperta = nullptr;
    Button* BTitlu = nullptr;
    Button* BSubtitlu = nullptr;
    Button* BFiltre = nullptr;
    // Optional placeholders, one per slot: shown instead of the tile of an empty slot.
    std::vector<Node*> Numbers;
    // Optional marks, one per slot: shown over the tile whose photo is on the cover.
    std::vector<Node*> Marks;

    void ChangeCoperta();
    void ChangeTitlu();
    void ChangeSubtitlu();
    void ChangeFiltru();
    // Places photo slot ID (1-3) on the cover; the overlays stay as they are.
    void ChangePhotoRevista(int ID);

    // After an undo: the cover is drawn again from the girl's cover record (the placed photo or the empty
    // cover, and the four overlays with their buttons), and the mark goes back to the tile it was on.
    UndoState SaveUndoState() const override;
    void RestoreUndoState(const UndoState& state) override;

    void Awake() override;
    void Start() override;
    static void Describe(TypeBuilder<LoadRevista>& t);
    static void ResetStatics() { SelectedPhoto = 0; }

private:
    static inline int SelectedPhoto = 0;
    // The slot whose photo is on the cover (0: none yet).
    int placed_ = 0;
    void ShowMarks();
    void LoadPhotos();
    // One overlay: its IDR cell, the cover child it draws on, its picture stem, its button and pictures.
    struct Overlay {
        int cell;
        int child;
        const char* stem;
        Button* LoadRevista::*button;
        const char* on;
        const char* off;
    };
    void Cycle(const Overlay& o);
    void DrawOverlay(const Overlay& o, int value);
    // Tells the overlay's image which picture the next tap shows after `value`.
    void ExpectNext(const Overlay& o, int value);
    static const Overlay kOverlays[4];
};

}  // namespace zel::game
