#include "game/services/Register.h"

#include "game/services/Adcontrol.h"

namespace zel::game {
void RegisterServices(ComponentRegistry& r) { r.Register<Adcontrol>(); }
}  // namespace zel::game
