#pragma once
// The sound manager: the one component that lives for the whole run (first copy survives scene changes,
// later copies destroy themselves). It owns the music source and the class-wide sound settings.
#include <string>

#include "engine/scene/Registry.h"
#include "engine/ui/AudioSource.h"

namespace zel::game {

class SoundManager : public Component {
    ZEL_COMPONENT(SoundManager)
public:
    static inline bool ActiveAds = true;
    static inline AudioSource* musicSource = nullptr;
    static inline SoundManager* instance = nullptr;
    static inline bool SoundOn = true;
    static inline bool efxSoundOn = true;
    static inline float MusicVolume = 1.0f;
    static inline float SoundVolume = 1.0f;
    static inline std::string LinkRate;
    static inline std::string LinkMore;
    static inline std::string LinkPolicy;
    static inline int NrClickuri = 4;

    // Switch the music between the two melodies (callable from any screen).
    static void PlayNormalSong();
    static void PlayPodiumSong();
    static void ChangeSound();
    static void ChangeMusicVolume();
    static bool PodiumMusic() { return SceneMusic; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<SoundManager>& t);
    static void ResetStatics();

private:
    static inline bool SceneMusic = false;
    static void SwitchTo(const std::string& clip);
};

}  // namespace zel::game
