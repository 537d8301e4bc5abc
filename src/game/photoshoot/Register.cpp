#include "game/photoshoot/Register.h"

namespace zel::game {
void RegisterPhotoshoot(ComponentRegistry&) {}
}  // namespace zel::game
