#pragma once
// One dialog component for three dialogs: the quit dialog (every screen, "Canvas/Background/MenuClose"
// child 0), the rate dialog and the settings dialog with its volume sliders (menu, prefabs/MenuShell.json).
#include "engine/scene/Registry.h"
#include "engine/ui/Slider.h"

namespace zel::game {

class CloseApp : public Component {
    ZEL_COMPONENT(CloseApp)
public:
    Node* Yes = nullptr;
    Node* No = nullptr;
    bool CloseAppA = true;
    bool RateApp = false;
    Slider* SliderMusic = nullptr;
    Slider* SliderSound = nullptr;
    // The button that offers this dialog; a rate dialog hides it once the player agreed to rate.
    Node* OpenButton = nullptr;

    void ChangeMusicVolume();
    void ChangeSoundVolume();
    // Shows the dialog (bound to the button that offers it); a rate dialog is not offered again once
    // "RateApp" is stored.
    void Open();
    static bool RatedAlready();

    void Awake() override;
    void Start() override;
    static void Describe(TypeBuilder<CloseApp>& t);

private:
    void NoF();
    void YesRate();
    void YesF();
    void Attach(Node* button, void (CloseApp::*handler)());
    // True while the dialog puts the stored volumes on its sliders (no change to write back).
    bool settingUp_ = false;
};

}  // namespace zel::game
