/*
 * Registers the component types of the dress-up screen with the registry handed in, one Register
 * call for each type.
 */
#include "game/dressup/Register.h"

#include "engine/scene/TypeBuilder.h"
#include "game/dressup/AnimationBlink.h"
#include "game/dressup/ButtonsCooldown.h"
#include "game/dressup/CharacterBlink.h"
#include "game/dressup/CharacterSelect.h"
#include "game/dressup/ColourSwatches.h"
#include "game/dressup/ElementeMenu.h"
#include "game/dressup/LoadCharacterDressup.h"
#include "game/dressup/MenuControls.h"
#include "game/dressup/ScrollButtons.h"
#include "game/dressup/SelectMenuScript.h"
#include "game/dressup/SurpriseLook.h"

namespace zel::game {
// A component class added to this screen needs its header included above and its own line here; no
// arguments are passed, so a type's fields and operations come from the type itself.
void RegisterDressup(ComponentRegistry& r) {
    r.Register<SelectMenuScript>();
    r.Register<ElementeMenu>();
    r.Register<LoadCharacterDressup>();
    r.Register<CharacterSelect>();
    r.Register<CharacterBlink>();
    r.Register<AnimationBlink>();
    r.Register<MenuControls>();
    r.Register<ScrollButtons>();
    r.Register<ButtonsCooldown>();
    r.Register<SurpriseLook>();
    r.Register<ColourSwatches>();
}
}  // namespace zel::game
