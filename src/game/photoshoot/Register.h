/*
 * Declares the single call that registers the photo screen's component types.
 */
#pragma once
#include "engine/scene/Registry.h"

namespace zel::game {
void RegisterPhotoshoot(ComponentRegistry& r);
}  // namespace zel::game
