#include "game/shell/Register.h"

namespace zel::game {
void RegisterShell(ComponentRegistry&) {}
}  // namespace zel::game
