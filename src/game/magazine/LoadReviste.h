#pragma once
// The shelf of stored magazine covers on the menu screen. The component sits on the shelf's opening button
// (interactable only when there is an archive); it draws the shown cover straight from its stored record
// into one figure (`Personaj`) and sixteen layers (`Imagini`), steps through the covers in a ring and
// deletes the one shown. The shelf panel is the node three levels above the figure.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/history/Undoable.h"
#include "game/wardrobe/Serilizer.h"

namespace zel::game {

class LoadReviste : public Component, public Undoable {
    ZEL_COMPONENT(LoadReviste)
public:
    static constexpr size_t kLayers = 16;
    static constexpr const char* kEmptyShelfText = "Your shelf is empty: store a cover first";
    static constexpr const char* kGalleryImportFailedText = "The covers could not be added to your shelf";
    static constexpr const char* kDeleteFailedText = "The cover could not be deleted";
    static constexpr const char* kAlreadyGoneText = "That cover is no longer on your shelf";

    Node* Personaj = nullptr;
    std::vector<Image*> Imagini = std::vector<Image*>(kLayers, nullptr);
    Button* Prev = nullptr;
    Button* Next = nullptr;
    Button* Delete = nullptr;
    // Optional: the veil behind the open panel, and the label that shows the position ("3 / 11").
    Node* Dim = nullptr;
    Text* Counter = nullptr;

    // The archive as last read (none: no archive) and the index of the cover shown (0 the oldest).
    static inline std::optional<Serilizer> S;
    static inline int NrCurent = 0;

    // Shows the newest cover; Prev and Next only when there is more than one.
    void Initialize();
    void NextItem();
    void PrevItem();
    // Deletes the shown cover (that cover, found again in the archive as it is now, not whatever is at its
    // place); the last one takes the file with it and closes the shelf. The shelf then shows what the
    // file holds; a delete that cannot be written, or of a cover already gone, says so.
    void DeleteCharacter();
    // Opens and closes the shelf panel (the opening button and the panel's close button).
    void ShowPanel();
    void HidePanel();
    // Brings back the covers whose recipes the game's gallery pictures carry, each not already on the
    // shelf, and says how many came back and how many pictures were skipped. Works with no archive too.
    // The pictures come through the platform's gallery: at once from the album on a desktop, once chosen in
    // a browser's file chooser (the shelf may be gone by then: the covers still go into the archive).
    void AddFromGallery();
    // "2 covers are back on your shelf. 1 picture shows a cover already on it. 1 picture could not be read";
    // "No covers found in the gallery" when there was nothing to bring back.
    static std::string GalleryImportText(int added, int already, int unreadable);
    // Said after the import's text when new covers found no room: "3 covers did not fit: delete some to
    // make room" (empty for none).
    static std::string NoRoomText(int noRoom);

    // The cover shown and whether the panel is open; after an undo the archive is read again and the
    // shelf shows that cover (a deleted one back at its place), its panel open or closed as it was.
    UndoState SaveUndoState() const override;
    void RestoreUndoState(const UndoState& state) override;

    void Awake() override;
    static void Describe(TypeBuilder<LoadReviste>& t);
    static void ResetStatics() {
        S.reset();
        NrCurent = 0;
    }

    // The record value as the shelf draws it: a missing value or one outside its cell's range is 0.
    static int DrawnValue(const Serilizer2& record, int index);

private:
    void ShowRevista(const Serilizer2& Nre);
    Node* Panel() const;
    // Covers in the archive as last read; 0 when there is none.
    static int Count() { return S ? static_cast<int>(S->Poze.size()) : 0; }
    void SetNavigationShown(bool shown);
    void SetPanelShown(bool shown);
    // Reads the archive again and shows it: the cover at `index` (clamped), or the panel closed when no
    // cover is left.
    void ShowArchive(int index);
    // Brings back the covers of the pictures in `folder`; `shelf` (null when its screen has gone) shows them.
    static void ImportFrom(const std::string& folder, LoadReviste* shelf);
};

}  // namespace zel::game
