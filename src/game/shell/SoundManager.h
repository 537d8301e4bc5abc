#pragma once
// The sound manager: the one component that lives for the whole run (the first copy survives scene
// changes, later copies on every screen destroy themselves). It owns the music source and the class-wide
// sound settings, reads the stored volumes, builds the three outbound addresses and opens the quit dialog
// on the Back key. Lives on the start screen's "SoundManager" node (prefabs/SoundManager.json elsewhere).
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
    // Applies the music switch: 0.5 when on, silent when off.
    static void ChangeSound();
    // Applies MusicVolume to the music source (silence while the music is switched off).
    static void ChangeMusicVolume();
    // The music source's volume for a melody change or the music slider: MusicVolume, or 0 while off.
    static float AudibleMusicVolume();
    static bool PodiumMusic() { return SceneMusic; }
    // The volume an effect sound plays at now: SoundVolume, or silence while effects are switched off.
    static float EffectVolume() { return efxSoundOn ? SoundVolume : 0.0f; }
    // Builds LinkRate, LinkMore and LinkPolicy from the settings.
    static void BuildLinks();

    void Awake() override;
    void Start() override;
    void Update() override;
    // It only answers changes made elsewhere.
    double StillFor() const override { return Time::kStill; }
    void OnDestroy() override;

    static void Describe(TypeBuilder<SoundManager>& t);
    static void ResetStatics();

private:
    static inline bool SceneMusic = false;
    static void SwitchTo(const std::string& clip);
    // True while a full-screen advert covers the game: the music is held until it closes.
    static bool AdvertCovers();
    static void HoldMusicUnderAdvert();
    static void LoadVolumes();
};

}  // namespace zel::game
