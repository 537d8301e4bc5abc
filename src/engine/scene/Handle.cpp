#include "engine/scene/Handle.h"

#include <vector>

#include "engine/core/Assert.h"

namespace zel {

namespace {
struct Slot {
    Component* component = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots;
    // Slots given back, the last one first (a slot is reused soon, so the table stays small).
    std::vector<uint32_t> free;
    size_t live = 0;
};

// Never destroyed: a component that outlives main's return (held by a static) still gives its slot back.
Table& TheTable() {
    static Table* table = new Table;
    return *table;
}
}  // namespace

ComponentId ComponentTable::Issue(Component* component) {
    Table& t = TheTable();
    uint32_t index = 0;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    Slot& s = t.slots[index];
    s.component = component;
    ++t.live;
    return ComponentId{index, s.generation};
}

void ComponentTable::Release(ComponentId id) {
    Table& t = TheTable();
    ZEL_ASSERT(id.index < t.slots.size() && t.slots[id.index].generation == id.generation,
               "a component gives back a slot that is not its own");
    Slot& s = t.slots[id.index];
    s.component = nullptr;
    // Generation 0 names nothing; a slot that went round every generation starts again at 1.
    if (++s.generation == 0) s.generation = 1;
    t.free.push_back(id.index);
    --t.live;
}

Component* ComponentTable::Resolve(ComponentId id) {
    const Table& t = TheTable();
    if (id.IsNull() || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.component : nullptr;
}

size_t ComponentTable::LiveCount() { return TheTable().live; }

}  // namespace zel
