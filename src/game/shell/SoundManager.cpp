#include "game/shell/SoundManager.h"

#include "engine/scene/World.h"

namespace zel::game {

void SoundManager::SwitchTo(const std::string& clip) {
    if (!musicSource) return;
    musicSource->Stop();
    musicSource->SetClip(clip);
    musicSource->SetVolume(MusicVolume);
    musicSource->Play();
}

void SoundManager::PlayNormalSong() {
    if (!SceneMusic) return;
    SwitchTo("Sounds/melodie-principala");
    SceneMusic = false;
}

void SoundManager::PlayPodiumSong() {
    SwitchTo("Sounds/melodie-podium");
    SceneMusic = true;
}

void SoundManager::ChangeSound() {
    if (musicSource) musicSource->SetVolume(SoundOn ? 0.5f : 0.0f);
}

void SoundManager::ChangeMusicVolume() {
    if (musicSource) musicSource->SetVolume(MusicVolume);
}

void SoundManager::Awake() {
    if (instance) {
        GetNode()->Destroy();
        return;
    }
    instance = this;
    World::Current()->DontDestroyOnLoad(GetNode());
}

void SoundManager::Start() {
    musicSource = GetComponent<AudioSource>();
    if (musicSource) musicSource->SetVolume(MusicVolume);
}

void SoundManager::Update() {}

void SoundManager::OnDestroy() {
    // Never leave the class-wide references pointing at a destroyed manager.
    if (instance == this) {
        instance = nullptr;
        musicSource = nullptr;
    }
}

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
    t.Static("SoundOn", &SoundOn)
        .Static("efxSoundOn", &efxSoundOn)
        .Static("MusicVolume", &MusicVolume)
        .Static("SoundVolume", &SoundVolume)
        .Static("SceneMusic", &SceneMusic)
        .ResetStatics(&SoundManager::ResetStatics);
}

void SoundManager::ResetStatics() {
    ActiveAds = true;
    musicSource = nullptr;
    instance = nullptr;
    SoundOn = true;
    efxSoundOn = true;
    MusicVolume = 1.0f;
    SoundVolume = 1.0f;
    LinkRate.clear();
    LinkMore.clear();
    LinkPolicy.clear();
    NrClickuri = 4;
    SceneMusic = false;
}

}  // namespace zel::game
