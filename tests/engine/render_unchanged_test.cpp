// A frame in which nothing drawn changed lists nothing again; every kind of change to what is drawn makes
// the next frame list and draw anew, and setting what a field already holds is no change.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "render_support.h"

namespace zel::test {
namespace {

// SetUp builds a scene holding the things the tests change and draws it until it is at rest. Each
// test then reads two renderer figures around a Draw: framesUnchanged, a running count that has to
// be compared with an earlier reading, and pixelsDrawn, which tells of the latest frame. The raw
// pointers belong to nodes of the world, so they are valid only from one SetUp to the next
// TearDown.
class UnchangedTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        WritePicture(root, "bg", 108, 192, [](int, int) { return Solid(200, 200, 200); });
        WritePicture(root, "red", 60, 60, [](int, int) { return Solid(255, 0, 0); });
        WritePicture(root, "blue", 60, 60, [](int, int) { return Solid(0, 0, 255); });
        AddImage("Background", "bg", 0, 0, kCanvasWidth, kCanvasHeight);
        picture = AddImage("Picture", "red", 100, 100, 60, 60);
        button = picture->AddComponent<Button>();
        Node* label = canvas->AddChild(std::make_unique<Node>("Label"));
        label->SetLocalPosition({0, 0, 0});
        label->SetSize({400, 80});
        text = label->AddComponent<Text>();
        text->SetText("Hello");
        Node* bar = canvas->AddChild(std::make_unique<Node>("Bar"));
        bar->SetLocalPosition({0, -400, 0});
        bar->SetSize({400, 20});
        slider = bar->AddComponent<Slider>();
        Node* spark = canvas->AddChild(std::make_unique<Node>("Spark"));
        sparkle = spark->AddComponent<ParticleEffect>();
        sparkle->sprite = "";
        // Short, so that the effect ends within a few frames of 1/24 s.
        sparkle->duration = 0.2f;
        world->ProcessSceneLoad();
        world->RunStarts();
        // The first frame draws the whole scene; the second lets what needs another frame settle,
        // so the next one can count as unchanged.
        Draw();
        Draw();
    }
    int64_t Unchanged() const { return renderer->Stats().framesUnchanged; }

    Node* picture = nullptr;
    Button* button = nullptr;
    Text* text = nullptr;
    Slider* slider = nullptr;
    ParticleEffect* sparkle = nullptr;
};

TEST_F(UnchangedTest, EachChangeToWhatIsDrawnIsDrawnAndNothingElseListsAnew) {
    const struct {
        const char* what;
        // The lambdas capture this and read the members when called, so they reach the nodes of
        // the latest SetUp.
        std::function<void()> change;
    } cases[] = {
        {"a node moved",
         [this] {
             // Moves the centre from (130, 130) to (240, 260) in canvas pixels: 540 - 300 and 960
             // - 700.
             picture->SetLocalPosition({-300, 700, 0});
         }},
        {"a node scaled",
         [this] {
             picture->SetLocalScale({2, 2, 1});
         }},
        {"a node resized",
         [this] {
             picture->SetSize({90, 90});
         }},
        {"a node faded", [this] { picture->SetAlpha(0.5f); }},
        {"a node switched off", [this] { picture->SetActive(false); }},
        {"another picture", [this] { picture->GetComponent<Image>()->SetSprite("blue"); }},
        {"a tint",
         [this] {
             picture->GetComponent<Image>()->SetColor({1, 1, 1, 0.3f});
         }},
        {"a button greyed", [this] { button->interactable = false; }},
        {"another text", [this] { text->SetText("Goodbye"); }},
        {"a text's colour",
         [this] {
             text->color = Color{1, 0, 0, 1};
         }},
        {"a text's size", [this] { text->fontSize = 70; }},
        {"a slider's value", [this] { slider->SetValue(0.8f); }},
        {"sparkles", [this] { sparkle->Play(); }},
        {"an interface item",
         [this] {
             // This goes to the gui that Draw passes beside the world, so no node changes.
             gui.DrawRect({10, 10, 50, 50}, {0, 1, 0, 1});
         }},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!first) {
            // Each case needs a fresh scene at rest; for the first, the test framework has already
            // run SetUp. The gui member is not rebuilt here.
            TearDown();
            SetUp();
        }
        first = false;
        // Still: the frame is found unchanged and draws nothing.
        const int64_t before = Unchanged();
        Draw();
        EXPECT_EQ(Unchanged(), before + 1);
        EXPECT_EQ(renderer->Stats().pixelsDrawn, 0);
        c.change();
        // Play alone shows nothing yet: the particles appear when the updates step the effect.
        world->RunUpdates();
        Draw();
        // The count has not moved since the still frame, so this frame was listed anew.
        EXPECT_EQ(Unchanged(), before + 1);
        EXPECT_GT(renderer->Stats().pixelsDrawn, 0);
    }
}

TEST_F(UnchangedTest, SettingWhatIsAlreadyThereIsNoChange) {
    const int64_t before = Unchanged();
    // What a poller does every frame: the same values again.
    picture->SetLocalPosition(picture->LocalPosition());
    picture->GetComponent<Image>()->SetSprite("red");
    button->interactable = true;
    text->SetText("Hello");
    text->color = text->color.get();
    slider->SetValue(slider->Value());
    // One frame covers all the assignments above, so a single one taken for a change fails the
    // test.
    Draw();
    EXPECT_EQ(Unchanged(), before + 1);
}

TEST_F(UnchangedTest, AFrameThatCouldComeOutOtherwiseIsListedAgain) {
    // A size animated until the last frame is drawn once more at rest, with its filtered copy.
    for (int i = 0; i < 4; ++i) {
        // Sizes 70, 80, 90 and 100, each drawn once, so the last frame of the loop still sees a
        // change.
        picture->SetSize({float(70 + 10 * i), float(70 + 10 * i)});
        Draw();
    }
    const int64_t resting = Unchanged();
    Draw();
    // Nothing was set before this frame, yet it is not counted as unchanged; only the following
    // one is.
    EXPECT_EQ(Unchanged(), resting);
    Draw();
    EXPECT_EQ(Unchanged(), resting + 1);
}

TEST_F(UnchangedTest, SparklesThatHaveEndedLeaveTheFramesStillAndPlayAgain) {
    sparkle->Play();
    world->RunUpdates();
    EXPECT_FALSE(sparkle->Particles().empty());
    // Particles can outlive the playing, so both must be over. The limit of 60 steps is 2.5 s, and
    // the assertion after the loop catches an effect that never ends.
    for (int i = 0; i < 60 && (sparkle->IsPlaying() || !sparkle->Particles().empty()); ++i) {
        Time::deltaTime = 1.0f / 24.0f;
        world->RunUpdates();
        Draw();
    }
    ASSERT_TRUE(sparkle->Particles().empty());
    // One more step and frame after the last particle went, so that the count below starts from
    // rest.
    world->RunUpdates();
    Draw();
    // Taken out of the steps: the frames after it are unchanged; a play steps it again.
    const int64_t before = Unchanged();
    world->RunUpdates();
    Draw();
    EXPECT_EQ(Unchanged(), before + 1);
    // An effect that has dropped out of the updates must rejoin them on Play, or no particles
    // would appear.
    sparkle->Play();
    world->RunUpdates();
    EXPECT_FALSE(sparkle->Particles().empty());
}

}  // namespace
}  // namespace zel::test
