// SDL_mixer backend: one music stream, effects as cached chunks on 16 channels.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace zel {

namespace {

constexpr int kChannels = 16;
// The rate of every sound in our pack: the device runs at it, so music streams without a resampler in
// the audio thread (at 44100 the thread spent more on resampling than on mixing). 1024 frames at this rate
// are the same 46 ms of latency as 2048 at 44100.
constexpr int kRate = 22050;
constexpr int kBufferFrames = 1024;

int MixerVolume(float v) {
    if (v < 0) v = 0;
    if (v > 1) v = 1;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): v is clamped to 0..1 above, so adding a half rounds
    return int(v * MIX_MAX_VOLUME + 0.5f);
}

class SdlAudio : public Audio {
public:
    ~SdlAudio() override {
        if (!open_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        // As for the window: with no session bus in the environment, the bus library SDL's audio start
        // reaches would look for a bus launcher (through the display) and run it. Say there is none.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warn(std::string("no audio: ") + SDL_GetError());
            return false;
        }
        // Ogg support is optional: without it the .wav files still play.
        if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Debug(std::string("no ogg decoder: ") + Mix_GetError());
        if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
            Log::Warn(std::string("cannot open the audio device: ") + Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        open_ = true;
        return true;
    }

    void PlayMusic(const std::string& file, float volume, bool loop) override {
        Mix_HaltMusic();
        if (file != musicFile_) {
            if (music_) Mix_FreeMusic(music_);
            music_ = nullptr;
            musicFile_.clear();
            if (file.empty()) return;
            music_ = Mix_LoadMUS(file.c_str());
            if (!music_) {
                Log::Warn("cannot load music " + file + ": " + Mix_GetError());
                return;
            }
            musicFile_ = file;
        }
        if (!music_) return;
        Mix_VolumeMusic(MixerVolume(volume));
        if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) Log::Warn("cannot play music " + file + ": " + Mix_GetError());
    }

    void StopMusic() override { Mix_HaltMusic(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    bool MusicPlaying() const override { return Mix_PlayingMusic() != 0; }
    void PauseMusic() override { Mix_PauseMusic(); }
    void ResumeMusic() override { Mix_ResumeMusic(); }

    int PlayEffect(const std::string& file, float volume, bool loop) override {
        Mix_Chunk* chunk = Chunk(file);
        if (!chunk) return -1;
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            Log::Debug("no free channel for " + file + ": " + Mix_GetError());
            return -1;
        }
        Mix_Volume(channel, MixerVolume(volume));
        return channel;
    }

    void StopEffect(int channel) override {
        if (channel >= 0 && channel < kChannels) Mix_HaltChannel(channel);
    }
    bool EffectPlaying(int channel) const override {
        return channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
    }
    void SetEffectVolume(int channel, float volume) override {
        if (channel >= 0 && channel < kChannels) Mix_Volume(channel, MixerVolume(volume));
    }

private:
    Mix_Chunk* Chunk(const std::string& file) {
        if (file.empty()) return nullptr;
        if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        // A file that fails once is remembered as failing, so a tap does not retry the decode each time.
        if (!chunk) Log::Warn("cannot load sound " + file + ": " + Mix_GetError());
        chunks_[file] = chunk;
        return chunk;
    }

    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<Audio> MakeSdlAudio() {
    auto audio = std::make_unique<SdlAudio>();
    if (!audio->Open()) return nullptr;
    return audio;
}

}  // namespace zel
