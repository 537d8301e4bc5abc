/*
 * Declares the single call that registers the wardrobe's components and dump section.
 */
#pragma once
#include "engine/scene/Registry.h"

namespace zel::game {
void RegisterWardrobe(ComponentRegistry& r);
}  // namespace zel::game
