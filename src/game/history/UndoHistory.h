#pragma once
// The undo and redo history of one screen (dress-up, photo, cover, menu), on a node of that screen, so it
// is forgotten when the screen changes. Every button press that changes the wardrobe records or the
// magazine archive is one step; a step holds the screen just before and just after the press (the
// records, the archive's text and what the screen's Undoable components keep: the tab and page the
// change was made on, the shelf's cover), and taking it back or putting it back restores that state and
// has the screen draw itself again, so an undo shows the place of the change. The history is bounded: past MaxSteps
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
    void OnDestroy() override;
    // Out of line: the saved screen states are complete only in the .cpp.
    UndoHistory();
    ~UndoHistory() override;
    static void Describe(TypeBuilder<UndoHistory>& t);

private:
    struct Snapshot {
        std::array<std::optional<TCharacter>, 5> records;
        int CC = 0;
        // The archive file's text; none when there is no file. `archiveKnown` is false when the file
        // could not be read: such a file is never replaced or removed by an undo. Snapshots of an archive
        // that did not change share one text.
        std::shared_ptr<const std::string> archive;
        bool archiveKnown = false;
        std::vector<std::pair<const Undoable*, UndoState>> screen;
    };
    struct Step {
        Snapshot before, after;
        bool archiveChanged = false;
    };
    struct Pending {
        Snapshot before;
        bool ignored = false;
    };

    Snapshot Take() const;
    // The archive as it is on disk: read again only when the file is not the one read last (another
    // inode, size or modification time), so a press that leaves it alone costs one stat, not a read.
    void ReadArchive(Snapshot& s) const;
    static bool SameModel(const Snapshot& a, const Snapshot& b);
    // Puts `s` back and redraws the screen; false (nothing changed) when the archive could not be written.
    bool Restore(const Snapshot& s);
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
    struct ArchiveSeen {
        bool valid = false;
        unsigned long long device = 0, inode = 0, size = 0;
        long long mtimeSeconds = 0, mtimeNanoseconds = 0;
        std::shared_ptr<const std::string> text;
    };
    mutable ArchiveSeen seen_;
};

}  // namespace zel::game
