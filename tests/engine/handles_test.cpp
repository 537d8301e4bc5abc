// Held references across frames are handles: a binding whose target was destroyed, and a finger held on a
// button that was destroyed, are refused through their handles, also once a new component has taken the
// old one's slot in the component table.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

// Counts the calls its binding makes.
class Counter : public Component {
    ZEL_COMPONENT(Counter)
public:
    int calls = 0;
    void Count() { ++calls; }
    static void Describe(TypeBuilder<Counter>& t) { t.Op("Count", &Counter::Count); }
};

class Handles : public GameTest {
protected:
    void SetUp() override {
        ComponentRegistry::Global().Register<Counter>();
        GameTest::SetUp();
        Log::StartCapture();
        Log::ClearCaptured();
    }
    void TearDown() override {
        Log::StopCapture();
        GameTest::TearDown();
    }

    // Adds components T to fresh children of `parent` until one takes slot `index` of the component table
    // (given back by a destroyed component, so the next few made reuse it) and returns that one; the other
    // children have no size and no picture, so no finger reaches them.
    template <class T>
    T* MakeInSlot(Node* parent, uint32_t index) {
        for (int i = 0; i < 10000; ++i) {
            Node* n = parent->AddChild(std::make_unique<Node>("Fill" + std::to_string(i)));
            T* made = n->AddComponent<T>();
            if (made->HandleId().index == index) return made;
        }
        ADD_FAILURE() << "slot " << index << " was never handed out again";
        return nullptr;
    }
};

// A button bound to a counter on another node, a second counter beside it, and a plain held button over a
// button beneath it (both at the centre of the canvas's lower half).
const char* kScene = R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
  {"name": "Go", "position": [0, 600], "size": [300, 200], "components": [{"type": "Image"},
    {"type": "Button", "onClick": [{"target": "Canvas/Target", "call": "Counter.Count"}]}]},
  {"name": "Target", "components": [{"type": "Counter"}]},
  {"name": "Beneath", "position": [0, -400], "size": [300, 200], "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "Hold", "position": [0, -400], "size": [300, 200], "components": [{"type": "Image"}, {"type": "Button"}]}
]}]})";

TEST(ComponentTable, AHandleResolvesToItsComponentUntilItGoesAndNeverToTheNextInItsSlot) {
    auto first = std::make_unique<Counter>();
    const Handle<Counter> old(first.get());
    EXPECT_EQ(old.Get(), first.get());
    const size_t live = ComponentTable::LiveCount();
    first.reset();
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(ComponentTable::LiveCount(), live - 1);

    // The slot given back last is handed out next, under a new generation.
    auto second = std::make_unique<Counter>();
    const Handle<Counter> now(second.get());
    EXPECT_EQ(now.Id().index, old.Id().index);
    EXPECT_NE(now.Id().generation, old.Id().generation);
    EXPECT_EQ(old.Get(), nullptr) << "an old handle never names the slot's new component";
    EXPECT_EQ(now.Get(), second.get());
    EXPECT_EQ(Handle<Counter>().Get(), nullptr) << "an empty handle names nothing";
}

TEST_F(Handles, ABindingToADestroyedComponentIsRefusedThroughItsHandle) {
    LoadText(kScene);
    Step();
    Tap("Canvas/Go");
    ASSERT_EQ(C<Counter>("Canvas/Target")->calls, 1);

    const Binding binding = C<Button>("Canvas/Go")->onClick[0];
    EXPECT_EQ(binding.Target(), C<Counter>("Canvas/Target"));
    N("Canvas/Target")->Destroy();
    Step();
    EXPECT_EQ(binding.Target(), nullptr);

    // A counter made now takes the destroyed one's slot; the press must neither crash nor call it.
    Counter* newcomer = MakeInSlot<Counter>(N("Canvas"), binding.target.index);
    ASSERT_NE(newcomer, nullptr);
    Tap("Canvas/Go");
    EXPECT_EQ(newcomer->calls, 0);
    EXPECT_TRUE(Log::CapturedContains("binding Canvas/Target:Counter.Count() not called: its target is gone"));
    // The button itself is unharmed: the dump still shows its binding as the scene file wrote it.
    EXPECT_EQ(C<Button>("Canvas/Go")->onClick[0].Text(), "Canvas/Target:Counter.Count()");
}

TEST_F(Handles, AFingerHeldOnAButtonDestroyedUnderItIsLetGoWithNoPress) {
    LoadText(kScene);
    Step();
    int beneath = 0;
    C<Button>("Canvas/Beneath")->AddListener([&] { ++beneath; });
    const int x = 540, y = 960 + 400;
    Input::QueuePointer(Input::Event::Kind::Down, x, y);
    Step();
    Button* held = C<Button>("Canvas/Hold");
    ASSERT_EQ(engine->HeldButton(), held);
    const uint32_t slot = held->HandleId().index;

    // The held button goes (a dialog closing under the finger), and a new button in its slot appears
    // right where the finger is, over the one beneath.
    N("Canvas/Hold")->Destroy();
    Step();
    EXPECT_EQ(engine->HeldButton(), nullptr);
    Node* again = world().CreateRoot("Again");
    again->SetLocalPosition({540, 560, 0});
    Button* newcomer = MakeInSlot<Button>(again, slot);
    ASSERT_NE(newcomer, nullptr);
    Node* place = newcomer->GetNode();
    place->SetSize({300, 200});
    place->AddComponent<Image>();
    int pressed = 0;
    newcomer->AddListener([&] { ++pressed; });
    Step();
    EXPECT_EQ(engine->HeldButton(), nullptr) << "the new button in the old one's slot is not held";

    // The finger drags and lifts over the new button: nothing was held, so nothing is pressed.
    Input::QueuePointer(Input::Event::Kind::Move, x + 10, y);
    Input::QueuePointer(Input::Event::Kind::Up, x, y);
    Step();
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(beneath, 0);

    // A fresh tap there presses the new button, as any tap would.
    TapAt(x, y);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace zel::test
