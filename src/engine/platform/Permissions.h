#pragma once
// The runtime-permission helper (Android's WRITE_EXTERNAL_STORAGE and the like).
#include <functional>
#include <string>

#include "engine/platform/Services.h"

namespace zel {

inline constexpr const char* kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

class PermissionHelper : public PlatformLayer {
public:
    using Callback = std::function<void(const std::string& permission)>;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
    // Asks for the permission; exactly one callback runs later (on the main thread) with the answer.
    // `deniedAndDontAskAgain` may be empty.
    virtual void RequestUserPermission(const std::string& permission, Callback granted, Callback denied,
                                       Callback deniedAndDontAskAgain) = 0;
};

}  // namespace zel
