#include "engine/platform/Desktop.h"

namespace zel {
void InstallDesktopPlatform() {}
}  // namespace zel
