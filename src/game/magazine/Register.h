/*
 * Declares the one call that registers the magazine screens' components.
 */
#pragma once
#include "engine/scene/Registry.h"

namespace zel::game {
void RegisterMagazine(ComponentRegistry& r);
}  // namespace zel::game
