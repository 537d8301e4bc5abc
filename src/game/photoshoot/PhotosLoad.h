#pragma once
// The photo roll of the photo screen, on its take-photo button: mirrors the live girl, copies the look
// being edited into one of the current girl's three photo slots, shows each full slot as a photo tile
// with a delete button (a number placeholder where a slot is empty) and offers Next once all three
// are full.
#include <vector>

#include "engine/scene/Registry.h"
#include "game/history/Undoable.h"

namespace zel::game {

class TCharacter;

class PhotosLoad : public Component, public Undoable {
    ZEL_COMPONENT(PhotosLoad)
public:
    // Entry s - 1 belongs to slot s: the photo tiles (podium nodes with the girl at child 4), the number
    // placeholders and the delete buttons.
    std::vector<Node*> Contents = std::vector<Node*>(3, nullptr);
    std::vector<Node*> Numbers = std::vector<Node*>(3, nullptr);
    std::vector<Node*> Xuri = std::vector<Node*>(3, nullptr);
    // The live girl on the podium (mirrored by flipping her horizontal scale).
    Node* Personaj = nullptr;
    // The Next button (shown by enabling its image) and the camera-flash overlay (state "Flash").
    Node* NextBut = nullptr;
    Node* CameraFlash = nullptr;

    // The slot the next photo goes to when none is empty; moves on after each photo (3 wraps to 1).
    static inline int CurrentPhoto = 1;

    void ChangeOrientation();
    void AddPhoto(bool Flash);
    void DeleteElement(int ID);

    // The slot pointer and the live girl's pose; after an undo the girl, the tiles, placeholders, delete
    // buttons, the camera and Next show the roll as the records hold it.
    UndoState SaveUndoState() const override;
    void RestoreUndoState(const UndoState& state) override;

    void Awake() override;
    void Start() override;

    static void Describe(TypeBuilder<PhotosLoad>& t);
    static void ResetStatics();

    // Full slots of the current girl (0-3), or -1 without records.
    int FullSlots() const;

private:
    // The pose of the live girl: 1 normal, 2 mirrored.
    static inline int RPozition = 1;

    static Node* Slot(const std::vector<Node*>& nodes, int slot);
    static void SetImageEnabled(Node* n, bool on);
    static void Mirror(Node* n);
    void DrawTile(int slot, int cc);
};

}  // namespace zel::game
