// The page's sound with the music held until the first frame (WebAudio.h).
#include "engine/backends/web/WebAudio.h"

#include <string>

namespace zel {

namespace {

// Until released_ is set, music calls only edit wanted_, so just the final state reaches inner_:
// play at 1.0, set volume 0.5, then pause becomes one open at 0.5 followed by a pause.
class HeldMusicAudio : public Audio {
public:
    explicit HeldMusicAudio(std::unique_ptr<Audio> inner) : inner_(std::move(inner)) {}

    void PlayMusic(const std::string& file, float volume, bool loop) override {
        if (released_) return inner_->PlayMusic(file, volume, loop);
        // Replaces the whole note: an earlier track is never opened, and an earlier pause or
        // volume is dropped.
        wanted_ = Wanted{file, volume, loop, true, false};
    }
    void StopMusic() override {
        if (released_) return inner_->StopMusic();
        wanted_.playing = false;
    }
    void SetMusicVolume(float volume) override {
        if (released_) return inner_->SetMusicVolume(volume);
        wanted_.volume = volume;
    }
    bool MusicPlaying() const override { return released_ ? inner_->MusicPlaying() : wanted_.playing; }
    void PauseMusic() override {
        if (released_) return inner_->PauseMusic();
        wanted_.paused = true;
    }
    void ResumeMusic() override {
        if (released_) return inner_->ResumeMusic();
        wanted_.paused = false;
    }
    // Effects are not held, so the channel numbers are inner_'s own before and after the release.
    int PlayEffect(const std::string& file, float volume, bool loop) override {
        return inner_->PlayEffect(file, volume, loop);
    }
    void StopEffect(int channel) override { inner_->StopEffect(channel); }
    bool EffectPlaying(int channel) const override { return inner_->EffectPlaying(channel); }
    void SetEffectVolume(int channel, float volume) override { inner_->SetEffectVolume(channel, volume); }

    void Release() {
        if (released_) return;
        released_ = true;
        if (!wanted_.playing || wanted_.file.empty()) return;
        inner_->PlayMusic(wanted_.file, wanted_.volume, wanted_.loop);
        // Pausing comes after PlayMusic so that it acts on the track just started.
        if (wanted_.paused) inner_->PauseMusic();
    }

    // Defined below gHeld, which it has to clear.
    ~HeldMusicAudio() override;

private:
    struct Wanted {
        std::string file;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
        bool paused = false;
    };
    std::unique_ptr<Audio> inner_;
    Wanted wanted_;
    bool released_ = false;
};

// Not owning; the newest wrapper, or null once that one is destroyed.
HeldMusicAudio* gHeld = nullptr;

HeldMusicAudio::~HeldMusicAudio() {
    // An older wrapper destroyed after a newer one was made must leave the newer one's pointer
    // alone.
    if (gHeld == this) gHeld = nullptr;
}

}  // namespace

std::unique_ptr<Audio> HoldWebMusic(std::unique_ptr<Audio> inner) {
    auto held = std::make_unique<HeldMusicAudio>(std::move(inner));
    gHeld = held.get();
    return held;
}

void ReleaseWebMusic() {
    if (gHeld) gHeld->Release();
}

}  // namespace zel
