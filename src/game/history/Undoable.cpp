/*
 * Gives components that keep nothing a default state, whose JSON is null.
 */
#include "game/history/Undoable.h"

#include "game/history/UndoState.h"

namespace zel::game {

UndoState Undoable::SaveUndoState() const { return {}; }

}  // namespace zel::game
