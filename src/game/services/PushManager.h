#pragma once
// Starts the push-notification service's default client with the game's app id when its scene starts.
// Lives on the start screen's surviving "SoundManager" node.
#include <string>

#include "engine/scene/Registry.h"

namespace zel::game {

class PushManager : public Component {
    ZEL_COMPONENT(PushManager)
public:
    // Scene data; left empty, the "push_app_id" setting.
    std::string pushAppId;
    void Start() override;
    static void Describe(TypeBuilder<PushManager>& t);
};

}  // namespace zel::game
