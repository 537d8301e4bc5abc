#pragma once
// The push-notification service: its default client, initialised with the game's app id.
#include <string>

#include "engine/platform/Services.h"

namespace zel {

class PushService : public PlatformLayer {
public:
    // The service's default client (the game uses no other).
    virtual PushService& DefaultInstance() { return *this; }
    virtual void Initialize(const std::string& appId) = 0;
    virtual bool Initialized() const = 0;
};

}  // namespace zel
