#include "game/shell/Register.h"

#include "game/shell/SoundManager.h"

namespace zel::game {
void RegisterShell(ComponentRegistry& r) { r.Register<SoundManager>(); }
}  // namespace zel::game
