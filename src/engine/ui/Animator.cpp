// The animator: named states of keyed tracks (alpha, scale, x, y) played over game time.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Accessibility.h"
#include "engine/ui/Animator.h"

namespace zel {

void Animator::Play(const std::string& state) {
    if (!states.count(state)) {
        Log::Error("Animator on '" + Name() + "' has no state '" + state + "'");
        return;
    }
    // Taken once, before a track has moved the node, because x, y and scale are applied relative
    // to it. With a start x of 10 and a state ending at +5, a second capture would take 15 as the
    // base and end the next play at 20.
    if (!haveBase_ && GetNode()) {
        basePos_ = GetNode()->LocalPosition();
        baseScale_ = GetNode()->LocalScale();
        haveBase_ = true;
    }
    // Update passes current_ itself as the argument, so this can be a self-assignment, which
    // std::string allows.
    current_ = state;
    time_ = 0;
    playing_ = true;
    if (Accessibility::ReduceMotion()) {
        // Reduced motion: the state is shown as it ends (a pulse as it starts), with nothing moving between.
        const State& s = states.at(state);
        time_ = s.loop ? 0.0f : s.duration;
        playing_ = false;
    }
    // Shows the state's first values in this same call instead of waiting for the next Update.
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
    // at() throws for a missing name. Play has checked this one, so a state must stay in the map
    // while it plays.
    const State& s = states.at(current_);
    if (time_ >= s.duration) {
        // The time past the end is carried into the next round: with a duration of 1, a time of
        // 1.25 becomes 0.25. A loop of zero duration ends instead, since fmod by zero gives NaN.
        if (s.loop && s.duration > 0) time_ = std::fmod(time_, s.duration);
        else {
            time_ = s.duration;
            playing_ = false;
        }
    }
    Apply();
}

// Linear between keys, with the first value held before the first key and the last value after the
// last. Keys (0, 0) and (0.5, 1) give 0.5 at t = 0.25. The search takes the first key not before
// t, so it relies on keys in rising time order.
static float Sample(const std::vector<Animator::Key>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().t) return keys.front().v;
    for (size_t i = 1; i < keys.size(); ++i) {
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
    if (!n || current_.empty()) return;
    const State& s = states.at(current_);
    // The x and y tracks each keep the node's present other coordinate, so both can run in one
    // state in either order. Alpha is set as it is, while scale multiplies the base and x and y
    // add to it.
    for (auto& tr : s.tracks) {
        float v = Sample(tr.keys, time_);
        if (tr.property == "alpha") n->SetAlpha(v);
        else if (tr.property == "scale")
            n->SetLocalScale({baseScale_.x * v, baseScale_.y * v, baseScale_.z});
        else if (tr.property == "x")
            n->SetLocalPosition({basePos_.x + v, n->LocalPosition().y, basePos_.z});
        else if (tr.property == "y")
            n->SetLocalPosition({n->LocalPosition().x, basePos_.y + v, basePos_.z});
    }
}

// ---- the "states" field of a scene file ----

namespace {

// "alpha": [[t, v], ...]
Animator::Track LoadTrack(const std::string& prop, const json& keys, LoadContext& c, const std::string& key) {
    // Names are checked at load because Apply passes over a property it does not know without a
    // word.
    if (prop != "alpha" && prop != "scale" && prop != "x" && prop != "y")
        c.Fail(key, "tracks are alpha, scale, x or y");
    Animator::Track track;
    track.property = prop;
    if (!keys.is_array()) c.Fail(key, "expected [[t, v], ...]");
    // Keys stay in the order the file gives them; nothing sorts them for Sample.
    for (auto& kv : keys) {
        if (!kv.is_array() || kv.size() != 2 || !kv[0].is_number() || !kv[1].is_number())
            c.Fail(key, "each key is [time, value]");
        Animator::Key k;
        Codec<float>::Load(kv[0], k.t, c, key);
        Codec<float>::Load(kv[1], k.v, c, key);
        track.keys.push_back(k);
    }
    return track;
}

// {"duration": s, "loop": b, "tracks": {...}}
Animator::State LoadState(const json& j, LoadContext& c, const std::string& key) {
    // Keys left out keep their defaults: a state without a duration shows its values at time 0 and
    // ends at the next Update.
    Animator::State state;
    if (!j.is_object()) c.Fail(key, "expected an object");
    for (auto& [k, v] : j.items()) {
        if (k == "duration") Codec<float>::Load(v, state.duration, c, key + ".duration");
        else if (k == "loop")
            Codec<bool>::Load(v, state.loop, c, key + ".loop");
        else if (k == "tracks") {
            if (!v.is_object()) c.Fail(key + ".tracks", "expected {\"alpha\": [[t, v], ...]}");
            for (auto& [prop, keys] : v.items())
                state.tracks.push_back(LoadTrack(prop, keys, c, key + ".tracks." + prop));
        } else
            c.Fail(key + "." + k, "unknown state key");
    }
    return state;
}

// {"Name": {state}, ...}
void LoadStates(Animator& a, const json& j, LoadContext& c) {
    if (!j.is_object()) c.Fail("Animator.states", "expected {\"Name\": {\"duration\": s, \"tracks\": {...}}}");
    // The key path grows on the way down, so a message can point at
    // "Animator.states.Flash.tracks.alpha".
    for (auto& [name, state] : j.items()) a.states[name] = LoadState(state, c, "Animator.states." + name);
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Custom("states", LoadStates, nullptr)
        .LoadOnly("playOnStart", &Animator::playOnStart)
        .State("state", [](const Animator& a) { return json(a.current_); })
        .State("playing", [](const Animator& a) { return json(a.playing_); })
        .Op("Play", &Animator::Play);
}

}  // namespace zel
