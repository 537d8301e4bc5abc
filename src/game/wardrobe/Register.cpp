#include "game/wardrobe/Register.h"

namespace zel::game {
void RegisterWardrobe(ComponentRegistry&) {}
}  // namespace zel::game
