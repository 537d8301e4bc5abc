// The girl's blinks and winks under a seeded generator and the fixed clock, and the pulsing hint.
#include <cmath>

#include "DressupTest.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/dressup/AnimationBlink.h"
#include "game/dressup/CharacterBlink.h"

namespace zel::test {
namespace {

std::string BlinkGirl(const std::string& fields) {
    return R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
      {"include": "prefabs/Girl.json", "components": [{"type": "CharacterBlink")" +
           fields + R"(}]}]}]})";
}

// What the blink layer shows on one frame: "" hidden, else the frame's suffix ("-clipit1", "-wink").
struct Turn {
    bool wink;
    double at;  // game time of its first frame
};

class Blinks : public DressupTest {
protected:
    std::string Shown() {
        Image* eyes = Layer(8);
        if (!eyes->IsEnabled()) return "";
        std::string s = eyes->Sprite();
        return s.substr(s.find('-'));
    }
    // Runs `seconds` and collects the turns seen on the blink layer, checking each blink's three frames.
    std::vector<Turn> Watch(double seconds) {
        std::vector<Turn> turns;
        std::string last;
        std::vector<std::string> frames;
        const int n = static_cast<int>(seconds * 24);
        for (int f = 0; f < n; ++f) {
            Step();
            std::string now = Shown();
            if (now != last) {
                if (last.empty()) turns.push_back({now == "-wink", Time::time});
                if (!now.empty()) frames.push_back(now);
                if (now.empty() && !turns.back().wink) {
                    EXPECT_EQ(frames, (std::vector<std::string>{"-clipit1", "-clipit2", "-clipit1"}));
                }
                if (now.empty()) frames.clear();
            }
            last = now;
        }
        return turns;
    }
};

TEST_F(Blinks, TurnsFollowTheirRhythmForEverySeed) {
    for (uint64_t seed : {1u, 7u, 99u, 2024u}) {
        Random::Seed(seed);
        LoadText(BlinkGirl(""));
        const double t0 = Time::time;
        std::vector<Turn> turns = Watch(200);
        ASSERT_GT(turns.size(), 20u);
        // The first turn comes when the initial 5 seconds have run out (the clock starts a frame early).
        EXPECT_NEAR(turns[0].at - t0, 5.0, 0.1) << seed;
        EXPECT_FALSE(turns[0].wink);
        int blinksInARow = 0;
        bool sawWink = false;
        for (size_t i = 0; i < turns.size(); ++i) {
            if (turns[i].wink) {
                // Between two winks, and before the first one, come 3 to 5 blinks.
                EXPECT_GE(blinksInARow, 3) << seed;
                EXPECT_LE(blinksInARow, 5) << seed;
                blinksInARow = 0;
                sawWink = true;
            } else {
                ++blinksInARow;
            }
            if (i + 1 == turns.size()) break;
            double gap = turns[i + 1].at - turns[i].at;
            if (turns[i].wink) {
                // 3-7 whole seconds, but never before the 3-second wink has ended.
                EXPECT_GE(gap, 3.0 - 1e-3) << seed;
                EXPECT_LE(gap, 7.0 + 0.1) << seed;
                double whole = std::round(gap);
                if (whole > 3.0) {
                    EXPECT_NEAR(gap, whole, 0.05) << seed;
                }
            } else {
                EXPECT_GE(gap, 5.0 - 0.05) << seed;
                EXPECT_LE(gap, 8.0 + 0.05) << seed;
            }
        }
        EXPECT_TRUE(sawWink) << seed;
    }
}

TEST_F(Blinks, StopWinkShowsBlinksOnly) {
    Random::Seed(5);
    LoadText(BlinkGirl(R"(, "StopWink": true)"));
    auto* blink = C<game::CharacterBlink>("Canvas/Girl");
    std::vector<Turn> turns = Watch(150);
    ASSERT_GT(turns.size(), 15u);
    for (auto& t : turns) EXPECT_FALSE(t.wink);
    EXPECT_FALSE(blink->winking);
}

TEST_F(Blinks, WinkHoldsADueBlinkUntilItEnds) {
    LoadText(BlinkGirl(R"(, "blinkInterval": 1.0, "durataWink": 3.0)"));
    Step();
    auto* blink = C<game::CharacterBlink>("Canvas/Girl");
    blink->StartWink();
    EXPECT_TRUE(blink->winking);
    EXPECT_GE(blink->winkInterval, 2);
    EXPECT_LE(blink->winkInterval, 4);
    EXPECT_EQ(Shown(), "-wink");
    // The blink turn falls due at 1 s but waits; the timer keeps running below zero.
    while (blink->winking) {
        EXPECT_EQ(Shown(), "-wink");
        Step();
    }
    EXPECT_LT(blink->blinkInterval, 0.0f);
    EXPECT_EQ(Shown(), "");
    Step();
    EXPECT_EQ(Shown(), "-clipit1");
    EXPECT_GE(blink->blinkInterval, 5.0f - 0.05f);
}

TEST_F(Blinks, ChangeOfGirlShowsHerFramesFromTheNextStep) {
    LoadText(BlinkGirl(R"(, "blinkInterval": 0.01, "StopWink": true)"));
    Step();
    Step();
    EXPECT_EQ(Layer(8)->Sprite(), kDress + "pers1-clipit1");
    game::CharacterInit::CC = 3;
    Wait(0.1);
    EXPECT_EQ(Layer(8)->Sprite(), kDress + "pers4-clipit2");
}

// Drawn: the eye frames, each a whole-figure picture to decode, are named to be decoded ahead before the
// first blink and, once decoded (ahead or shown), stay while the budget lets everything else go.
class DrawnBlinks : public Blinks {
protected:
    DrawnBlinks() { video = EngineOptions::Video::Headless; }
};

TEST_F(DrawnBlinks, EyeFramesAreNamedAheadAndStayDecodedOnceDecoded) {
    Resources& res = engine->GetResources();
    const std::string frames[] = {kDress + "pers1-clipit1", kDress + "pers1-clipit2", kDress + "pers1-wink"};
    // Everything nothing holds let go, as a full budget does when the next picture comes.
    auto letGo = [&res] { res.Trim(size_t(1) << 40); };

    LoadText(BlinkGirl(R"(, "blinkInterval": 0.5)"));
    Step();
    for (const auto& f : frames) EXPECT_EQ(res.Cached(f), nullptr) << f;
    while (res.DecodeNextAhead()) {}
    Step();
    letGo();
    for (const auto& f : frames) EXPECT_NE(res.Cached(f), nullptr) << f << ": named as coming, decoded and held";

    // Where nothing decodes ahead, the frames shown are held from the blink on.
    LoadText(BlinkGirl(R"(, "blinkInterval": 0.5)"));
    res.ClearCache();
    Step();
    Wait(1.0);  // one blink, drawn
    EXPECT_EQ(Shown(), "");
    letGo();
    EXPECT_NE(res.Cached(frames[0]), nullptr);
    EXPECT_NE(res.Cached(frames[1]), nullptr);
    EXPECT_EQ(res.Cached(frames[2]), nullptr) << "never shown: not decoded";
}

TEST_F(GameTest, HintPulsesWithTheFrameAndWrapsAt360) {
    LoadText(R"({"nodes": [{"name": "Hint", "size": [100, 100], "components": [
      {"type": "Image", "color": [0.2, 0.4, 0.6, 1]}, {"type": "AnimationBlink"}]}]})");
    Step();
    auto* img = C<Image>("Hint");
    auto* pulse = C<game::AnimationBlink>("Hint");
    EXPECT_NEAR(img->GetColor().a, 0.5499, 1e-3);
    EXPECT_FLOAT_EQ(img->GetColor().r, 0.2f);
    EXPECT_FLOAT_EQ(img->GetColor().b, 0.6f);
    float before = 0;
    int frames = 1;
    while (pulse->Ung != 0.0f && frames < 4000) {
        before = img->GetColor().a;
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 3601, 2);
    EXPECT_NEAR(before, 0.98, 0.02);
    EXPECT_FLOAT_EQ(img->GetColor().a, 0.5f);
}

}  // namespace
}  // namespace zel::test
