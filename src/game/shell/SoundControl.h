#pragma once
// An on/off button for the music (effects false) or the effect sounds (effects true), showing its state
// with two icons. Lives on the menu's sound switches (prefabs/MenuShell.json).
#include <string>

#include "engine/scene/Registry.h"

namespace zel::game {

class SoundControl : public Component {
    ZEL_COMPONENT(SoundControl)
public:
    bool effects = false;
    std::string SoundOn;
    std::string SoundOff;

    void ChangeSound();
    void UpdateEffect();

    void Awake() override;
    void Start() override;
    static void Describe(TypeBuilder<SoundControl>& t);

private:
    void Show(bool on);
};

// A button that plays its own click (the audio source on its node) at the effects volume; silent while
// the effects are switched off. On the buttons of every screen.
class SoundButton : public Component {
    ZEL_COMPONENT(SoundButton)
public:
    void PlaySound();
    void Start() override;
    static void Describe(TypeBuilder<SoundButton>& t);
};

}  // namespace zel::game
