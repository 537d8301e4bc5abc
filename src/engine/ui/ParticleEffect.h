#pragma once
// A sparkle effect: emission on/off, Play, Stop. It draws its live particles.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"

namespace zel {

class ParticleEffect : public Component {
    ZEL_COMPONENT(ParticleEffect)
public:
    struct Particle {
        float x, y;    // canvas offset from the node's centre, y up
        float vx, vy;  // pixels per second
        float age, life;
        float size;
        float spin;
    };
    std::string sprite = "Sprites/efecte/sparkle1";
    float duration = 1.0f;  // seconds of emission per play
    float rate = 40.0f;     // particles per second while emitting
    float lifetime = 0.9f;  // seconds
    float speed = 260.0f;   // pixels per second
    float spread = 0.0f;    // start radius around the centre
    float sizeMin = 24, sizeMax = 56;
    float gravity = -120.0f;
    bool loop = false;
    bool playOnAwake = false;
    Color color{};

    bool EmissionEnabled() const { return emission_; }
    void SetEmission(bool on) { emission_ = on; }
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emission_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    int64_t PlayCount() const { return playCount_; }

    void Awake() override;
    void Update() override;
    double StillFor() const override { return playing_ || !particles_.empty() ? 0 : Time::kStill; }
    // Its drawing (engine/render/DrawList.h).
    int DrawOrder() const override;
    void Emit(DrawSink& sink) override;
    static void Describe(TypeBuilder<ParticleEffect>& t);
    void DumpState(DumpObject& out) const override;

private:
    bool emission_ = true;
    bool playing_ = false;
    float elapsed_ = 0;
    float spawnDebt_ = 0;
    int64_t playCount_ = 0;
    std::vector<Particle> particles_;
    std::mt19937 rng_{7u};
};

}  // namespace zel
