/*
 * Switches the music or the effects on and off, and plays button clicks. Both switches are statics
 * in SoundManager, so SoundControl stores no state and only draws the icon for the flag that its
 * effects field selects. SoundButton reads the effects flag and volume at each press.
 */
#include "game/shell/SoundControl.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/SoundManager.h"

namespace zel::game {

void SoundControl::Show(bool on) {
    if (auto* img = GetComponent<Image>()) img->SetSprite(on ? SoundOn : SoundOff);
}

void SoundControl::UpdateEffect() { Show(effects ? SoundManager::efxSoundOn : SoundManager::SoundOn); }

void SoundControl::Awake() { UpdateEffect(); }

void SoundControl::Start() {
    if (auto* b = GetComponent<Button>()) b->AddListener([this] { ChangeSound(); });
}

void SoundControl::ChangeSound() {
    bool& sw = effects ? SoundManager::efxSoundOn : SoundManager::SoundOn;
    Show(!sw);
    sw = !sw;
    // SoundManager::ChangeSound reads SoundOn, so the flag must be flipped first. Effects need no
    // such call, because SoundButton checks their flag when pressed.
    if (!effects) SoundManager::ChangeSound();
}

void SoundControl::Describe(TypeBuilder<SoundControl>& t) {
    t.Field("effects", &SoundControl::effects)
        .Field("SoundOn", &SoundControl::SoundOn)
        .Field("SoundOff", &SoundControl::SoundOff)
        .State("on",
               [](const SoundControl& c) { return json(c.effects ? SoundManager::efxSoundOn : SoundManager::SoundOn); })
        .Op("ChangeSound", &SoundControl::ChangeSound)
        .Op("UpdateEffect", &SoundControl::UpdateEffect);
}

void SoundButton::Start() {
    if (auto* a = GetComponent<AudioSource>()) a->SetVolume(SoundManager::EffectVolume());
    if (auto* b = GetComponent<Button>()) b->AddListener([this] { PlaySound(); });
}

void SoundButton::PlaySound() {
    // Counts the press even when the effects are off or the node has no audio source.
    ++SoundManager::NrClickuri;
    auto* a = GetComponent<AudioSource>();
    if (!a) return;
    // Set again on each press, since the volume may have changed after Start.
    a->SetVolume(SoundManager::EffectVolume());
    // The effects switch is honoured: a switched-off click is not played at all.
    if (!SoundManager::efxSoundOn) return;
    a->Play();
}

void SoundButton::Describe(TypeBuilder<SoundButton>& t) { t.Op("PlaySound", &SoundButton::PlaySound); }

}  // namespace zel::game
