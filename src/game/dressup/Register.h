/*
 * Declares the one call that registers the dress-up components.
 */
#pragma once
#include "engine/scene/Registry.h"

namespace zel::game {
void RegisterDressup(ComponentRegistry& r);
}  // namespace zel::game
