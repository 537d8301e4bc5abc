/*
 * Registers UndoHistory with the component registry handed in.
 */
#include "game/history/Register.h"

#include "engine/scene/TypeBuilder.h"
#include "game/history/UndoHistory.h"

namespace zel::game {
void RegisterHistory(ComponentRegistry& r) { r.Register<UndoHistory>(); }
}  // namespace zel::game
