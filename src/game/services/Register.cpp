/*
 * Hands the advert controller, the push starter and the consent question to the registry as
 * component types.
 */
#include "game/services/Register.h"

#include "engine/scene/TypeBuilder.h"
#include "game/services/Adcontrol.h"
#include "game/services/AskConsent.h"
#include "game/services/PushManager.h"

namespace zel::game {
void RegisterServices(ComponentRegistry& r) {
    r.Register<Adcontrol>();
    r.Register<PushManager>();
    r.Register<AskConsent>();
}
}  // namespace zel::game
