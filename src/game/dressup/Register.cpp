#include "game/dressup/Register.h"

namespace zel::game {
void RegisterDressup(ComponentRegistry&) {}
}  // namespace zel::game
