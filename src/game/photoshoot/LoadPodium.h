#pragma once
// Draws the four decor layers (walls, floor, lights, confetti) of one podium node from a wardrobe row,
// and steps the decor of the look being edited. Lives on the photo screen's live podium (with its four
// layer buttons) and on every photo tile of the photo and cover screens (without buttons).
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "game/history/Undoable.h"

namespace zel::game {

class LoadPodium : public Component, public Undoable {
    ZEL_COMPONENT(LoadPodium)
public:
    // The layer buttons; unset on a podium without buttons (a photo tile).
    Button* BPereti = nullptr;
    Button* BPodea = nullptr;
    Button* BLumini = nullptr;
    Button* BConfetti = nullptr;
    // Declared for the game's other screens; nothing here reads or writes it.
    static inline int IDChar = 0;

    // Draws the layers from row 0 of the current girl.
    void LoadPodiumF();
    // Draws the layers from row NrCurent (0-3) of girl CC (0-4); nothing in the wardrobe changes.
    void LoadPodiumS(int NrCurent, int CC);
    // Draws the layers from the decor values of a row held elsewhere (a cover record's photo values).
    void DrawDecor(const int* row);

    // The live podium (the one with layer buttons) is drawn again from the look after an undo; photo
    // tiles are drawn by their roll.
    void RestoreUndoState(const UndoState& state) override;
    // Step one layer of the current girl's look to its next value (0..6, then 0 again).
    void ChangePereti();
    void ChangePodea();
    void ChangeLumini();
    void ChangeConfetti();

    void Awake() override;

    static void Describe(TypeBuilder<LoadPodium>& t);
    static void ResetStatics();

private:
    // Layer 0 walls, 1 floor, 2 lights, 3 confetti (child index and IDP column 12 + layer).
    void DrawLayer(int layer, int value);
    void StyleButton(int layer, int value);
    void StyleButtons();
    void Step(int layer);
    Button* ButtonOf(int layer) const;
};

}  // namespace zel::game
