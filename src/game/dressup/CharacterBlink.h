#pragma once
// Keeps a girl alive on the menu and dress-up screens: she blinks now and then and, every few blinks,
// winks, drawn on her blink layer (layer 8), which is hidden the rest of the time.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/Registry.h"

namespace zel {
struct SpriteData;
}

namespace zel::game {

class CharacterBlink : public Component {
    ZEL_COMPONENT(CharacterBlink)
public:
    // Scene data kept for the scene files; the frames always follow the current girl.
    int CN = 1;
    bool KeepCN = false;
    // Seconds left until the next blink turn, and how long the wink frame stays.
    float blinkInterval = 5.0f;
    float durataWink = 3.0f;
    bool winking = false;
    // Blinks still to come before the next wink.
    int winkInterval = 0;
    // When set, a wink turn shows a blink instead.
    bool StopWink = false;

    void StartWink();

    void Start() override;
    void Update() override;
    // Until the next blink falls due (a wink on screen ends through its own timed waits).
    double StillFor() const override { return winking ? Time::kStill : std::max(0.0, double(blinkInterval)); }
    static void Describe(TypeBuilder<CharacterBlink>& t);

    static std::string FramePath(const char* suffix);

private:
    // Names the current girl's eye frames as coming soon (Resources::DecodeAhead).
    void FramesComing() const;
    // Holds those of the current girl's eye frames that are decoded now, so they stay while she is on
    // screen (looked up each step until all three are held).
    void HoldDecoded();
    std::shared_ptr<const SpriteData> held_[3];
    std::string heldPaths_[3];
    int heldFor_ = -1;  // the girl (CharacterInit::CC) whose frames are held
    Task Blink();
    Task Wink();
};

}  // namespace zel::game
