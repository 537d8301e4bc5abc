#pragma once
// An audio source: a clip by resource path, volume, play and stop. A music source streams through the
// one music channel; others play as effect chunks.
#include <string>

#include "engine/scene/Registry.h"

namespace zel {

class AudioSource : public Component {
    ZEL_COMPONENT(AudioSource)
public:
    const std::string& Clip() const { return clip_; }
    // No clip when the path names no sound.
    void SetClip(const std::string& resourcePath);
    bool HasClip() const { return !clip_.empty(); }
    float Volume() const { return volume_; }
    void SetVolume(float v);
    bool loop = false;
    bool playOnAwake = false;
    bool music = false;  // streams through the music channel

    void Play();
    void Stop();
    // Holds a playing music source where it is; UnPause goes on from there. Play and Stop end a pause.
    void Pause();
    void UnPause();
    bool IsPaused() const { return paused_; }
    // True while the clip is heard (a paused source is not playing).
    bool IsPlaying() const;
    int PlayCount() const { return plays_; }

    void Awake() override;
    void OnDestroy() override;
    static void Describe(TypeBuilder<AudioSource>& t);
    void DumpState(DumpObject& out) const override;

private:
    std::string clip_;
    float volume_ = 1.0f;
    int channel_ = -1;
    bool playingMusic_ = false;
    bool paused_ = false;
    int plays_ = 0;
};

}  // namespace zel
