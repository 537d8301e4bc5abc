/*
 * Declares the single call that registers the service component types.
 */
#pragma once
#include "engine/scene/Registry.h"

namespace zel::game {
void RegisterServices(ComponentRegistry& r);
}  // namespace zel::game
