#pragma once
// A scrollbar: a value in 0..1; dragging or tapping along the node sets it and moves its content.
#include <string>
#include <vector>

#include "engine/scene/Look.h"
#include "engine/scene/Registry.h"

namespace zel {

class Scrollbar : public Component {
    ZEL_COMPONENT(Scrollbar)
public:
    // The node that scrolls, and how far it moves across the whole range (canvas pixels).
    Node* content = nullptr;
    float contentRange = 0.0f;
    Look<bool> vertical = true;
    Look<std::string> handleSprite;
    std::vector<Binding> onValueChanged;

    float Value() const { return value_; }
    // Clamped to 0..1; moves the content.
    void SetValue(float v);

    void Start() override;
    // Its drawing (engine/render/DrawList.h).
    int DrawOrder() const override;
    void Emit(DrawSink& sink) override;
    static void Describe(TypeBuilder<Scrollbar>& t);

private:
    float value_ = 0.0f;
    Vec3 contentStart_{};
    bool captured_ = false;
};

}  // namespace zel
