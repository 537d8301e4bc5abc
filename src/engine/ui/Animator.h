#pragma once
// Named key-framed states from the scene file ("Flash", "Text", "TextClose"): simple tracks of the
// node's alpha, uniform scale and local position offset.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"

namespace zel {

class Animator : public Component {
    ZEL_COMPONENT(Animator)
public:
    struct Key {
        float t = 0;
        float v = 0;
    };
    struct Track {
        std::string property;  // "alpha", "scale", "x", "y" (offsets from the node's start position)
        std::vector<Key> keys;
    };
    struct State {
        float duration = 0;
        bool loop = false;
        std::vector<Track> tracks;
    };
    std::map<std::string, State> states;
    std::string playOnStart;  // state played when the node starts, if any

    // Plays a state from its start; an unknown name is logged and ignored.
    void Play(const std::string& state);
    const std::string& Current() const { return current_; }
    float StateTime() const { return time_; }
    bool IsPlaying() const { return playing_; }

    void Start() override;
    void Update() override;
    double StillFor() const override { return playing_ ? 0 : Time::kStill; }
    static void Describe(TypeBuilder<Animator>& t);

private:
    void Apply();
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    bool haveBase_ = false;
    Vec3 basePos_{};
    Vec3 baseScale_{1, 1, 1};
};

}  // namespace zel
