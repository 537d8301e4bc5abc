#pragma once
// Why Next is not there yet on the photo screen: "Take 3 photos to go on" with the roll's count ("1 of 3"),
// shown while a slot is empty and following every photo taken, deleted or taken back; gone once the
// roll is full and Next shows.
#include "engine/scene/Registry.h"

namespace zel {
class Text;
}

namespace zel::game {

class PhotosLoad;

class RollCount : public Component {
    ZEL_COMPONENT(RollCount)
public:
    PhotosLoad* Roll = nullptr;  // the roll it counts
    Text* Count = nullptr;       // where the count is written
    Node* Box = nullptr;         // shown while the roll is not full

    void Start() override { Show(); }
    void Update() override { Show(); }
    // It only answers changes made elsewhere.
    double StillFor() const override { return Time::kStill; }
    static void Describe(TypeBuilder<RollCount>& t);

private:
    // Only a change of the count touches the text and the box.
    void Show();
    int shown_ = -2;
};

}  // namespace zel::game
