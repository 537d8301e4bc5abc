#include "engine/platform/Fake.h"

namespace zel {
void InstallFakePlatform() {}
}  // namespace zel
