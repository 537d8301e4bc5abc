#pragma once
// A component whose screen can be taken back step by step. The undo history keeps, for every step, the
// wardrobe records, the magazine archive and what each such component tells it here; to undo or redo, it
// puts the records and the archive back and then lets each component draw itself again from them, through
// the component's own drawing code.
namespace zel::game {

struct UndoState;  // game/history/UndoState.h

class Undoable {
public:
    virtual ~Undoable() = default;
    // What the component keeps of its own that a step may change (null when nothing).
    virtual UndoState SaveUndoState() const;
    // Called once the records and the archive are back: draw from them and from `state` (what
    // SaveUndoState gave then, or null).
    virtual void RestoreUndoState(const UndoState& state) = 0;
};

}  // namespace zel::game
