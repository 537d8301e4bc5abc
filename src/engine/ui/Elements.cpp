// Scene-file descriptions and behaviour of the built-in interface elements.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Accessibility.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistry.h"

namespace zel {

// ---- Image ----
bool Image::HasSprite() const {
    if (sprite_.empty()) return false;
    // With no engine there are no resources to ask, so a sprite name alone counts as a sprite.
    if (!Engine::Exists()) return true;
    int w, h;
    // The sizes are thrown away; only whether the lookup succeeds matters here.
    return Engine::Get().GetResources().SpriteSize(sprite_, w, h);
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.Custom(
         "sprite",
         [](Image& i, const json& j, LoadContext& c) {
             // A null in the scene file means no picture and is handled here, because the other
             // branch expects a string.
             if (j.is_null()) i.sprite_.clear();
             else Codec<std::string>::Load(j, i.sprite_, c, "Image.sprite");
         },
         nullptr)
        .Custom(
            "color", [](Image& i, const json& j, LoadContext& c) { Codec<Color>::Load(j, i.color_, c, "Image.color"); },
            nullptr)
        .LoadOnly("raycastTarget", &Image::raycastTarget)
        .LoadOnly("preserveAspect", &Image::preserveAspect);
}

void Image::DumpState(json& out) const {
    // Dumps what can be found, not what was asked for: a name the resources do not know comes out
    // as null.
    out["sprite"] = HasSprite() ? json(sprite_) : json(nullptr);
    out["enabled"] = IsEnabled();
    out["color"] = Codec<Color>::Dump(color_);
}

// ---- RectMask ----
void RectMask::Describe(TypeBuilder<RectMask>&) {}

// ---- Text ----
void Text::Describe(TypeBuilder<Text>& t) {
    t.Custom(
         "text", [](Text& x, const json& j, LoadContext& c) { Codec<std::string>::Load(j, x.text_, c, "Text.text"); },
         [](const Text& x) { return json(x.text_); })
        .LoadOnly("fontSize", &Text::fontSize)
        .LoadOnly("bold", &Text::bold)
        .LoadOnly("align", &Text::align)
        .LoadOnly("color", &Text::color);
}

// ---- Button ----
bool Button::AcceptsPress() const {
    const Node* n = GetNode();
    // The node pointer is tested before the calls on it. A button already waiting to be destroyed
    // is refused, so its handlers do not run in the time it has left.
    return IsEnabled() && interactable && n && n->ActiveInHierarchy() && !n->PendingDestroyInHierarchy();
}

namespace {
// One list shared by all buttons. As a local static it is built on first use, so an observer may
// register during static initialisation. The pointers are not owned.
std::vector<PressObserver*>& PressObservers() {
    static std::vector<PressObserver*> list;
    return list;
}
}  // namespace

void Button::AddPressObserver(PressObserver* o) { PressObservers().push_back(o); }

void Button::RemovePressObserver(PressObserver* o) {
    auto& list = PressObservers();
    // Takes out every entry for o, since adding does not look for duplicates; an observer that is
    // not listed changes nothing.
    list.erase(std::remove(list.begin(), list.end(), o), list.end());
}

bool Button::Press() {
    if (!AcceptsPress()) return false;
    // A copy, because BeforePress may add or remove observers, which would invalidate iteration
    // over the list itself.
    const std::vector<PressObserver*> before = PressObservers();
    for (PressObserver* o : before) o->BeforePress(*this);
    Click();
    // Only observers that are still there hear the end of the press.
    const std::vector<PressObserver*> after = PressObservers();
    // An observer must be in both lists, so each AfterPress has had its BeforePress. If the list
    // was A, B and the click removes A and adds C, only B is told.
    for (PressObserver* o : after)
        if (std::find(before.begin(), before.end(), o) != before.end()) o->AfterPress(*this);
    // True means the press was taken, even when the button has no handlers.
    return true;
}

void Button::Click() {
    // Handlers may add handlers or change the scene: run over a copy, scene-file handlers first.
    auto bindings = onClick;
    // Because of the copies, a handler removed by an earlier one still runs in this click, and one
    // added during it waits for the next.
    auto listeners = listeners_;
    for (auto& b : bindings) b.Invoke();
    for (auto& l : listeners) l();
}

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick).State("enabled", [](const Button& b) {
        return json(b.IsEnabled());
    });
}

// ---- Slider ----
void Slider::SetValue(float v) {
    // Rounded before the clamp, so the range has the last word: with limits 0 and 2.5, a value of
    // 2.6 rounds to 3 and ends at 2.5.
    if (wholeNumbers) v = std::round(v);
    // The limits may be given in reverse, such as 10 to 0. They are sorted here because std::clamp
    // is undefined when the lower bound is above the upper.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    // No change, no notice. This also stops a handler that sets the same value again from calling
    // itself without end.
    if (v == value_) return;
    // Stored before the handlers run, so they read the new value. They run from a copy because one
    // of them may change onValueChanged.
    value_ = v;
    auto bindings = onValueChanged;
    for (auto& b : bindings) b.Invoke();
}

// From 10 to 20, t = 0.25 gives 12.5, which SetValue makes 13 when wholeNumbers is set. A t
// outside 0 to 1 lands on the nearer end.
void Slider::SetNormalized(float t) { SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue)); }

// Equal limits would divide by zero and read as 0. Reversed limits work: from 10 to 0, a value of
// 8 gives -2 / -10 = 0.2.
float Slider::Normalized() const { return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue); }

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .LoadOnly("wholeNumbers", &Slider::wholeNumbers)
        .LoadOnly("fillSprite", &Slider::fillSprite)
        .LoadOnly("handleSprite", &Slider::handleSprite)
        .Custom(
            "value",
            [](Slider& s, const json& j, LoadContext& c) {
                float v = 0;
                Codec<float>::Load(j, v, c, "Slider.value");
                // Clamped to the limits as they stand at this moment, so they need to be loaded by
                // then. The field is written directly, so loading runs no handlers.
                s.value_ = std::clamp(v, std::min(s.minValue, s.maxValue), std::max(s.minValue, s.maxValue));
            },
            [](const Slider& s) { return json(s.value_); })
        .Field("onValueChanged", &Slider::onValueChanged);
}

// ---- Scrollbar ----
void Scrollbar::Start() {
    // The content's resting place is taken once. If SetValue came first it has already captured
    // it, and reading the position now would take the scrolled place as the start.
    if (content && !captured_) {
        contentStart_ = content->LocalPosition();
        captured_ = true;
    }
}

void Scrollbar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (content) {
        // A call before Start has to capture the start itself, while the content is still unmoved.
        if (!captured_) {
            contentStart_ = content->LocalPosition();
            captured_ = true;
        }
        // Counted from the start position, not the current one, so repeated calls do not add up.
        // With a contentRange of 400 and v = 0.5, a start y of 100 becomes 300; a horizontal bar
        // takes a start x of 100 to -100.
        Vec3 p = contentStart_;
        if (vertical) p.y += v * contentRange;
        else p.x -= v * contentRange;
        content->SetLocalPosition(p);
    }
    // Comes after the move on purpose: a call with the value already loaded still puts the content
    // in place, and only the handlers are skipped.
    if (v == value_) return;
    value_ = v;
    auto bindings = onValueChanged;
    for (auto& b : bindings) b.Invoke();
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& t) {
    t.Field("content", &Scrollbar::content)
        .Field("contentRange", &Scrollbar::contentRange)
        .LoadOnly("vertical", &Scrollbar::vertical)
        .LoadOnly("handleSprite", &Scrollbar::handleSprite)
        .Custom(
            "value",
            [](Scrollbar& s, const json& j, LoadContext& c) {
                float v = 0;
                Codec<float>::Load(j, v, c, "Scrollbar.value");
                // Only the number is stored; the content is moved by SetValue.
                s.value_ = std::clamp(v, 0.0f, 1.0f);
            },
            [](const Scrollbar& s) { return json(s.value_); })
        .Field("onValueChanged", &Scrollbar::onValueChanged);
}

// ---- Animator ----
void Animator::Play(const std::string& state) {
    // Checked before anything is changed, so a wrong name leaves the state that is playing
    // undisturbed.
    if (!states.count(state)) {
        Log::Error("Animator on '" + Name() + "' has no state '" + state + "'");
        return;
    }
    // Later plays reuse this first capture. Reading the node again after a scale track ended at
    // 0.5 would make the next play start from half size.
    if (!haveBase_ && GetNode()) {
        basePos_ = GetNode()->LocalPosition();
        baseScale_ = GetNode()->LocalScale();
        haveBase_ = true;
    }
    current_ = state;
    time_ = 0;
    playing_ = true;
    if (Accessibility::ReduceMotion()) {
        // Reduced motion: the state is shown as it ends (a pulse as it starts), with nothing moving between.
        const State& s = states.at(state);
        // A looping state has no end to show, so it rests at time 0.
        time_ = s.loop ? 0.0f : s.duration;
        playing_ = false;
    }
    Apply();
}

void Animator::Start() {
    if (!playOnStart.empty()) Play(playOnStart);
}

void Animator::Update() {
    if (!playing_) return;
    if (Accessibility::ReduceMotion()) {
        // Reduce motion chosen while a state plays: it ends at once.
        Play(current_);
        return;
    }
    time_ += Time::deltaTime;
    // The reference is good for this call only as long as the entry stays in states; a name
    // missing from the map would make at() throw.
    const State& s = states.at(current_);
    if (time_ >= s.duration) {
        // Keeps the overshoot so a loop stays in step: duration 2 and time 2.1 go on from about
        // 0.1. The test for a positive duration keeps fmod from dividing by zero.
        if (s.loop && s.duration > 0) time_ = std::fmod(time_, s.duration);
        else {
            // Set to the exact end, so the Apply below shows the final values however long the
            // last frame was.
            time_ = s.duration;
            playing_ = false;
        }
    }
    Apply();
}

// Finds the pair of keys around t and blends them in a straight line. Between (1, 10) and (3, 20),
// t = 1.5 gives u = 0.25 and a value of 12.5. A track without keys gives 0, which for alpha or
// scale is what gets applied.
static float Sample(const std::vector<Animator::Key>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().t) return keys.front().v;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Two keys with the same time make a jump: at that time the earlier key's value is given,
        // and just after it the blend starts from the later one.
        if (t <= keys[i].t) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            float u = b.t > a.t ? (t - a.t) / (b.t - a.t) : 1.0f;
            return a.v + (b.v - a.v) * u;
        }
    }
    return keys.back().v;
}

void Animator::Apply() {
    Node* n = GetNode();
    // Before the first Play there is no current state, and at() below would throw on the empty
    // name.
    if (!n || current_.empty()) return;
    const State& s = states.at(current_);
    for (auto& tr : s.tracks) {
        // All tracks are sampled at the same time_, so they stay in step with each other.
        float v = Sample(tr.keys, time_);
        if (tr.property == "alpha") n->SetAlpha(v);
        else if (tr.property == "scale") n->SetLocalScale({baseScale_.x * v, baseScale_.y * v, baseScale_.z});
        else if (tr.property == "x") n->SetLocalPosition({basePos_.x + v, n->LocalPosition().y, basePos_.z});
        else if (tr.property == "y") n->SetLocalPosition({n->LocalPosition().x, basePos_.y + v, basePos_.z});
    }
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Custom(
         "states",
         [](Animator& a, const json& j, LoadContext& c) {
             if (!j.is_object()) c.Fail("Animator.states", "expected {\"Name\": {\"duration\": s, \"tracks\": {...}}}");
             for (auto& [name, sj] : j.items()) {
                 // Starts from the defaults, so a key missing in the file leaves duration 0, no
                 // loop or no tracks.
                 State st;
                 std::string key = "Animator.states." + name;
                 if (!sj.is_object()) c.Fail(key, "expected an object");
                 for (auto& [k, v] : sj.items()) {
                     if (k == "duration") Codec<float>::Load(v, st.duration, c, key + ".duration");
                     else if (k == "loop") Codec<bool>::Load(v, st.loop, c, key + ".loop");
                     else if (k == "tracks") {
                         if (!v.is_object()) c.Fail(key + ".tracks", "expected {\"alpha\": [[t, v], ...]}");
                         for (auto& [prop, keys] : v.items()) {
                             // A misspelt property has to be caught here, since Apply does nothing
                             // for an unknown name.
                             if (prop != "alpha" && prop != "scale" && prop != "x" && prop != "y")
                                 c.Fail(key + ".tracks." + prop, "tracks are alpha, scale, x or y");
                             Track tr;
                             tr.property = prop;
                             if (!keys.is_array()) c.Fail(key + ".tracks." + prop, "expected [[t, v], ...]");
                             for (auto& kv : keys) {
                                 if (!kv.is_array() || kv.size() != 2 || !kv[0].is_number() || !kv[1].is_number())
                                     c.Fail(key + ".tracks." + prop, "each key is [time, value]");
                                 // This v hides the json v of the loop outside, which holds the
                                 // tracks object.
                                 float t = 0, v = 0;
                                 Codec<float>::Load(kv[0], t, c, key + ".tracks." + prop);
                                 Codec<float>::Load(kv[1], v, c, key + ".tracks." + prop);
                                 // Appended in file order, which must be rising in time for Sample
                                 // to find the right pair.
                                 tr.keys.push_back({t, v});
                             }
                             st.tracks.push_back(std::move(tr));
                         }
                     } else c.Fail(key + "." + k, "unknown state key");
                 }
                 // Stored once the whole state has been read; a state already held under this name
                 // is replaced.
                 a.states[name] = std::move(st);
             }
         },
         nullptr)
        .LoadOnly("playOnStart", &Animator::playOnStart)
        .State("state", [](const Animator& a) { return json(a.current_); })
        .State("playing", [](const Animator& a) { return json(a.playing_); })
        .OpCustom("Play", ArgType::String, [](Animator& a, const Arg& s) { a.Play(std::get<std::string>(s)); });
}

// ---- ParticleEffect ----
void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

void ParticleEffect::Play() {
    // Reduced motion: no effect is started.
    if (Accessibility::ReduceMotion()) return;
    // A play during a play starts the clock again but keeps the particles already in flight. The
    // count goes up only here, past the reduced motion test, so it tells effects really started.
    playing_ = true;
    elapsed_ = 0;
    spawnDebt_ = 0;
    ++playCount_;
    // Nothing is created here: the six are added to the debt that Update turns into particles.
    if (emission_) {
        // A burst at the start so a short play reads at once.
        for (int i = 0; i < 6; ++i) {
            spawnDebt_ += 1;
        }
    }
}

void ParticleEffect::Stop() {
    // Ends the effect at once, living particles included. The clock and the debt are left, because
    // Play resets both.
    playing_ = false;
    particles_.clear();
}

void ParticleEffect::Update() {
    float dt = Time::deltaTime;
    // Particles are tested as well as playing_, since some may still be in flight after the
    // effect's duration is over.
    if (Accessibility::ReduceMotion() && (playing_ || !particles_.empty())) {
        // Reduce motion chosen while an effect runs: it stops, its sparkles go.
        Stop();
        particles_.clear();
    }
    // Runs before the playing_ test below, so particles left over from a finished effect keep
    // moving until their own life ends. Gravity changes the speed first and the new speed moves
    // the particle: at gravity -10 and dt 0.1, a resting one gets vy -1 and moves by -0.1.
    for (auto& p : particles_) {
        p.age += dt;
        p.vy += gravity * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    if (!playing_) return;
    elapsed_ += dt;
    if (elapsed_ > duration) {
        // A loop starts its clock from 0 and goes on to spawn in this same frame.
        if (loop) elapsed_ = 0;
        else {
            playing_ = loop;
            if (particles_.empty()) playing_ = false;
            // Returns before the spawning, so a finished effect makes no new particles.
            return;
        }
    }
    // Tested after the clock has moved on, so an effect with emission off still ends on time.
    if (!emission_) return;
    // The fraction of a particle is carried between frames. At rate 20 and dt 0.016 each frame
    // adds 0.32, so from nothing the fourth reaches 1.28, spawns one and keeps 0.28. Without the
    // carry a low rate would never spawn.
    spawnDebt_ += rate * dt;
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    // At most 256 particles live at a time. Debt that finds no room is kept and spent when older
    // ones are gone.
    while (spawnDebt_ >= 1.0f && particles_.size() < 256) {
        spawnDebt_ -= 1.0f;
        // A full circle in radians. The same angle gives both the place and the direction, so
        // particles fly outward from the centre.
        float ang = u(rng_) * 6.2831853f;
        // Between 40 and 100 percent of speed, to spread the particles out. Life is varied in the
        // same way, from 60 to 100 percent, so a burst does not vanish in a single frame.
        float sp = speed * (0.4f + 0.6f * u(rng_));
        float r = spread * u(rng_);
        particles_.push_back(Particle{std::cos(ang) * r, std::sin(ang) * r, std::cos(ang) * sp, std::sin(ang) * sp + speed * 0.3f,
                                      0.0f, lifetime * (0.6f + 0.4f * u(rng_)), sizeMin + (sizeMax - sizeMin) * u(rng_),
                                      u(rng_) * 6.28f});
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
            "emission", [](ParticleEffect& p, const json& j, LoadContext& c) { Codec<bool>::Load(j, p.emission_, c, "emission"); },
            nullptr)
        .Op("Play", &ParticleEffect::Play)
        .Op("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::DumpState(json& out) const {
    out["emitting"] = IsEmitting();
    out["emission"] = emission_;
    out["playing"] = playing_;
    out["plays"] = playCount_;
}

// ---- AudioSource ----
void AudioSource::SetClip(const std::string& path) {
    // The check needs the engine's resources; without an engine the path is taken as given.
    if (Engine::Exists() && Engine::Get().GetResources().SoundFile(path).empty()) {
        clip_.clear();
        return;
    }
    clip_ = path;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (!Engine::Exists()) return;
    // Only a sound this source has started is adjusted now; otherwise the stored volume waits for
    // the next Play.
    if (playingMusic_) Engine::Get().GetAudio().SetMusicVolume(volume_);
    else if (channel_ >= 0) Engine::Get().GetAudio().SetEffectVolume(channel_, volume_);
}

void AudioSource::Play() {
    // Counted before the first return, so plays can be followed even where no engine exists to
    // make a sound.
    ++plays_;
    paused_ = false;
    if (!Engine::Exists()) return;
    auto& audio = Engine::Get().GetAudio();
    std::string file = clip_.empty() ? "" : Engine::Get().GetResources().SoundFile(clip_);
    if (music) {
        audio.StopMusic();
        // Cleared before the file test, so a source without a sound does not go on claiming the
        // music it has just stopped.
        playingMusic_ = false;
        if (file.empty()) return;
        audio.PlayMusic(file, volume_, loop);
        playingMusic_ = true;
    } else {
        // A source holds one effect at a time: playing again cuts the previous one off. The value
        // -1 stands for no channel.
        if (channel_ >= 0) audio.StopEffect(channel_);
        channel_ = file.empty() ? -1 : audio.PlayEffect(file, volume_, loop);
    }
}

void AudioSource::Stop() {
    if (!Engine::Exists()) return;
    auto& audio = Engine::Get().GetAudio();
    // The flag keeps a source that never started music from stopping what another one plays.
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
    // Does nothing without an earlier Pause, so a stray call cannot resume music that this source
    // did not hold.
    if (!paused_) return;
    paused_ = false;
    if (Engine::Exists() && playingMusic_) Engine::Get().GetAudio().ResumeMusic();
}

bool AudioSource::IsPlaying() const {
    if (!Engine::Exists()) return false;
    auto& audio = Engine::Get().GetAudio();
    // The flags alone are not enough: they stay set when a clip comes to its end, so the audio has
    // the last word.
    if (music) return playingMusic_ && !paused_ && audio.MusicPlaying();
    return channel_ >= 0 && audio.EffectPlaying(channel_);
}

void AudioSource::Awake() {
    // The scene file's path went into clip_ unchecked; this clears it if it names no sound, before
    // Play looks at it.
    if (!clip_.empty()) SetClip(clip_);
    if (playOnAwake) Play();
}

// Ends a looping effect or music that nothing else would stop once its source is gone.
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Custom(
         "clip", [](AudioSource& a, const json& j, LoadContext& c) { Codec<std::string>::Load(j, a.clip_, c, "AudioSource.clip"); },
         nullptr)
        .Custom(
            "volume",
            [](AudioSource& a, const json& j, LoadContext& c) {
                Codec<float>::Load(j, a.volume_, c, "AudioSource.volume");
                // Loading bypasses SetVolume, so the range of 0 to 1 is enforced here too.
                a.volume_ = std::clamp(a.volume_, 0.0f, 1.0f);
            },
            nullptr)
        .LoadOnly("loop", &AudioSource::loop)
        .LoadOnly("playOnAwake", &AudioSource::playOnAwake)
        .LoadOnly("music", &AudioSource::music)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop);
}

void AudioSource::DumpState(json& out) const {
    out["clip"] = clip_.empty() ? json(nullptr) : json(clip_);
    out["volume"] = volume_;
    out["playing"] = IsPlaying();
    out["paused"] = paused_;
    out["plays"] = plays_;
}

// ---- Camera ----
float Camera::Aspect() const {
    // The height is raised to at least 1, so a window of zero height does not divide by zero. The
    // casts keep the fraction: 1920 by 1080 gives about 1.78, where whole numbers would give 1.
    return static_cast<float>(Screen::windowWidth) / static_cast<float>(std::max(1, Screen::windowHeight));
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.State("aspect", [](const Camera& c) { return json(c.Aspect()); });
}

// A new built-in component needs a line here as well as its own Describe.
void RegisterEngineComponents(ComponentRegistry& r) {
    r.Register<Image>();
    r.Register<RectMask>();
    r.Register<Text>();
    r.Register<Button>();
    r.Register<Slider>();
    r.Register<Scrollbar>();
    r.Register<Animator>();
    r.Register<ParticleEffect>();
    r.Register<AudioSource>();
    r.Register<Camera>();
}

}  // namespace zel
