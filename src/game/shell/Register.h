/*
 * Declares the call that registers the shell's components with a registry.
 */
#pragma once
#include "engine/scene/Registry.h"

namespace zel::game {
void RegisterShell(ComponentRegistry& r);
}  // namespace zel::game
