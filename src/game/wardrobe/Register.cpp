#include "game/wardrobe/Register.h"

#include "engine/scene/Dump.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {
void RegisterWardrobe(ComponentRegistry& r) {
    r.Register<CharacterInit>();
    AddDumpSection("wardrobe", [] { return CharacterInit::DumpWardrobe(); });
}
}  // namespace zel::game
