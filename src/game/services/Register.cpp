#include "game/services/Register.h"

namespace zel::game {
void RegisterServices(ComponentRegistry&) {}
}  // namespace zel::game
