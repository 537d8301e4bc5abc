#include "game/photoshoot/Register.h"

#include "game/photoshoot/LoadPodium.h"

namespace zel::game {
void RegisterPhotoshoot(ComponentRegistry& r) { r.Register<LoadPodium>(); }
}  // namespace zel::game
