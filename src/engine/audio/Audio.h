#pragma once
// Audio: one music stream and effect chunks on their own channels. The null backend records what would
// play, for tests and headless runs.
#include <memory>
#include <string>
#include <vector>

namespace zel {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void PlayMusic(const std::string& file, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool MusicPlaying() const = 0;
    // Holds the music where it is and goes on from there (a full-screen advert covers the game).
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    // Returns the channel, or -1 when the sound could not play.
    virtual int PlayEffect(const std::string& file, float volume, bool loop) = 0;
    virtual void StopEffect(int channel) = 0;
    virtual bool EffectPlaying(int channel) const = 0;
    virtual void SetEffectVolume(int channel, float volume) = 0;
};

struct AudioEvent {
    std::string what;  // "music-play", "music-stop", "music-volume", "music-pause", "music-resume", "effect-play",
                       // "effect-stop"
    std::string file;
    float volume = 0;
};

class NullAudio : public Audio {
public:
    void PlayMusic(const std::string& file, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool MusicPlaying() const override { return musicPlaying_; }
    void PauseMusic() override;
    void ResumeMusic() override;
    bool MusicPaused() const { return musicPaused_; }
    int PlayEffect(const std::string& file, float volume, bool loop) override;
    void StopEffect(int channel) override;
    bool EffectPlaying(int channel) const override;
    void SetEffectVolume(int channel, float volume) override;

    const std::vector<AudioEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    const std::string& MusicFile() const { return musicFile_; }
    float MusicVolume() const { return musicVolume_; }

private:
    std::vector<AudioEvent> events_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    std::string musicFile_;
    float musicVolume_ = 1.0f;
    std::vector<bool> channels_;
};

// SDL_mixer backend; null (with the reason logged) when no audio device can be opened.
std::unique_ptr<Audio> MakeSdlAudio();

}  // namespace zel
