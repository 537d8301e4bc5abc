/*
 * Makes no sound: music calls and effect starts and stops go into events_ in call order, beside
 * the current music state and one flag for each effect started.
 */
#include "engine/audio/Audio.h"

namespace zel {
void NullAudio::PlayMusic(const std::string& file, float volume, bool) {
    musicPlaying_ = true;
    musicFile_ = file;
    musicVolume_ = volume;
    events_.push_back({"music-play", file, volume});
}
void NullAudio::StopMusic() {
    musicPlaying_ = false;
    // Stopping keeps the file and volume, so this event can still name the track.
    events_.push_back({"music-stop", musicFile_, musicVolume_});
}
void NullAudio::SetMusicVolume(float v) {
    musicVolume_ = v;
    events_.push_back({"music-volume", musicFile_, v});
}
int NullAudio::PlayEffect(const std::string& file, float volume, bool) {
    channels_.push_back(true);
    events_.push_back({"effect-play", file, volume});
    // The channel is the new slot's index: 0 for the first effect, 1 for the next. Stopped slots
    // are not reused.
    return static_cast<int>(channels_.size()) - 1;
}
void NullAudio::StopEffect(int ch) {
    if (ch >= 0 && ch < static_cast<int>(channels_.size())) channels_[static_cast<size_t>(ch)] = false;
    events_.push_back({"effect-stop", "", 0});
}
// Recorded effects count as finished at once: nothing is actually heard.
bool NullAudio::EffectPlaying(int) const { return false; }
void NullAudio::SetEffectVolume(int, float) {}
}  // namespace zel
