#pragma once
// The undo and redo history of one screen (dress-up, photo, cover, menu), on a node of that screen, so it
// is forgotten when the screen changes. Every button press that changes the wardrobe records or the
// magazine archive is one step; a step holds the screen just before and just after the press (the
// records and what the screen's Undoable components keep: the tab and page the change was made on, the
// shelf's cover) and the covers the press put into or took out of the archive. Taking it back or putting
// it back restores that state, applies the inverse of the archive change (or the change again) to the
// archive as it is then, so a cover another copy of the game stored meanwhile stays, and has the screen
// draw itself again, so an undo shows the place of the change. The history is bounded: past MaxSteps
// the oldest step is forgotten; a new step after undos drops the steps that could be redone.
// On the menu it also shows the shelf's Undo button for a few seconds after a cover is deleted.
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "game/wardrobe/CharacterInit.h"
#include "game/wardrobe/SerilizeElements.h"

namespace zel::game {

class Undoable;
struct UndoState;  // game/history/UndoState.h

class UndoHistory : public Component, public PressObserver {
    ZEL_COMPONENT(UndoHistory)
public:
    // The screen's on-screen buttons (greyed while there is nothing to take back or put back).
    Button* UndoButton = nullptr;
    Button* RedoButton = nullptr;
    int MaxSteps = 100;
    // Whether this screen's steps can change the magazine archive (the cover screen, the menu's shelf).
    bool Archive = false;
    // The menu: the shelf panel, the Undo button inside it and the one on the menu shown after a delete
    // that closed the panel, and for how long either stays.
    Node* ShelfPanel = nullptr;
    Node* ShelfPanelUndo = nullptr;
    Node* ShelfUndo = nullptr;
    float ShelfUndoSeconds = 5.0f;
    // Told to the player when a step cannot be taken back (the archive could not be written).
    std::string FailedMessage = "That could not be undone";
    // Told when putting covers back would overfill a shelf that another copy of the game filled meanwhile.
    std::string FullMessage = "Your shelf is full: delete a cover to put this one back";

    void Undo();
    void Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    size_t UndoCount() const { return undo_.size(); }
    size_t RedoCount() const { return redo_.size(); }

    void BeforePress(Button& pressed) override;
    void AfterPress(Button& pressed) override;

    void Awake() override;
    void Update() override;
    // Keys come as input; otherwise only the shelf's Undo has a time.
    double StillFor() const override { return shelfTimer_ > 0.0f ? shelfTimer_ : Time::kStill; }
    void OnDestroy() override;
    // Out of line: the saved screen states are complete only in the .cpp.
    UndoHistory();
    ~UndoHistory() override;
    static void Describe(TypeBuilder<UndoHistory>& t);

private:
    struct Snapshot {
        std::array<std::optional<TCharacter>, 5> records;
        int CC = 0;
        std::vector<std::pair<const Undoable*, UndoState>> screen;
    };
    struct Step {
        Snapshot before, after;
        // What the press changed in the archive, in order.
        std::vector<ArchiveEdit> archive;
    };
    struct Pending {
        Snapshot before;
        uint64_t journal = 0;
        bool ignored = false;
    };

    Snapshot Take() const;
    static bool SameModel(const Snapshot& a, const Snapshot& b);
    // Applies the step's archive change (back: its inverse), then puts `s` back and redraws the screen;
    // false (nothing changed) when the archive could not be written.
    bool Restore(const Snapshot& s, const std::vector<ArchiveEdit>& archive, bool back);
    void Push(Step step);
    // Moves the last step of `from` to `to`, putting back its state before (undo) or after (redo).
    void Travel(std::deque<Step>& from, std::deque<Step>& to, bool back);
    void RefreshButtons();
    bool IsOwnButton(const Button& b) const;
    void ShowShelfUndo(bool afterDelete);
    std::vector<Undoable*> ScreenParts() const;

    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::vector<Pending> pending_;
    bool observing_ = false;
    float shelfTimer_ = 0.0f;
    size_t shelfStep_ = 0;
};

}  // namespace zel::game
