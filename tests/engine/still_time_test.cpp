// How long a screen can go without a frame: what each kind of thing due tells the window loop, and that the
// one long frame which ends a sleep brings every countdown and timed wait up to date.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeBuilder.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

// Steps every frame: it says nothing of still time.
class Ticker : public Component {
    ZEL_COMPONENT(Ticker)
public:
    int ticks = 0;
    void Update() override { ++ticks; }
    static void Describe(TypeBuilder<Ticker>&) {}
};

// Counts down by the time passed; still until it runs out, then it rings once.
class Countdown : public Component {
    ZEL_COMPONENT(Countdown)
public:
    float left = 0;
    int rang = 0;
    int timedWaitsDone = 0;
    void Update() override {
        // Checked before the subtraction so that the countdown rings once: with 0.05 left, a frame
        // of 0.1 takes it to about -0.05 and rings, and later frames return here.
        if (left <= 0) return;
        left -= Time::deltaTime;
        if (left <= 0) ++rang;
    }
    // The answer is the time left as of the last Update, so it shrinks with each frame; at zero or
    // below nothing is due.
    double StillFor() const override { return left > 0 ? double(left) : Time::kStill; }
    void Ring() { ++rang; }
    Task TimedWait(double seconds) {
        co_await WaitForSeconds{seconds};
        ++timedWaitsDone;
    }
    Task EveryFrame() {
        for (;;) co_await NextFrame{};
    }
    // The flag is read through the pointer at each resume, so it must outlive the last one.
    // Waiting with kStill asks for no frame of its own, unlike the plain NextFrame in EveryFrame.
    Task PollForTap(const bool* tapped) {
        while (!*tapped) co_await NextFrame{Time::kStill};
    }
    static void Describe(TypeBuilder<Countdown>& t) { t.Op("Ring", &Countdown::Ring); }
};

class StillTime : public GameTest {
public:
    // Both types are registered before Scene loads the text that names them.
    void SetUp() override {
        ComponentRegistry::Global().Register<Ticker>();
        ComponentRegistry::Global().Register<Countdown>();
        GameTest::SetUp();
        Scene();
    }
    // The scene again, on an engine of its own.
    void Fresh() {
        Restart();
        Scene();
    }
    void Scene() {
        LoadText(R"({"nodes": [
          {"name": "Clock", "components": [{"type": "Countdown"}]},
          {"name": "Picture", "size": [100, 100], "components": [{"type": "Image", "sprite": "Sprites/ui/btn-play"}]},
          {"name": "Busy", "active": false, "components": [{"type": "Ticker"}]}
        ]})");
        // One frame lets the new nodes start; a node not yet started wants the next frame at once
        // and would hide the still time a case sets up.
        Step();
    }
    // Looked up on each call, because Fresh restarts the engine and a pointer kept from before it
    // would belong to the old scene.
    Countdown* Clock() { return C<Countdown>("Clock"); }
    Node* Busy() { return N("Busy"); }
    World& TheWorld() { return world(); }
};

TEST_F(StillTime, EachThingDueSaysHowLongTheFramesMayBeLeftOut) {
    bool tapped = false;
    struct Case {
        const char* name;
        std::function<void(StillTime&)> make;
        double still;  // after one more frame of 1/24 s
    };
    // The frame stepped after each setup already uses up 1/24 s, so a countdown of 2.0 has about
    // 1.9583 left when it is asked.
    constexpr double kFrame = 1.0 / 24.0;
    const Case cases[] = {
        {"pictures alone", [](StillTime&) {}, Time::kStill},
        {"a countdown", [](StillTime& t) { t.Clock()->left = 2.0f; }, 2.0 - kFrame},
        {"a timed wait", [](StillTime& t) { t.Clock()->StartCoroutine(t.Clock()->TimedWait(1.5)); }, 1.5 - kFrame},
        {"a delayed call", [](StillTime& t) { t.Clock()->Invoke("Ring", 0.75); }, 0.75 - kFrame},
        {"a task polling for a tap", [&](StillTime& t) { t.Clock()->StartCoroutine(t.Clock()->PollForTap(&tapped)); },
         Time::kStill},
        {"the shortest of several",
         [](StillTime& t) {
             t.Clock()->left = 3.0f;
             t.Clock()->Invoke("Ring", 0.5);
         },
         0.5 - kFrame},
        {"a task stepping every frame", [](StillTime& t) { t.Clock()->StartCoroutine(t.Clock()->EveryFrame()); }, 0},
        {"a component stepping every frame", [](StillTime& t) { t.Busy()->SetActive(true); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.make(*this);
        Step();
        // With nothing due, any answer from kStill upwards will do; a real wait is compared with a
        // tolerance, as times pass through float.
        if (c.still >= Time::kStill) EXPECT_GE(engine->StillFor(), Time::kStill);
        else
            EXPECT_NEAR(engine->StillFor(), c.still, 1e-4);
    }
}

TEST_F(StillTime, AnythingWaitingForTheNextFrameWantsIt) {
    struct Case {
        const char* name;
        std::function<void(StillTime&)> make;
    };
    const Case cases[] = {
        {"a tap waiting", [](StillTime&) { Input::QueueTap(10, 10); }},
        {"a node switched on, not yet started", [](StillTime& t) { t.Busy()->SetActive(true); }},
        {"a scene asked for", [](StillTime& t) { t.TheWorld().LoadScene("Menu"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // With this alone the still time would be about 4.96, so the zero expected below can come
        // only from what the case adds. No frame is stepped in between, since that could use up
        // the waiting thing.
        Clock()->left = 5.0f;
        Step();
        ASSERT_GT(engine->StillFor(), 4.0);
        c.make(*this);
        EXPECT_EQ(engine->StillFor(), 0);
        Input::TakeEvents();
    }
}

TEST_F(StillTime, TheFrameThatEndsASleepBringsCountdownsAndWaitsUpToDate) {
    Countdown* clock = Clock();
    clock->left = 2.0f;
    clock->Invoke("Ring", 1.0);
    clock->StartCoroutine(clock->TimedWait(1.5));
    Step();
    // The window loop slept through the still time: one frame passes it all.
    const double still = engine->StillFor();
    ASSERT_NEAR(still, 1.0 - 1.0 / 24.0, 1e-4);
    // The frame lasts 1.0 s, a little past the delayed call, so rounding cannot leave the call
    // just short of due. In all 1.0417 s have then passed, leaving about 0.9583 on the countdown
    // and 0.4583 on the timed wait.
    Step(1, float(still + 1.0 / 24.0));
    EXPECT_EQ(clock->rang, 1) << "the delayed call";
    EXPECT_NEAR(engine->StillFor(), 0.5 - 1.0 / 24.0, 1e-3) << "the timed wait comes next";
    Step(1, 1.0f);
    EXPECT_EQ(clock->timedWaitsDone, 1);
    EXPECT_EQ(clock->rang, 2) << "the countdown rang once it had run out";
    EXPECT_GE(engine->StillFor(), Time::kStill);
}

}  // namespace
}  // namespace zel::test
