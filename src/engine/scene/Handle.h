#pragma once
// Generation handles for components: what is kept across frames instead of a raw pointer (a binding's
// target, the control a finger holds). A handle names a slot of the component table and the generation the
// slot had when its component took it; the slot's generation moves on when the component goes away and the
// slot is handed to the next one, so an old handle resolves to nothing, never to the newcomer. Resolving is
// one index and one comparison.
#include <cstddef>
#include <cstdint>

namespace zel {

class Component;

struct ComponentId {
    uint32_t index = 0;
    // 0 names nothing: a slot's first generation is 1.
    uint32_t generation = 0;
    bool IsNull() const { return generation == 0; }
    friend bool operator==(ComponentId, ComponentId) = default;
};

// Every component takes a slot when it is made and gives it back when it is destroyed (Component's
// constructor and destructor), wherever it was made: the scene loader builds a tree before any world takes
// it, and code may build nodes outside a world. Components live on the main thread only.
class ComponentTable {
public:
    static ComponentId Issue(Component* component);
    static void Release(ComponentId id);
    // The component the handle names, or null when it is gone (or the handle names nothing).
    static Component* Resolve(ComponentId id);
    // Slots in use (tests).
    static size_t LiveCount();
};

// A handle typed by the component class it was taken from.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(const T* component) : id_(component ? component->HandleId() : ComponentId{}) {}
    T* Get() const { return static_cast<T*>(ComponentTable::Resolve(id_)); }
    ComponentId Id() const { return id_; }
    bool IsNull() const { return id_.IsNull(); }
    void Reset() { id_ = {}; }

private:
    ComponentId id_;
};

}  // namespace zel
