/*
 * Registers the two wardrobe components with the given registry and adds the "wardrobe" dump
 * section, whose lambda calls DumpWardrobe whenever it runs.
 */
#include "game/wardrobe/Register.h"

#include "engine/scene/Dump.h"
#include "engine/scene/TypeBuilder.h"
#include "game/wardrobe/CharacterInit.h"
#include "game/wardrobe/SerilizeElements.h"
#include "game/wardrobe/WardrobeDump.h"

namespace zel::game {
void RegisterWardrobe(ComponentRegistry& r) {
    r.Register<CharacterInit>();
    r.Register<SerilizeElements>();
    AddDumpSection("wardrobe", [] { return DumpWardrobe(); });
}
}  // namespace zel::game
