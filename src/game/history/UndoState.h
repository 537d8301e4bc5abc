#pragma once
// What one component keeps of its own screen for an undo step (Undoable::SaveUndoState): a JSON value,
// null when it keeps nothing. Included where a state is saved or restored, not by component headers.
#include <nlohmann/json.hpp>

namespace zel::game {

// NOLINTNEXTLINE(bugprone-exception-escape): the JSON value's moves do not throw; its invariant check is an assert
struct UndoState {
    nlohmann::json data;
};

}  // namespace zel::game
