#include "game/shell/Tranzition.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/services/Adcontrol.h"

namespace zel::game {

void Tranzition::Awake() {
    if (!slider) slider = GetNode()->GetComponentInChildren<Slider>();
}

void Tranzition::LoadNextScene(int SceneID) {
    GetNode()->SetActive(true);
    SceneIDs = SceneID;
    // One transition per overlay: a second button press while the first runs only retargets it (the load
    // reads SceneIDs when it starts), instead of starting a second countdown and a second load.
    if (running_) return;
    StartCoroutine(LoadAsync());
}

void Tranzition::CanShowAdd(bool showAd) { PlayAdd = showAd; }

Task Tranzition::LoadAsync() {
    running_ = true;
    Log::Info(std::string("LoadAsync ") + (PlayAdd ? "True" : "False"));
    if (PlayAdd && Adcontrol::instace) Adcontrol::instace->showAd();
    float wait = 0.5f;
    wait -= Time::deltaTime;
    if (slider) slider->SetValue(slider->Value() + 0.05f);
    co_await NextFrame{};
    while (wait > 0) {
        wait -= Time::deltaTime;
        if (slider) slider->SetValue(slider->Value() + 0.05f);
        co_await NextFrame{};
    }
    World::Current()->LoadSceneAsync(SceneIDs);
    co_await NextFrame{};
    running_ = false;
    // Still here: the new screen did not load (the error is logged). Take the overlay away rather than
    // leave the player stuck behind it.
    Log::Error("transition to build index " + std::to_string(SceneIDs) + " did not happen");
    if (slider) slider->SetValue(slider->minValue);
    GetNode()->SetActive(false);
}

void Tranzition::Describe(TypeBuilder<Tranzition>& t) {
    t.Field("SceneIDs", &Tranzition::SceneIDs)
        .Field("LevelMax", &Tranzition::LevelMax)
        .Field("PlayAdd", &Tranzition::PlayAdd)
        .Field("slider", &Tranzition::slider)
        .Op("LoadNextScene", &Tranzition::LoadNextScene)
        .Op("CanShowAdd", &Tranzition::CanShowAdd)
        .Static("AdIsPlayng", &AdIsPlayng)
        .Static("Nrs", &Nrs)
        .ResetStatics(&Tranzition::ResetStatics);
}

void TranzitionOutNew::Start() {
    StartCoroutine(LoadAsync());
    NameScene = SceneName;
}

Task TranzitionOutNew::LoadAsync() {
    float wait = 2.0f;
    wait -= Time::deltaTime;
    co_await NextFrame{std::max(0.0, double(wait))};
    while (wait > 0) {
        wait -= Time::deltaTime;
        co_await NextFrame{std::max(0.0, double(wait))};
    }
    World::Current()->LoadScene(SceneName);
}

void TranzitionOutNew::Describe(TypeBuilder<TranzitionOutNew>& t) {
    t.Field("SceneName", &TranzitionOutNew::SceneName)
        .Static("NameScene", &NameScene)
        .Static("AdIsPlayng", &AdIsPlayng)
        .ResetStatics(&TranzitionOutNew::ResetStatics);
}

}  // namespace zel::game
