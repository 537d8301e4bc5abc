#include "game/magazine/Register.h"

namespace zel::game {
void RegisterMagazine(ComponentRegistry&) {}
}  // namespace zel::game
