/*
 * Serves the quit, rate and settings dialogs, with two flags and the node's name choosing the
 * behaviour. Start wires the buttons and, on a node named "Settings", puts the current volumes on
 * the sliders. A slider change goes to SoundManager's static volume first and to Prefs after it.
 * Agreeing to rate stores "RateApp" as 1, which Awake and Open read to stop offering the dialog.
 */
#include "game/shell/CloseApp.h"

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/services/Adcontrol.h"
#include "game/shell/SettingSaved.h"
#include "game/shell/SoundManager.h"

namespace zel::game {

bool CloseApp::RatedAlready() { return Prefs::Get().GetInt("RateApp", 0) == 1; }

void CloseApp::Awake() {
    if (RateApp && OpenButton && RatedAlready()) OpenButton->SetActive(false);
}

// A missing node, or one without a Button, is logged and left unwired, and Start goes on with the
// others.
void CloseApp::Attach(Node* button, void (CloseApp::*handler)()) {
    Button* b = button ? button->GetComponent<Button>() : nullptr;
    if (!b) {
        // Built piece by piece: g++ 12 warns falsely (-Wrestrict) on the one-expression form.
        std::string msg = "dialog '";
        msg += Name();
        msg += "': ";
        if (button) {
            msg += "'";
            msg += button->Path();
            msg += "' has no button";
        } else {
            msg += "a button is missing";
        }
        Log::Error(msg);
        return;
    }
    b->AddListener([this, handler] { (this->*handler)(); });
}

void CloseApp::Start() {
    if (RateApp) Attach(Yes, &CloseApp::YesRate);
    if (GetNode()->Name() == "Settings") {
        Node* holder = GetNode()->Child(0);
        Node* s = holder ? holder->Child(1) : nullptr;
        Node* m = holder ? holder->Child(2) : nullptr;
        SliderSound = s ? s->GetComponent<Slider>() : nullptr;
        SliderMusic = m ? m->GetComponent<Slider>() : nullptr;
        // SetValue may trigger the volume handlers; the flag makes them return early, so filling
        // the sliders writes nothing to Prefs.
        settingUp_ = true;
        if (SliderSound) SliderSound->SetValue(SoundManager::SoundVolume);
        if (SliderMusic) SliderMusic->SetValue(SoundManager::MusicVolume);
        settingUp_ = false;
        if (!SliderSound || !SliderMusic) Log::Error("settings dialog: a volume slider is missing");
    }
    // CloseAppA is true by default, so a dialog whose Yes must not quit has to switch it off; with
    // both flags set, Yes would get both handlers.
    if (CloseAppA) Attach(Yes, &CloseApp::YesF);
    Attach(No, &CloseApp::NoF);
}

void CloseApp::Open() {
    if (RateApp && RatedAlready()) return;
    GetNode()->SetActive(true);
}

void CloseApp::NoF() {
    GetNode()->SetActive(false);
    Adcontrol::ShowBannerIfAny();
}

void CloseApp::YesRate() {
    Prefs::Get().SetInt("RateApp", 1);
    TellIfSettingNotSaved();
    GetNode()->SetActive(false);
    if (OpenButton) OpenButton->SetActive(false);
}

void CloseApp::YesF() { Application::Quit(); }

void CloseApp::ChangeMusicVolume() {
    if (settingUp_ || !SliderMusic) return;
    // The static has to be set first, since SoundManager::ChangeMusicVolume is given no value.
    SoundManager::MusicVolume = SliderMusic->Value();
    SoundManager::ChangeMusicVolume();
    Prefs::Get().SetFloat("MusicVolume", SoundManager::MusicVolume);
    TellIfSettingNotSaved();
}

void CloseApp::ChangeSoundVolume() {
    if (settingUp_ || !SliderSound) return;
    SoundManager::SoundVolume = SliderSound->Value();
    Prefs::Get().SetFloat("SoundVolume", SoundManager::SoundVolume);
    TellIfSettingNotSaved();
}

void CloseApp::Describe(TypeBuilder<CloseApp>& t) {
    t.Field("Yes", &CloseApp::Yes)
        .Field("No", &CloseApp::No)
        .Field("CloseAppA", &CloseApp::CloseAppA)
        .Field("RateApp", &CloseApp::RateApp)
        .Field("SliderMusic", &CloseApp::SliderMusic)
        .Field("SliderSound", &CloseApp::SliderSound)
        .Field("OpenButton", &CloseApp::OpenButton)
        .Op("ChangeMusicVolume", &CloseApp::ChangeMusicVolume)
        .Op("ChangeSoundVolume", &CloseApp::ChangeSoundVolume)
        .Op("Open", &CloseApp::Open);
}

}  // namespace zel::game
