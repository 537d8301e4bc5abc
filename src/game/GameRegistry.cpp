/*
 * Fills one component registry in a fixed order: the engine's elements first, then the components
 * of each game subsystem, every register function receiving the same registry by reference.
 */
#include "game/GameRegistry.h"

#include "engine/ui/UiRegistry.h"
#include "game/dressup/Register.h"
#include "game/history/Register.h"
#include "game/magazine/Register.h"
#include "game/photoshoot/Register.h"
#include "game/services/Register.h"
#include "game/shell/Register.h"
#include "game/wardrobe/Register.h"

namespace zel::game {
void RegisterAll(ComponentRegistry& r) {
    RegisterEngineComponents(r);
    RegisterWardrobe(r);
    RegisterDressup(r);
    RegisterPhotoshoot(r);
    RegisterMagazine(r);
    RegisterShell(r);
    RegisterHistory(r);
    RegisterServices(r);
}
}  // namespace zel::game
