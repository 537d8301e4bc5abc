#pragma once
#include "engine/scene/Registry.h"

namespace zel::game {
// Registers the engine's elements and every game component (one call per subsystem).
void RegisterAll(ComponentRegistry& r);
}  // namespace zel::game
