/*
 * Declares the call that adds the undo history component to a registry.
 */
#pragma once
#include "engine/scene/Registry.h"

namespace zel::game {
void RegisterHistory(ComponentRegistry& r);
}  // namespace zel::game
