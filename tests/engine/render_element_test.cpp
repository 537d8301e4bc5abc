// An element the engine does not know draws on the canvas through the same sink as the engine's own, in
// its place among them, clipped by masks and redrawn only where it changed.
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registry.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectMask.h"
#include "render_support.h"

namespace zel::test {
namespace {

// A badge: a filled square over its node's rectangle, the test picture in its top-left quarter and a
// caption, all drawn at the stage the test gives it. What it draws from are Look fields, so that a change of
// them is a change on screen.
class Badge : public Component {
    ZEL_COMPONENT(Badge)
public:
    Look<Color> fill = Color{0, 0, 1, 1};
    Look<int> stage = DrawStage::kEffect;
    Look<std::string> caption;
    TextPlaced placed;

    int DrawOrder() const override { return stage; }
    void Emit(DrawSink& sink) override {
        const IRect r = CanvasRect(GetNode(), &sink.Res());
        sink.DrawRect(r, {fill->r, fill->g, fill->b, fill->a * sink.Alpha()});
        const std::string path = "halves";
        const auto& picture = sink.Picture(this, path);
        if (picture && picture->Drawable())
            sink.DrawSprite({.path = path, .picture = picture, .full = {r.x, r.y, r.w / 2, r.h / 2}, .owner = this});
        if (!caption->empty())
            placed = sink.DrawText({.text = caption, .pixelSize = 30, .color = {0, 0, 0, 1}, .box = r});
    }
};

class ElementTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        WritePicture(root, "bg", 108, 192, [](int, int) { return Solid(200, 200, 200); });
        WritePicture(root, "red", 60, 60, [](int, int) { return Solid(255, 0, 0); });
        // Left half green, right half blue.
        WritePicture(root, "halves", 40, 20, [](int x, int) { return x < 20 ? Solid(0, 255, 0) : Solid(0, 0, 255); });
        AddImage("Background", "bg", 0, 0, kCanvasWidth, kCanvasHeight);
    }
};

TEST_F(ElementTest, AnElementOfItsOwnIsDrawnRedrawnWhereItChangesAndLeftAloneWhenNot) {
    // The badge is added before the image on the same node, yet its stage puts it over the picture.
    Node* n = AddImage("Badged", "red", 100, 100, 80, 80);
    n->AddComponent<Badge>();
    Node* other = canvas->AddChild(std::make_unique<Node>("Other"));
    other->SetLocalPosition({600 + 40 - 540, 960 - (300 + 40), 0});
    other->SetSize({80, 80});
    auto* badge = other->AddComponent<Badge>();
    other->AddComponent<Image>()->SetSprite("red");
    badge->caption = "Hi";
    Draw();
    // Its square covers the red picture; its picture fills its top-left quarter, left half green.
    EXPECT_RGB_NEAR(At(170, 170), 0, 0, 255, 0);
    EXPECT_RGB_NEAR(At(105, 105), 0, 255, 0, 0);
    EXPECT_RGB_NEAR(At(135, 105), 0, 0, 255, 0);
    EXPECT_RGB_NEAR(At(90, 90), 200, 200, 200, 0);
    // Its caption went where the sink placed it, inside its node, at the size asked.
    EXPECT_EQ(badge->placed.pixelSize, 30);
    EXPECT_FALSE(badge->placed.rect.Empty());
    EXPECT_TRUE(IRect({600, 300, 80, 80}).Contains(badge->placed.rect.x, badge->placed.rect.y));

    // Nothing changed: nothing drawn. A change of its colour redraws its own place only.
    Draw();
    EXPECT_EQ(renderer->Stats().pixelsDrawn, 0);
    n->GetComponent<Badge>()->fill = Color{0, 1, 0, 1};
    Draw();
    EXPECT_GT(renderer->Stats().pixelsDrawn, 0);
    EXPECT_LE(renderer->Stats().pixelsDrawn, 80 * 80);
    EXPECT_RGB_NEAR(At(170, 170), 0, 255, 0, 0);

    // Below the picture's stage it is drawn under it, and the picture shows.
    n->GetComponent<Badge>()->stage = DrawStage::kState;
    Draw();
    EXPECT_RGB_NEAR(At(170, 170), 255, 0, 0, 0);
    // Left out of the listing, nothing of it is drawn.
    n->GetComponent<Image>()->ClearSprite();
    n->GetComponent<Badge>()->stage = DrawStage::kNone;
    Draw();
    EXPECT_RGB_NEAR(At(105, 105), 200, 200, 200, 0);
    EXPECT_RGB_NEAR(At(170, 170), 200, 200, 200, 0);
}

TEST_F(ElementTest, AMaskAndTheGroupAlphaHoldForAnElementOfItsOwn) {
    // A 100 x 100 view at (200, 200); the badge below it is twice as wide and sticks out on the right.
    Node* view = canvas->AddChild(std::make_unique<Node>("View"));
    view->SetLocalPosition({250 - 540, 960 - 250, 0});
    view->SetSize({100, 100});
    view->AddComponent<RectMask>();
    Node* inside = view->AddChild(std::make_unique<Node>("Inside"));
    inside->SetSize({200, 100});
    inside->SetLocalPosition({50, 0, 0});
    inside->AddComponent<Badge>()->fill = Color{1, 0, 0, 1};
    Draw();
    EXPECT_RGB_NEAR(At(290, 250), 255, 0, 0, 0);
    EXPECT_RGB_NEAR(At(310, 250), 200, 200, 200, 0);
    // Half transparent above it: half the red over the grey background.
    view->SetAlpha(0.5f);
    Draw();
    EXPECT_RGB_NEAR(At(290, 250), 227, 100, 100, 2);
}

}  // namespace
}  // namespace zel::test
