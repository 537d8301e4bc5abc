/*
 * Hands the photo screen's three component types to the registry, so that this one call covers the
 * whole screen.
 */
#include "game/photoshoot/Register.h"

#include "engine/scene/TypeBuilder.h"
#include "game/photoshoot/LoadPodium.h"
#include "game/photoshoot/PhotosLoad.h"
#include "game/photoshoot/RollCount.h"

namespace zel::game {
void RegisterPhotoshoot(ComponentRegistry& r) {
    r.Register<LoadPodium>();
    r.Register<PhotosLoad>();
    r.Register<RollCount>();
}
}  // namespace zel::game
