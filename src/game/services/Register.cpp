#include "game/services/Register.h"

#include "game/services/Adcontrol.h"
#include "game/services/PushManager.h"

namespace zel::game {
void RegisterServices(ComponentRegistry& r) {
    r.Register<Adcontrol>();
    r.Register<PushManager>();
}
}  // namespace zel::game
