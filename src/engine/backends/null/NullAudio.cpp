/*
 * Keeps the books of a sound player without making a sound, so that callers can ask what is
 * playing and each accepted request leaves an event. Music is a single track with playing and
 * paused flags; effects are slots in channels_, where true means a loop still running. Volumes are
 * clamped to 0..1 before they are stored or recorded.
 */
#include "engine/audio/Audio.h"

namespace zel {

namespace {
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

void NullAudio::PlayMusic(const std::string& file, float volume, bool /*loop*/) {
    musicFile_ = file;
    musicVolume_ = Clamp01(volume);
    // An empty name still replaces the current track and records an event, but leaves nothing
    // playing.
    musicPlaying_ = !file.empty();
    musicPaused_ = false;
    events_.push_back({"music-play", file, musicVolume_});
}

void NullAudio::StopMusic() {
    musicPlaying_ = false;
    musicPaused_ = false;
    events_.push_back({"music-stop", musicFile_, musicVolume_});
}

void NullAudio::SetMusicVolume(float volume) {
    musicVolume_ = Clamp01(volume);
    events_.push_back({"music-volume", musicFile_, musicVolume_});
}

void NullAudio::PauseMusic() {
    if (!musicPlaying_ || musicPaused_) return;
    musicPaused_ = true;
    events_.push_back({"music-pause", musicFile_, musicVolume_});
}

void NullAudio::ResumeMusic() {
    if (!musicPaused_) return;
    musicPaused_ = false;
    events_.push_back({"music-resume", musicFile_, musicVolume_});
}

int NullAudio::PlayEffect(const std::string& file, float volume, bool loop) {
    if (file.empty()) return -1;
    events_.push_back({"effect-play", file, Clamp01(volume)});
    // Nothing is heard, so a one-shot effect is over at once; a looping one plays until it is stopped.
    // Like a mixer, a free channel is taken first.
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i]) {
            // A one-shot stores false, so its slot is free again at once: with {true, false} the
            // next effect gets 1, with {true, true} it gets 2.
            channels_[i] = loop;
            return int(i);
        }
    channels_.push_back(loop);
    return int(channels_.size() - 1);
}

void NullAudio::StopEffect(int channel) {
    if (channel < 0 || size_t(channel) >= channels_.size()) return;
    channels_[size_t(channel)] = false;
    events_.push_back({"effect-stop", "", 0});
}

bool NullAudio::EffectPlaying(int channel) const {
    return channel >= 0 && size_t(channel) < channels_.size() && channels_[size_t(channel)];
}

void NullAudio::SetEffectVolume(int channel, float volume) {
    // One-shots count as finished, so only a running loop records a volume change.
    if (!EffectPlaying(channel)) return;
    events_.push_back({"effect-volume", "", Clamp01(volume)});
}

}  // namespace zel
