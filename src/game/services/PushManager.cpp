/*
 * Picks the push app id, from scene data or else from the settings, and initialises the default
 * push client with it.
 */
#include "game/services/PushManager.h"

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Push.h"
#include "engine/scene/TypeBuilder.h"

namespace zel::game {

void PushManager::Start() {
    if (pushAppId.empty()) pushAppId = Application::Setting("push_app_id");
    PushService* push = GetServices().push;
    // Push is optional: without the service, the game goes on after a warning.
    if (!push) {
        Log::Warn("no push service");
        return;
    }
    push->DefaultInstance().Initialize(pushAppId);
}

void PushManager::Describe(TypeBuilder<PushManager>& t) {
    t.Field("pushAppId", &PushManager::pushAppId).State("initialized", [](const PushManager&) {
        return json(GetServices().push && GetServices().push->Initialized());
    });
}

}  // namespace zel::game
