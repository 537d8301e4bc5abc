#pragma once
// The transition overlay of every screen ("Canvas/Transition", prefabs/Transition.json): navigation buttons
// call LoadNextScene with a build index; the overlay shows, asks for an interstitial when PlayAdd is set,
// moves its progress slider for half a second and then loads the scene by build index.
#include "engine/scene/Registry.h"
#include "engine/ui/Slider.h"

namespace zel::game {

class Tranzition : public Component {
    ZEL_COMPONENT(Tranzition)
public:
    int SceneIDs = 0;
    int LevelMax = 0;
    bool PlayAdd = false;
    // The overlay's progress slider; when the scene data leave it out, the slider below the overlay.
    Slider* slider = nullptr;
    static inline bool AdIsPlayng = false;
    static inline int Nrs = 0;

    void LoadNextScene(int SceneID);
    void CanShowAdd(bool showAd);

    void Awake() override;
    static void Describe(TypeBuilder<Tranzition>& t);
    static void ResetStatics() {
        AdIsPlayng = false;
        Nrs = 0;
    }

private:
    Task LoadAsync();
    bool running_ = false;
};

// The start screen's timer: two seconds after the screen starts it loads the scene named SceneName.
class TranzitionOutNew : public Component {
    ZEL_COMPONENT(TranzitionOutNew)
public:
    std::string SceneName;
    static inline std::string NameScene;
    static inline bool AdIsPlayng = false;

    void Start() override;
    static void Describe(TypeBuilder<TranzitionOutNew>& t);
    static void ResetStatics() {
        NameScene.clear();
        AdIsPlayng = false;
    }

private:
    Task LoadAsync();
};

}  // namespace zel::game
