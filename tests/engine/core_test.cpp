// The engine's frame order, lifecycle, tasks, buttons and hit-testing, driven through scene text.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

// Collects what every Probe and some test lambdas do, in the order it happens, so that steps of
// different nodes can be compared in one list. It is global and outlives each test's world, which
// is why SetUp empties it and tests clear it again before the part they measure.
std::vector<std::string> gEvents;

// Records every lifecycle step it goes through, tagged with its `label`.
class Probe : public Component {
    ZEL_COMPONENT(Probe)
public:
    std::string label;
    int clicks = 0;
    void Awake() override { gEvents.push_back(label + ".Awake"); }
    void Start() override { gEvents.push_back(label + ".Start"); }
    void Update() override { gEvents.push_back(label + ".Update"); }
    void OnGui(Gui&) override { gEvents.push_back(label + ".OnGui"); }
    void OnDestroy() override { gEvents.push_back(label + ".OnDestroy"); }
    void Click() { gEvents.push_back(label + ".Click"); }
    void Take(int n) { gEvents.push_back(label + ".Take" + std::to_string(n)); }
    // The frame number in the event shows in which frame the delayed call ran.
    void Later() { gEvents.push_back(label + ".Later@" + std::to_string(Time::frameCount)); }
    void RunWaits() { StartCoroutine(Waits()); }
    // Goes through three kinds of wait in turn and stamps each resumption with its frame, so a
    // test can tell both when a wait ended and what else had run in that frame by then.
    Task Waits() {
        gEvents.push_back(label + ".step0");
        co_await WaitForSeconds{0.1};
        gEvents.push_back(label + ".afterSeconds@" + std::to_string(Time::frameCount));
        co_await NextFrame{};
        gEvents.push_back(label + ".afterNextFrame@" + std::to_string(Time::frameCount));
        co_await WaitForEndOfFrame{};
        gEvents.push_back(label + ".afterEndOfFrame@" + std::to_string(Time::frameCount));
    }
    // The strings are the names that scene texts and Invoke use, such as "Probe.Take" with an
    // "arg" of 7 or Invoke("Later", 0.5). Renaming one here means renaming it there too.
    static void Describe(TypeBuilder<Probe>& t) {
        t.Field("label", &Probe::label)
            .Op("Click", &Probe::Click)
            .Op("Take", &Probe::Take)
            .Op("Later", &Probe::Later)
            .Op("RunWaits", &Probe::RunWaits);
    }
};

class EngineCore : public GameTest {
protected:
    void SetUp() override {
        // Scene texts name the type "Probe", so it has to be registered before one of them is
        // loaded.
        ComponentRegistry::Global().Register<Probe>();
        GameTest::SetUp();
        gEvents.clear();
    }
    // Keeps the order and matches anywhere in the event, not just at its end: "Later" finds
    // "t.Later@12", and "a.Update" picks one node's updates.
    std::vector<std::string> Only(const std::string& suffix) const {
        std::vector<std::string> out;
        for (auto& e : gEvents)
            if (e.find(suffix) != std::string::npos) out.push_back(e);
        return out;
    }
    Probe* P(const std::string& path) { return C<Probe>(path); }
};

// Two roots, the first with an active and an inactive child. Read parent first and in file order,
// the labels are a, b, off, c, which is the order the lifecycle test expects.
const char* kLifecycle = R"({"nodes": [
  {"name": "A", "components": [{"type": "Probe", "label": "a"}], "children": [
    {"name": "B", "components": [{"type": "Probe", "label": "b"}]},
    {"name": "Off", "active": false, "components": [{"type": "Probe", "label": "off"}]}]},
  {"name": "C", "components": [{"type": "Probe", "label": "c"}]}
]})";

// Awake comes while the scene loads and reaches the inactive node as well. Start waits for the
// first frame and, like Update, leaves that node out.
TEST_F(EngineCore, LifecycleRunsInFileOrderAndSkipsInactiveNodes) {
    LoadText(kLifecycle);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Awake", "b.Awake", "off.Awake", "c.Awake"}));
    gEvents.clear();
    Step();
    EXPECT_EQ(Only(".Start"), (std::vector<std::string>{"a.Start", "b.Start", "c.Start"}));
    EXPECT_EQ(Only(".Update"), (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
    // Interface drawing comes after every per-frame step.
    EXPECT_EQ(gEvents.back(), "c.OnGui");
    gEvents.clear();
    // Awake already ran for this node at loading, so only its Start is still owed, and it comes on
    // the next frame.
    N("A/Off")->SetActive(true);
    Step();
    EXPECT_EQ(Only(".Start"), (std::vector<std::string>{"off.Start"}));
    gEvents.clear();
    Step();
    EXPECT_TRUE(Only(".Start").empty()) << "Start runs once";
}

// Destroy only marks the node: nothing is recorded until the next step. In that step the marked
// nodes get no further Update, then their OnDestroy runs, and the other root goes on as before.
TEST_F(EngineCore, DestroyIsDeferredToTheEndOfTheFrame) {
    LoadText(kLifecycle);
    Step();
    gEvents.clear();
    N("A")->Destroy();
    EXPECT_TRUE(Only(".OnDestroy").empty()) << "nothing goes before the frame ends";
    Step();
    EXPECT_TRUE(Only("a.Update").empty());
    EXPECT_TRUE(Only("b.Update").empty());
    // Children go before their parent, and the inactive child gets its OnDestroy too.
    EXPECT_EQ(Only(".OnDestroy"), (std::vector<std::string>{"b.OnDestroy", "off.OnDestroy", "a.OnDestroy"}));
    EXPECT_EQ(world().FindAny("A"), nullptr);
    EXPECT_EQ(Only("c.Update").size(), 1u);
}

TEST_F(EngineCore, TaskWaitsFollowGameTimeAndTheEndOfTheFrame) {
    LoadText(R"({"nodes": [{"name": "T", "components": [{"type": "Probe", "label": "t"}]}]})");
    Step();  // frame 0 done
    gEvents.clear();
    P("T")->RunWaits();
    ASSERT_EQ(gEvents, (std::vector<std::string>{"t.step0"})) << "the first step runs inside the call";
    // 0.1 s at 1/24 s a frame has passed on the third frame from here (frames 1, 2, 3).
    Step(3);
    // Two frames make 0.083 s, which is short of 0.1 s, and three make 0.125 s. The next-frame
    // wait begins inside frame 3 and so cannot end in it.
    EXPECT_EQ(Only("afterSeconds"), (std::vector<std::string>{"t.afterSeconds@3"}));
    EXPECT_TRUE(Only("afterNextFrame").empty());
    gEvents.clear();
    Step();
    // The next-frame wait resumes after that frame's updates; the end-of-frame wait after its drawing.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"t.Update", "t.afterNextFrame@4", "t.OnGui", "t.afterEndOfFrame@4"}));
    // A task that has run to its end is no longer counted.
    EXPECT_EQ(world().TaskCount(), 0u);
}

// Switching the node off ends its task for good instead of pausing it. The ten frames after it is
// switched on again last about 0.42 s, well over the 0.1 s wait, and still nothing resumes.
TEST_F(EngineCore, TasksEndWithTheirNode) {
    LoadText(R"({"nodes": [{"name": "T", "components": [{"type": "Probe", "label": "t"}]}]})");
    Step();
    P("T")->RunWaits();
    N("T")->SetActive(false);
    Step(10);
    N("T")->SetActive(true);
    Step(10);
    EXPECT_TRUE(Only("afterSeconds").empty());
    EXPECT_EQ(world().TaskCount(), 0u);
}

TEST_F(EngineCore, DelayedCallsByNameRunOnceTheirTimeHasPassed) {
    LoadText(R"({"nodes": [{"name": "T", "components": [{"type": "Probe", "label": "t"}]}]})");
    Step();
    // The first Step was frame 0, so Step(11) covers frames 1 to 11, or 0.458 s. Frame 12 brings
    // the sum to 0.5 s and the call runs there. The 30 frames that follow show it does not repeat.
    P("T")->Invoke("Later", 0.5);  // due after 12 frames of 1/24 s
    Step(11);
    EXPECT_TRUE(Only("Later").empty());
    Step(1);
    EXPECT_EQ(Only("Later"), (std::vector<std::string>{"t.Later@12"}));
    Step(30);
    EXPECT_EQ(Only("Later").size(), 1u);
}

// Child positions count from the middle of their parent, so on the canvas Under spans 340 to 740
// across, Over 540 to 740, its Icon 590 to 690 and Glass 390 to 490. A later sibling lies on top
// of an earlier one. The taps in the tests are chosen from these spans.
const char* kButtons = R"({"nodes": [
  {"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
    {"name": "Under", "size": [400, 400], "components": [
      {"type": "Button", "onClick": [{"target": "Canvas/Under", "call": "Probe.Click"}]},
      {"type": "Probe", "label": "under"}]},
    {"name": "Over", "position": [100, 0], "size": [200, 200], "components": [
      {"type": "Button", "onClick": [{"target": "Canvas/Over", "call": "Probe.Take", "arg": 7}]},
      {"type": "Probe", "label": "over"}],
     "children": [{"name": "Icon", "size": [100, 100], "components": [{"type": "Image", "sprite": "Sprites/ui/btn-play"}]}]},
    {"name": "Glass", "position": [-100, 0], "size": [100, 100], "components": [
      {"type": "Image", "sprite": "Sprites/ui/btn-play", "raycastTarget": false}]}
  ]}
]})";

TEST_F(EngineCore, ButtonsRunSceneHandlersThenCodeHandlersAndIgnoreSwitchedOffPresses) {
    LoadText(kButtons);
    Step();
    // The scene's own onClick entry is already on the button; listeners added from code run after
    // it, in the order they were added.
    auto* b = C<Button>("Canvas/Over");
    b->AddListener([] { gEvents.push_back("code.first"); });
    b->AddListener([] { gEvents.push_back("code.second"); });
    gEvents.clear();
    Tap("Canvas/Over");
    EXPECT_EQ(Only("over.Take7").size(), 1u);
    // The tap also lets frames pass, so the log holds Probe updates as well; only the click events
    // are kept for the comparison.
    auto clicks = std::vector<std::string>{};
    for (auto& e : gEvents)
        if (e == "over.Take7" || e.rfind("code.", 0) == 0) clicks.push_back(e);
    EXPECT_EQ(clicks, (std::vector<std::string>{"over.Take7", "code.first", "code.second"}));

    struct Case {
        bool interactable, enabled;
        size_t presses;
    } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}, {false, false, 0}};
    // The same button goes through all four combinations with its listeners still attached. Both
    // switches have to be on for a press to count.
    for (auto& c : cases) {
        b->interactable = c.interactable;
        b->SetEnabled(c.enabled);
        gEvents.clear();
        Tap("Canvas/Over");
        EXPECT_EQ(Only("over.Take7").size(), c.presses) << c.interactable << c.enabled;
        EXPECT_TRUE(Only("under.Click").empty()) << "a button that ignores a press still covers the one below";
    }
}

TEST_F(EngineCore, HitTestingFindsTheTopmostTargetAndBubblesToItsButton) {
    LoadText(kButtons);
    Step();
    // The icon (a child of Over) is hit first and the tap bubbles up to Over's button.
    gEvents.clear();
    // The middle of Icon and of Over, and inside Under as well, so three nodes compete for this
    // tap.
    TapAt(640, 960);
    EXPECT_EQ(Only("over.Take7").size(), 1u);
    EXPECT_TRUE(Only("under.Click").empty());
    // An image that lets taps through does not hide the button under it.
    gEvents.clear();
    // The middle of Glass, left of where Over begins at 540, so only Glass and Under lie here.
    TapAt(440, 960);
    EXPECT_EQ(Only("under.Click").size(), 1u);
    // A disabled image is not a target either: the tap goes to the button below.
    N("Canvas/Over")->SetActive(false);
    gEvents.clear();
    TapAt(640, 960);
    EXPECT_EQ(Only("under.Click").size(), 1u);
    // Outside every node nothing happens.
    gEvents.clear();
    // This point is within the canvas, which has no component to take a tap, and outside all of
    // its children.
    TapAt(10, 10);
    EXPECT_TRUE(Only("Click").empty());
}

TEST_F(EngineCore, AMaskKeepsTapsOffWhatItHides) {
    LoadText(R"({"nodes": [
  {"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
    {"name": "Under", "size": [1080, 1920], "components": [
      {"type": "Button", "onClick": [{"target": "Canvas/Under", "call": "Probe.Click"}]}, {"type": "Probe", "label": "under"}]},
    {"name": "View", "size": [200, 200], "components": [{"type": "RectMask"}], "children": [
      {"name": "Wide", "position": [150, 0], "size": [300, 100], "components": [
        {"type": "Button", "onClick": [{"target": "Canvas/View/Wide", "call": "Probe.Click"}]}, {"type": "Probe", "label": "wide"}]}]}
  ]}
]})");
    Step();
    // The wide button spans 540..840 but the view shows only 440..640 of the canvas.
    struct Case {
        int x;
        const char* reached;
    } cases[] = {{600, "wide.Click"}, {700, "under.Click"}, {830, "under.Click"}};
    // Under fills the whole canvas, so a tap that the mask keeps off the wide button lands on
    // Under. At 600 both the view and the button are hit; 700 and 830 are still on the button but
    // outside the view.
    for (auto& c : cases) {
        gEvents.clear();
        TapAt(c.x, 960);
        EXPECT_EQ(Only("Click"), std::vector<std::string>{c.reached}) << c.x;
    }
}

class DrawnEngineCore : public EngineCore {
protected:
    // Set in the constructor because the test framework calls SetUp only afterwards, so the choice
    // is in place before the fixture sets itself up.
    DrawnEngineCore() { video = EngineOptions::Video::Headless; }
    // Captures a single pixel and gives its first byte. A failed capture is reported and yields 0
    // instead of reading an empty list. It uses EXPECT because the ASSERT macros need a function
    // that returns nothing.
    uint8_t RedAt(int x, int y) {
        RgbImage px;
        EXPECT_TRUE(engine->GetRenderer().Capture({x, y, 1, 1}, px));
        return px.pixels.empty() ? 0 : px.pixels[0];
    }
};

// One plain button in the middle of the canvas, its picture drawn by a child (as the Next button's is).
std::string OneButton(const std::string& label) {
    // The quotes around the label belong to the raw strings on either side of it. The label is
    // pasted in unescaped, so it must not contain quotes or backslashes.
    return R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
      {"name": "Go", "size": [300, 300], "components": [{"type": "Button", "onClick": [{"target": "Canvas/Go", "call": "Probe.Click"}]},
        {"type": "Probe", "label": ")" +
           label + R"("}], "children": [
        {"name": "Icon", "size": [300, 300], "components": [{"type": "Image", "sprite": "Sprites/ui/bg-start"}]}]}]}]})";
}

// The brightness is measured before the press, and the later checks are relative to it. The click
// must come from a press and a lift on the same screen.
TEST_F(DrawnEngineCore, AHeldButtonIsDrawnPressedAndALiftAfterASceneChangePressesNothing) {
    LoadText(OneButton("first"));
    Step();
    const uint8_t up = RedAt(540, 960);
    Input::QueuePointer(Input::Event::Kind::Down, 540, 960);
    Step();
    EXPECT_NEAR(RedAt(540, 960), up * 0.8, 2) << "held down: darker, with its child picture";
    Input::QueuePointer(Input::Event::Kind::Up, 540, 960);
    Step();
    EXPECT_EQ(RedAt(540, 960), up);
    EXPECT_EQ(Only(".Click"), std::vector<std::string>{"first.Click"});

    // The finger goes down, the screen changes under it, and lifts over a button of the new screen.
    gEvents.clear();
    Input::QueuePointer(Input::Event::Kind::Down, 540, 960);
    Step();
    // The new button has the same place and picture as the old one. The lift therefore does land
    // on a button, and the only thing missing is a press that began on it; the equal picture also
    // lets its colour be compared with `up`.
    LoadText(OneButton("second"));
    Step();
    EXPECT_EQ(RedAt(540, 960), up) << "nothing on the new screen is held";
    Input::QueuePointer(Input::Event::Kind::Up, 540, 960);
    Step();
    EXPECT_TRUE(Only(".Click").empty());
}

TEST_F(EngineCore, ADragOutlivesNeitherItsSliderNorItsScreen) {
    const std::string slider =
        R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
      {"name": "Volume", "size": [600, 60], "components": [{"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.5}]}]}]})";
    LoadText(slider);
    Step();
    Input::QueuePointer(Input::Event::Kind::Down, 540, 960);
    Step();
    // The screen is replaced while the finger is still down; moving it must not reach the old slider
    // (under the address sanitizer a stale pointer shows up here as a use after free).
    LoadText(slider);
    Step();
    // The slider spans 240 to 840, so 800 is far right of its middle. Had the drag carried over to
    // the new slider, its value would no longer be 0.5.
    Input::QueuePointer(Input::Event::Kind::Move, 800, 960);
    Input::QueuePointer(Input::Event::Kind::Up, 800, 960);
    Step();
    EXPECT_FLOAT_EQ(C<Slider>("Canvas/Volume")->Value(), 0.5f);

    // The same within one screen: the held slider's node is destroyed (a dialog closing) and the finger moves on.
    const std::string two = R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
      {"name": "Dialog", "size": [600, 60], "components": [{"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.5}]},
      {"name": "Hold", "position": [0, 400], "size": [300, 100], "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Toast", "position": [0, -400], "size": [300, 100]}]}]})";
    LoadText(two);
    Step();
    Input::QueuePointer(Input::Event::Kind::Down, 540, 960);
    Step();
    // The dialog is gone after the next step, so there is no value left to compare. The move and
    // the lift that follow only have to pass without touching the destroyed slider.
    N("Canvas/Dialog")->Destroy();
    Step();
    Input::QueuePointer(Input::Event::Kind::Move, 800, 960);
    Step();
    Input::QueuePointer(Input::Event::Kind::Up, 800, 960);
    Step();
    // A held button outlives an unrelated destruction and still counts its press.
    int presses = 0;
    C<Button>("Canvas/Hold")->AddListener([&] { ++presses; });
    // Scene positions grow upward and pointer positions downward: Hold sits 400 above the middle
    // of the canvas, which is 960 - 400 = 560 here.
    Input::QueuePointer(Input::Event::Kind::Down, 540, 560);
    Step();
    N("Canvas/Toast")->Destroy();
    // Destruction happens at the end of a frame, so the first step removes the toast and the
    // second is a whole frame without it.
    Step();
    Step();
    EXPECT_EQ(engine->HeldButton(), C<Button>("Canvas/Hold"));
    Input::QueuePointer(Input::Event::Kind::Up, 540, 560);
    Step();
    EXPECT_EQ(presses, 1);
}

// Covers both ways of loading. A load by name is done after one step and an asynchronous one by
// index after two. The survivor is compared by pointer each time, so it must be the very same node
// and not a new one with its name.
TEST_F(EngineCore, ScenesReplaceEachOtherAndSurvivorsStay) {
    Load("Sample");
    Step();
    Node* keep = world().CreateRoot("Keeper");
    world().DontDestroyOnLoad(keep);
    world().LoadScene("Menu");
    EXPECT_EQ(world().SceneName(), "Sample") << "a load by name happens before the next frame";
    Step();
    EXPECT_EQ(world().SceneName(), "Menu");
    EXPECT_EQ(world().FindAny("Canvas/Plus"), nullptr);
    EXPECT_EQ(world().FindAny("Keeper"), keep);
    world().LoadSceneAsync(world().BuildIndexOf("Sample"));
    Step();
    EXPECT_EQ(world().SceneName(), "Menu") << "a load by build index completes on a later frame";
    Step();
    EXPECT_EQ(world().SceneName(), "Sample");
    EXPECT_EQ(world().SceneIndex(), world().BuildIndexOf("Sample"));
    EXPECT_EQ(world().FindAny("Keeper"), keep);
}

TEST_F(EngineCore, FindSeesActiveNodesOnlyButFindAnySeesAll) {
    LoadText(kLifecycle);
    EXPECT_EQ(world().Find("A/Off"), nullptr);
    EXPECT_NE(world().FindAny("A/Off"), nullptr);
    EXPECT_NE(world().Find("A/B"), nullptr);
    // B itself stays active here; its inactive parent is enough to hide it from Find.
    N("A")->SetActive(false);
    EXPECT_EQ(world().Find("A/B"), nullptr);
}

}  // namespace
}  // namespace zel::test
