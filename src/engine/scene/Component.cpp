/*
 * Passes a component's tasks and delayed calls to the current world with the component as owner,
 * so both calls need a live world first.
 */
#include "engine/scene/Component.h"

#include "engine/core/Assert.h"
#include "engine/scene/Codec.h"
#include "engine/scene/World.h"

namespace zel {

const std::string& Component::Name() const {
    // Name returns a reference, so the nodeless case needs a string that outlives the call.
    static const std::string none;
    return node_ ? node_->Name() : none;
}

void Component::DumpState(DumpObject&) const {}

const void* ComponentTypeToken(const Component* c) { return c->TypeToken(); }

void Component::StartCoroutine(Task task) {
    World* w = World::Current();
    ZEL_ASSERT(w != nullptr, "StartCoroutine needs a live world");
    w->StartTask(this, std::move(task));
}

void Component::Invoke(const std::string& operation, double seconds) {
    World* w = World::Current();
    ZEL_ASSERT(w != nullptr, "Invoke needs a live world");
    w->InvokeLater(this, operation, seconds);
}

}  // namespace zel
