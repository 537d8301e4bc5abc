#pragma once
#include "engine/scene/Registry.h"

namespace zel {
// Registers the built-in elements: Image, RectMask, Text, Button, Slider, Scrollbar, Animator, ParticleEffect,
// AudioSource, Camera.
void RegisterEngineComponents(ComponentRegistry& r);
}  // namespace zel
