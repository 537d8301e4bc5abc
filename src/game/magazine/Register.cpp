/*
 * Adds the five magazine component types to the registry the caller passes in; a type without a
 * line here is not registered by this call.
 */
#include "game/magazine/Register.h"

#include "engine/scene/TypeBuilder.h"
#include "game/magazine/CaptureScreen.h"
#include "game/magazine/CoverWords.h"
#include "game/magazine/LoadRevista.h"
#include "game/magazine/LoadReviste.h"
#include "game/magazine/ScreenShot.h"

namespace zel::game {
void RegisterMagazine(ComponentRegistry& r) {
    r.Register<ScreenShot>();
    r.Register<CaptureScreen>();
    r.Register<LoadRevista>();
    r.Register<LoadReviste>();
    r.Register<CoverWords>();
}
}  // namespace zel::game
