#include "game/photoshoot/RollCount.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/photoshoot/PhotosLoad.h"

namespace zel::game {

namespace {
constexpr int kRoll = 3;
}

void RollCount::Show() {
    // -1 before the wardrobe is filled (a screen started on its own): the hint shows with no photo yet.
    int full = Roll ? Roll->FullSlots() : -1;
    if (full == shown_) return;
    shown_ = full;
    int taken = full < 0 ? 0 : full;
    if (Count)
        Count->SetMessage(
            {"{count} of {total}", "", 0, {{"count", std::to_string(taken)}, {"total", std::to_string(kRoll)}}});
    if (Box) Box->SetActive(taken < kRoll);
}

void RollCount::Describe(TypeBuilder<RollCount>& t) {
    t.Field("Roll", &RollCount::Roll)
        .Field("Count", &RollCount::Count)
        .Field("Box", &RollCount::Box)
        .State("taken", [](const RollCount& c) { return json(c.shown_ < 0 ? 0 : c.shown_); });
}

}  // namespace zel::game
