// The particle effect: sparkles spawned at a rate, moved by speed and gravity, aged out.
#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Time.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Accessibility.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"

namespace zel {

// Simulates and draws a burst of sparkles held in particles_. Play resets the clock and the spawn
// debt and turns stepping on; from then on Update moves and ages the live sparkles, drops the
// expired ones and spawns new ones out of the debt. Emit only reads that list. When a play ends by
// itself its sparkles live out their time, and Update turns stepping off once none is left.
void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

// Sparkles from an earlier play are kept, so a replay adds to them. playCount_ counts plays that
// really began, not those refused under reduced motion.
void ParticleEffect::Play() {
    // Reduced motion: no effect is started.
    if (Accessibility::ReduceMotion()) return;
    SetStepping(true);
    playing_ = true;
    elapsed_ = 0;
    spawnDebt_ = 0;
    ++playCount_;
    if (emission_) {
        // A burst at the start so a short play reads at once.
        for (int i = 0; i < 6; ++i) {
            // Only debt is added here; the next Update turns it into sparkles. With rate 40 and a
            // 0.02 s frame the debt reaches 6.8: six appear and 0.8 carries over.
            spawnDebt_ += 1;
        }
    }
}

// Removes the sparkles at once, with no fade. Stepping is left on: the next Update finds nothing
// to move and turns it off.
void ParticleEffect::Stop() {
    playing_ = false;
    // Tested before the clear, since afterwards nothing would show that the screen had sparkles to
    // erase.
    if (!particles_.empty()) Appearance::Changed();
    particles_.clear();
}

void ParticleEffect::Update() {
    float dt = Time::deltaTime;
    if (Accessibility::ReduceMotion() && (playing_ || !particles_.empty())) {
        // Reduce motion chosen while an effect runs: it stops, its sparkles go.
        Stop();
        particles_.clear();
    }
    // Live sparkles move every frame.
    if (!particles_.empty()) Appearance::Changed();
    for (auto& p : particles_) {
        p.age += dt;
        // y points up, so a negative gravity pulls down: -120 takes 2.4 off vy in 0.02 s. The new
        // speed is used for this same frame's move.
        p.vy += gravity * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
        particles_.end());
    // Comes after the moving and ageing, so sparkles left by a finished play still run their
    // course.
    if (!playing_) {
        // Nothing left to move: no step until the next play.
        if (particles_.empty()) SetStepping(false);
        return;
    }
    elapsed_ += dt;
    // A loop restarts its clock and goes on spawning without counting as a new play; a single play
    // ends here and spawns nothing this frame.
    if (elapsed_ > duration) {
        if (loop) elapsed_ = 0;
        else {
            playing_ = loop;
            if (particles_.empty()) playing_ = false;
            return;
        }
    }
    if (!emission_) return;
    // The fraction is kept between frames, so the rate holds at any frame length: 0.8 a frame
    // gives no sparkle, then one with 0.6 left over.
    spawnDebt_ += rate * dt;
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    while (spawnDebt_ >= 1.0f && particles_.size() < 256) {
        spawnDebt_ -= 1.0f;
        Appearance::Changed();
        // One angle serves both the start offset and the speed, so sparkles fly outward from the
        // centre.
        float ang = u(rng_) * 6.2831853f;
        // Between 40% and 100% of the speed: 260 gives 104 to 260.
        float sp = speed * (0.4f + 0.6f * u(rng_));
        float r = spread * u(rng_);
        // The extra 0.3 of the speed lifts every sparkle upward. Braces evaluate their arguments
        // left to right, so the order of the random draws is fixed.
        particles_.push_back(Particle{std::cos(ang) * r, std::sin(ang) * r, std::cos(ang) * sp,
                                      std::sin(ang) * sp + speed * 0.3f, 0.0f, lifetime * (0.6f + 0.4f * u(rng_)),
                                      sizeMin + (sizeMax - sizeMin) * u(rng_), u(rng_) * 6.28f});
    }
}

void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& t) {
    t.LoadOnly("sprite", &ParticleEffect::sprite)
        .LoadOnly("duration", &ParticleEffect::duration)
        .LoadOnly("rate", &ParticleEffect::rate)
        .LoadOnly("lifetime", &ParticleEffect::lifetime)
        .LoadOnly("speed", &ParticleEffect::speed)
        .LoadOnly("spread", &ParticleEffect::spread)
        .LoadOnly("sizeMin", &ParticleEffect::sizeMin)
        .LoadOnly("sizeMax", &ParticleEffect::sizeMax)
        .LoadOnly("gravity", &ParticleEffect::gravity)
        .LoadOnly("loop", &ParticleEffect::loop)
        .LoadOnly("playOnAwake", &ParticleEffect::playOnAwake)
        .LoadOnly("color", &ParticleEffect::color)
        .Custom(
            "emission",
            [](ParticleEffect& p, const json& j, LoadContext& c) { Codec<bool>::Load(j, p.emission_, c, "emission"); },
            nullptr)
        .Op("Play", &ParticleEffect::Play)
        .Op("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::DumpState(DumpObject& out) const {
    out["emitting"] = IsEmitting();
    out["emission"] = emission_;
    out["playing"] = playing_;
    out["plays"] = playCount_;
}

int ParticleEffect::DrawOrder() const { return DrawStage::kEffect; }

void ParticleEffect::Emit(DrawSink& sink) {
    if (!IsEnabled() || particles_.empty()) return;
    const Node* node = GetNode();
    Vec3 p = node->WorldPosition();
    float scale = std::fabs(node->WorldScale().x);
    // Flips world y, which points up, to canvas y, which points down.
    float cx = p.x, cy = kCanvasHeight - p.y;
    const auto& data = sink.Picture(&sprite, sprite);
    bool haveSprite = data && data->Drawable();
    const float alpha = sink.Alpha();
    for (const auto& particle : particles_) {
        // Falls evenly from 1 to 0 over the life; a zero life gives 0 instead of a division by
        // zero.
        float fade = particle.life > 0 ? 1.0f - particle.age / particle.life : 0.0f;
        Color c{color.r, color.g, color.b, color.a * alpha * std::clamp(fade, 0.0f, 1.0f)};
        int size = RoundPixel(particle.size * scale);
        if (size < 1 || ColorByte(c.a) == 0) continue;
        int px = RoundPixel(cx + particle.x), py = RoundPixel(cy - particle.y);
        if (haveSprite) {
            // The longer side of the sparkle picture gets the particle's size.
            int w = size, h = size;
            // A 64 by 32 picture at size 40 is drawn 40 by 20.
            if (data->width >= data->height)
                h = std::max(1, RoundPixel(float(size) * float(data->height) / float(data->width)));
            else
                w = std::max(1, RoundPixel(float(size) * float(data->width) / float(data->height)));
            sink.DrawSprite({.path = sprite, .picture = data, .full = {px - w / 2, py - h / 2, w, h}, .tint = c});
        } else {
            // Without a picture a plain square a third of the size stands in, at least 2 pixels
            // wide.
            int side = std::max(2, size / 3);
            sink.DrawRect({px - side / 2, py - side / 2, side, side}, c);
        }
    }
}

}  // namespace zel
