// Registers the built-in interface elements with the component registry.
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistry.h"

namespace zel {

// Hands each element type to the caller's registry through one templated Register call and keeps
// nothing itself, so a new element needs both its header included above and a line of its own
// here.
void RegisterEngineComponents(ComponentRegistry& r) {
    r.Register<Image>();
    r.Register<RectMask>();
    r.Register<Text>();
    r.Register<Button>();
    r.Register<Slider>();
    r.Register<Scrollbar>();
    r.Register<Animator>();
    r.Register<ParticleEffect>();
    r.Register<AudioSource>();
    r.Register<Camera>();
}

}  // namespace zel
