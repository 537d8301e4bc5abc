// The audio source: a clip played as music or as an effect through the engine's audio.
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/AudioSource.h"

namespace zel {

namespace {
// The engine's audio and resources, through the world the source's node is in; a source with no engine
// behind it keeps its state and plays nothing.
Audio* AudioOf(const Component& c) {
    const EngineContext* context = ContextOf(c.GetNode());
    return context ? context->audio : nullptr;
}

Resources* ResourcesOf(const Component& c) {
    const EngineContext* context = ContextOf(c.GetNode());
    return context ? context->resources : nullptr;
}
}  // namespace

// Without resources the path is kept unchecked. A sound already playing goes on; the new clip is
// heard from the next Play.
void AudioSource::SetClip(const std::string& path) {
    if (Resources* res = ResourcesOf(*this); res && res->SoundFile(path).empty()) {
        clip_.clear();
        return;
    }
    clip_ = path;
}

void AudioSource::SetVolume(float v) {
    // Kept even when there is no audio or nothing plays, since the next Play starts with this
    // volume.
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Audio* audio = AudioOf(*this);
    if (!audio) return;
    if (playingMusic_) audio->SetMusicVolume(volume_);
    else if (channel_ >= 0)
        audio->SetEffectVolume(channel_, volume_);
}

void AudioSource::Play() {
    // Counts requests, including those that make no sound for want of a clip or an engine.
    ++plays_;
    paused_ = false;
    Audio* audio = AudioOf(*this);
    if (!audio) return;
    Resources* res = ResourcesOf(*this);
    std::string file = clip_.empty() || !res ? "" : res->SoundFile(clip_);
    if (music) {
        // There is one music channel, so this ends whatever music is heard, even when this source
        // has no sound to put in its place.
        audio->StopMusic();
        playingMusic_ = false;
        if (file.empty()) return;
        audio->PlayMusic(file, volume_, loop);
        playingMusic_ = true;
    } else {
        // The old effect is stopped before its channel number is overwritten; otherwise a looping
        // one would play on with no way for this source to reach it.
        if (channel_ >= 0) audio->StopEffect(channel_);
        channel_ = file.empty() ? -1 : audio->PlayEffect(file, volume_, loop);
    }
}

void AudioSource::Stop() {
    Audio* audio = AudioOf(*this);
    if (!audio) return;
    // A source that has not started music leaves the channel alone, so destroying it does not
    // silence the scene.
    if (music && playingMusic_) audio->StopMusic();
    if (channel_ >= 0) audio->StopEffect(channel_);
    playingMusic_ = false;
    channel_ = -1;
    paused_ = false;
}

void AudioSource::Pause() {
    // Only the music stream can be held; an effect is short and simply plays out.
    Audio* audio = AudioOf(*this);
    if (!music || !playingMusic_ || paused_ || !audio) return;
    paused_ = true;
    audio->PauseMusic();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Audio* audio = AudioOf(*this);
    if (audio && playingMusic_) audio->ResumeMusic();
}

// The audio is asked as well as the flags, because a clip that runs to its end clears neither
// playingMusic_ nor channel_.
bool AudioSource::IsPlaying() const {
    Audio* audio = AudioOf(*this);
    if (!audio) return false;
    if (music) return playingMusic_ && !paused_ && audio->MusicPlaying();
    return channel_ >= 0 && audio->EffectPlaying(channel_);
}

void AudioSource::Awake() {
    // Loading writes clip_ directly, so the path is checked here, before playOnAwake can use it.
    if (!clip_.empty()) SetClip(clip_);
    if (playOnAwake) Play();
}

// Without this a looping sound would outlive its source.
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Custom(
         "clip",
         [](AudioSource& a, const json& j, LoadContext& c) {
             Codec<std::string>::Load(j, a.clip_, c, "AudioSource.clip");
         },
         nullptr)
        .Custom(
            "volume",
            [](AudioSource& a, const json& j, LoadContext& c) {
                // Written straight to the field, not through SetVolume, so loading makes no call
                // to the audio.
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
    // A source without a clip dumps null, not an empty string.
    out["clip"] = clip_.empty() ? json(nullptr) : json(clip_);
    out["volume"] = volume_;
    out["playing"] = IsPlaying();
    out["paused"] = paused_;
    out["plays"] = plays_;
}

}  // namespace zel
