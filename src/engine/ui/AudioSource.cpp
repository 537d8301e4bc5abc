// The audio source: a clip played as music or as an effect through the engine's audio.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/AudioSource.h"

namespace zel {

void AudioSource::SetClip(const std::string& path) {
    if (Engine::Exists() && Engine::Get().GetResources().SoundFile(path).empty()) {
        clip_.clear();
        return;
    }
    clip_ = path;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (!Engine::Exists()) return;
    if (playingMusic_) Engine::Get().GetAudio().SetMusicVolume(volume_);
    else if (channel_ >= 0) Engine::Get().GetAudio().SetEffectVolume(channel_, volume_);
}

void AudioSource::Play() {
    ++plays_;
    paused_ = false;
    if (!Engine::Exists()) return;
    auto& audio = Engine::Get().GetAudio();
    std::string file = clip_.empty() ? "" : Engine::Get().GetResources().SoundFile(clip_);
    if (music) {
        audio.StopMusic();
        playingMusic_ = false;
        if (file.empty()) return;
        audio.PlayMusic(file, volume_, loop);
        playingMusic_ = true;
    } else {
        if (channel_ >= 0) audio.StopEffect(channel_);
        channel_ = file.empty() ? -1 : audio.PlayEffect(file, volume_, loop);
    }
}

void AudioSource::Stop() {
    if (!Engine::Exists()) return;
    auto& audio = Engine::Get().GetAudio();
    if (music && playingMusic_) audio.StopMusic();
    if (channel_ >= 0) audio.StopEffect(channel_);
    playingMusic_ = false;
    channel_ = -1;
    paused_ = false;
}

void AudioSource::Pause() {
    // Only the music stream can be held; an effect is short and simply plays out.
    if (!music || !playingMusic_ || paused_ || !Engine::Exists()) return;
    paused_ = true;
    Engine::Get().GetAudio().PauseMusic();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (Engine::Exists() && playingMusic_) Engine::Get().GetAudio().ResumeMusic();
}

bool AudioSource::IsPlaying() const {
    if (!Engine::Exists()) return false;
    auto& audio = Engine::Get().GetAudio();
    if (music) return playingMusic_ && !paused_ && audio.MusicPlaying();
    return channel_ >= 0 && audio.EffectPlaying(channel_);
}

void AudioSource::Awake() {
    if (!clip_.empty()) SetClip(clip_);
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Custom(
         "clip", [](AudioSource& a, const json& j, LoadContext& c) { Codec<std::string>::Load(j, a.clip_, c, "AudioSource.clip"); },
         nullptr)
        .Custom(
            "volume",
            [](AudioSource& a, const json& j, LoadContext& c) {
                Codec<float>::Load(j, a.volume_, c, "AudioSource.volume");
                a.volume_ = std::clamp(a.volume_, 0.0f, 1.0f);
            },
            nullptr)
        .LoadOnly("loop", &AudioSource::loop)
        .LoadOnly("playOnAwake", &AudioSource::playOnAwake)
        .LoadOnly("music", &AudioSource::music)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop);
}

void AudioSource::DumpState(DumpObject& out) const {
    out["clip"] = clip_.empty() ? json(nullptr) : json(clip_);
    out["volume"] = volume_;
    out["playing"] = IsPlaying();
    out["paused"] = paused_;
    out["plays"] = plays_;
}

}  // namespace zel
