// The retained software canvas: what a player would see, and that unchanged frames cost no drawing.
#include <filesystem>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/render/Gui.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "render_support.h"

namespace zel::test {
namespace {

constexpr IRect kCanvasRectForTests{0, 0, kCanvasWidth, kCanvasHeight};

class CanvasTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        WritePicture(root, "bg", 108, 192, [](int, int) { return Solid(200, 200, 200); });
        // A red square with a transparent border of 10 pixels all round.
        WritePicture(root, "red", 60, 60, [](int x, int y) {
            bool in = x >= 10 && x < 50 && y >= 10 && y < 50;
            return in ? Solid(255, 0, 0) : Rgba{0, 0, 0, 0};
        });
        // Left half green, right half blue: shows which way it is drawn.
        WritePicture(root, "halves", 40, 20, [](int x, int) { return x < 20 ? Solid(0, 255, 0) : Solid(0, 0, 255); });
        AddImage("Background", "bg", 0, 0, kCanvasWidth, kCanvasHeight);
    }
};

TEST_F(CanvasTest, CaptureShowsSpritesAtTheirPlaceWithTopLeftOrigin) {
    AddImage("Red", "red", 100, 300, 60, 60);
    Draw();
    // The opaque part spans 110..149 x 310..349; the transparent border shows the background.
    EXPECT_RGB_NEAR(At(110, 310), 255, 0, 0, 0);
    EXPECT_RGB_NEAR(At(149, 349), 255, 0, 0, 0);
    EXPECT_RGB_NEAR(At(105, 305), 200, 200, 200, 0);
    EXPECT_RGB_NEAR(At(150, 350), 200, 200, 200, 0);
    EXPECT_RGB_NEAR(At(5, 1915), 200, 200, 200, 0);

    RgbImage img;
    ASSERT_TRUE(renderer->Capture({100, 300, 60, 60}, img));
    EXPECT_EQ(img.width, 60);
    EXPECT_EQ(img.height, 60);
    EXPECT_RGB_NEAR(Pixel(img, 10, 10), 255, 0, 0, 0);
    EXPECT_RGB_NEAR(Pixel(img, 9, 10), 200, 200, 200, 0);
}

TEST_F(CanvasTest, UnchangedFrameDrawsNothingAndOneSmallChangeRedrawsLittle) {
    Node* red = AddImage("Red", "red", 400, 400, 60, 60);
    Node* other = AddImage("Other", "halves", 800, 1500, 40, 20);
    Draw();
    RenderStats first = renderer->Stats();
    EXPECT_EQ(first.fullRedraws, 1);

    Draw();
    EXPECT_EQ(renderer->Stats().pixelsDrawn, 0);
    EXPECT_EQ(renderer->Stats().framesDrawn, first.framesDrawn);

    // Half transparent: only the square's opaque part is redrawn, blended over the background.
    red->GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});
    Draw();
    EXPECT_EQ(renderer->Stats().pixelsDrawn, 40 * 40);
    EXPECT_EQ(renderer->Stats().fullRedraws, 1);
    EXPECT_RGB_NEAR(At(430, 430), 228, 100, 100, 2);

    // A node that goes away leaves the background behind, and nothing else is touched.
    other->SetActive(false);
    Draw();
    EXPECT_EQ(renderer->Stats().pixelsDrawn, 40 * 20);
    EXPECT_RGB_NEAR(At(810, 1505), 200, 200, 200, 0);
    EXPECT_RGB_NEAR(At(430, 430), 228, 100, 100, 2);

    red->Destroy();
    world->FlushDestroyed();
    Draw();
    EXPECT_RGB_NEAR(At(430, 430), 200, 200, 200, 0);

    // After an invalidation the whole canvas is drawn again, with the same picture.
    renderer->Invalidate();
    Draw();
    EXPECT_EQ(renderer->Stats().fullRedraws, 2);
    EXPECT_EQ(renderer->Stats().pixelsDrawn, int64_t(kCanvasWidth) * kCanvasHeight);
}

TEST_F(CanvasTest, ALayerSwitchedOnDeepInTheListRedrawsOnlyItsOwnPlace) {
    // A stack of layers, then the rest of a screen listed after them.
    AddImage("Body", "halves", 100, 100, 400, 200);
    Node* dress = AddImage("Dress", "red", 150, 120, 60, 60);
    dress->GetComponent<Image>()->SetEnabled(false);
    AddImage("Top", "halves", 160, 130, 40, 20);
    for (int i = 0; i < 8; ++i) AddImage("Row" + std::to_string(i), "red", 40 + 120 * i, 1500, 60, 60);
    Draw();
    // Switched on, then moved under the top layer's corner, then off again: each step repaints the
    // dress's own square only, and the canvas always matches a whole redraw.
    auto check = [&](const char* step) {
        RgbImage part, whole;
        ASSERT_TRUE(renderer->Capture(kCanvasRectForTests, part));
        renderer->Invalidate();
        Draw();
        ASSERT_TRUE(renderer->Capture(kCanvasRectForTests, whole));
        EXPECT_TRUE(part.pixels == whole.pixels) << step;
    };
    dress->GetComponent<Image>()->SetEnabled(true);
    Draw();
    EXPECT_EQ(renderer->Stats().pixelsDrawn, 40 * 40);
    EXPECT_RGB_NEAR(At(165, 135), 0, 255, 0, 0);  // the top layer stays over the dress
    EXPECT_RGB_NEAR(At(190, 160), 255, 0, 0, 0);
    check("on");
    Vec3 p = dress->LocalPosition();
    dress->SetLocalPosition({p.x + 10, p.y, p.z});
    Draw();
    EXPECT_LE(renderer->Stats().pixelsDrawn, 50 * 40);
    check("moved");
    dress->GetComponent<Image>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer->Stats().pixelsDrawn, 40 * 40);
    check("off");
}

TEST_F(CanvasTest, ManyChangedPiecesRedrawTheirNeighbourhoodsNotTheBoxAroundAll) {
    // A wide panel and two showers of sparkles, one across the panel's corner and one far below it.
    WritePicture(root, "panel", 80, 20, [](int, int) { return Solid(0, 0, 255); });
    Node* panel = AddImage("Panel", "panel", 100, 100, 800, 200);
    std::vector<Node*> sparkles;
    for (int i = 0; i < 60; ++i) {
        const bool top = i < 30;
        const int x = (top ? 820 : 600) + (i % 6) * 50, y = (top ? 250 : 1500) + (i % 30 / 6) * 50;
        sparkles.push_back(AddImage("Sparkle" + std::to_string(i), "red", x, y, 60, 60));
    }
    Draw();
    auto matchesWholeRedraw = [&]() {
        RgbImage part, whole;
        EXPECT_TRUE(renderer->Capture(kCanvasRectForTests, part));
        renderer->Invalidate();
        Draw();
        EXPECT_TRUE(renderer->Capture(kCanvasRectForTests, whole));
        return part.pixels == whole.pixels;
    };
    // Every sparkle moves (120 changed pieces) and the panel fades: each shower and the panel are redrawn
    // about where they are, not the 1100 x 1460 box around all of them.
    for (Node* n : sparkles) {
        Vec3 p = n->LocalPosition();
        n->SetLocalPosition({p.x + 5, p.y + 5, p.z});
    }
    panel->SetAlpha(0.5f);
    Draw();
    const int64_t panelArea = 800 * 200, showerArea = 2 * (300 + 5) * (250 + 5);
    EXPECT_LE(renderer->Stats().pixelsDrawn, panelArea + showerArea * 3 / 2);
    EXPECT_EQ(renderer->Stats().fullRedraws, 1);
    EXPECT_TRUE(matchesWholeRedraw());
}

TEST_F(CanvasTest, OverlapOrderAndGroupAlpha) {
    Node* a = AddImage("A", "red", 100, 100, 60, 60);
    Node* b = AddImage("B", "halves", 120, 120, 40, 20);
    Draw();
    // The later sibling is on top.
    EXPECT_RGB_NEAR(At(125, 125), 0, 255, 0, 0);
    // Swapping their order (same items, different order) must still redraw where they overlap.
    auto moved = canvas->DetachChild(b);
    canvas->AddChild(std::move(moved));
    canvas->AddChild(canvas->DetachChild(a));
    Draw();
    EXPECT_RGB_NEAR(At(125, 125), 255, 0, 0, 0);
    // A parent's transparency fades everything below it.
    canvas->SetAlpha(0.0f);
    Draw();
    EXPECT_RGB_NEAR(At(125, 125), 0, 0, 0, 0);
}

TEST_F(CanvasTest, AMaskCutsWhatItsChildrenDrawAndWhatTheyRedraw) {
    // A 100x100 view at (200, 200); its child square is 60x60 with a 40x40 opaque middle.
    Node* view = canvas->AddChild(std::make_unique<Node>("View"));
    view->SetLocalPosition({250 - 540, 960 - 250, 0});
    view->SetSize({100, 100});
    view->AddComponent<RectMask>();
    Node* red = view->AddChild(std::make_unique<Node>("Red"));
    red->SetSize({60, 60});
    red->AddComponent<Image>()->SetSprite("red");
    // Half out of the view on the right: the square's opaque part spans 270..309, the view ends at 300.
    red->SetLocalPosition({40, 0, 0});
    Draw();
    EXPECT_RGB_NEAR(At(280, 250), 255, 0, 0, 0);
    EXPECT_RGB_NEAR(At(299, 250), 255, 0, 0, 0);
    EXPECT_RGB_NEAR(At(300, 250), 200, 200, 200, 0);
    EXPECT_RGB_NEAR(At(309, 250), 200, 200, 200, 0);
    // Sliding it further out redraws only inside the view; wholly outside, nothing of it shows.
    red->SetLocalPosition({45, 0, 0});
    Draw();
    EXPECT_LE(renderer->Stats().pixelsDrawn, 40 * 40);
    EXPECT_RGB_NEAR(At(274, 250), 200, 200, 200, 0);
    EXPECT_RGB_NEAR(At(276, 250), 255, 0, 0, 0);
    red->SetLocalPosition({200, 0, 0});
    Draw();
    EXPECT_RGB_NEAR(At(290, 250), 200, 200, 200, 0);
    EXPECT_RGB_NEAR(At(440, 250), 200, 200, 200, 0);
}

TEST_F(CanvasTest, MirroredAndScaledSprites) {
    Node* n = AddImage("Halves", "halves", 200, 200, 40, 20);
    n->SetLocalScale({-1, 1, 1});
    Node* big = AddImage("Big", "halves", 200, 600, 400, 200);
    Draw();
    // Mirrored: blue on the left, green on the right.
    EXPECT_RGB_NEAR(At(205, 210), 0, 0, 255, 0);
    EXPECT_RGB_NEAR(At(234, 210), 0, 255, 0, 0);
    // Stretched ten times, the colours stay clean away from the seam.
    EXPECT_RGB_NEAR(At(250, 700), 0, 255, 0, 0);
    EXPECT_RGB_NEAR(At(550, 700), 0, 0, 255, 0);
    // Shrunk to half around its centre (400, 700): it covers exactly its new place, on the frame of the
    // change and once the filtered copy replaces the stretched one.
    big->SetSize({20, 10});
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_RGB_NEAR(At(390, 695), 0, 255, 0, 0);
        EXPECT_RGB_NEAR(At(409, 704), 0, 0, 255, 0);
        EXPECT_RGB_NEAR(At(389, 700), 200, 200, 200, 0);
        EXPECT_RGB_NEAR(At(410, 700), 200, 200, 200, 0);
        EXPECT_RGB_NEAR(At(400, 705), 200, 200, 200, 0);
    }
}

TEST_F(CanvasTest, AWholeRedrawInTheMiddleOfAScaleAnimationShowsTheSamePicture) {
    // A soft gradient: a stretch on the fly and a filtered copy of it differ in nearly every pixel.
    WritePicture(root, "gradient", 50, 30, [](int x, int y) { return Solid(uint8_t(x * 5), uint8_t(y * 8), 90); });
    Node* box = AddImage("Box", "gradient", 150, 100, 700, 200);
    Draw();
    const IRect all = kCanvasRectForTests;
    // A frame of a growing box (the window asked to repaint it whole, or a test comparing): the canvas
    // drawn whole at that moment is the one drawn piece by piece.
    box->SetSize({765, 203});
    Draw();
    RgbImage pieces, whole;
    ASSERT_TRUE(renderer->Capture(all, pieces));
    // Drawn whole again at the same moment of game time: a repaint of the frame on screen.
    renderer->Invalidate();
    renderer->Draw(*world, gui);
    ASSERT_TRUE(renderer->Capture(all, whole));
    size_t differing = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) differing += pieces.pixels[i] != whole.pixels[i];
    EXPECT_EQ(differing, 0u);
    // Once the size holds for a frame, the filtered copy takes the stretched one's place.
    Draw();
    EXPECT_GT(renderer->Stats().pixelsDrawn, 0);
}

TEST_F(CanvasTest, DisabledImagesMissingSpritesAndGreyedButtons) {
    Node* off = AddImage("Off", "red", 100, 100, 60, 60);
    off->GetComponent<Image>()->SetEnabled(false);
    AddImage("Missing", "no/such/picture", 300, 100, 60, 60);
    Node* locked = AddImage("Locked", "red", 500, 100, 60, 60);
    locked->AddComponent<Button>()->interactable = false;
    Draw();
    EXPECT_RGB_NEAR(At(130, 130), 200, 200, 200, 0);
    EXPECT_RGB_NEAR(At(330, 130), 200, 200, 200, 0);
    // Greyed: darker red, partly see-through.
    Rgba p = At(530, 130);
    EXPECT_LT(p.r, 200);
    EXPECT_GT(p.r, p.g + 20);
    EXPECT_GT(p.g, 50);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(CanvasTest, TextAndInterfaceItemsAreDrawnOverTheScene) {
    Node* label = canvas->AddChild(std::make_unique<Node>("Label"));
    label->SetLocalPosition({0, 0, 0});
    label->SetSize({600, 100});
    auto* text = label->AddComponent<Text>();
    text->SetText("Zelvorin");
    text->color = {0, 0, 0, 1};
    gui.DrawRect({0, 0, 50, 50}, {0, 0, 1, 1});
    gui.DrawTexture({60, 0, 40, 20}, "halves");
    Draw();
    RgbImage img;
    ASSERT_TRUE(renderer->Capture({240, 910, 600, 100}, img));
    int dark = 0;
    for (size_t i = 0; i < img.pixels.size(); i += 3) dark += img.pixels[i] < 60;
    EXPECT_GT(dark, 500);
    EXPECT_RGB_NEAR(At(25, 25), 0, 0, 255, 0);
    EXPECT_RGB_NEAR(At(65, 5), 0, 255, 0, 0);

    // Changing the text redraws only around the label.
    text->SetText("Zelvorin!");
    gui.Clear();
    gui.DrawRect({0, 0, 50, 50}, {0, 0, 1, 1});
    gui.DrawTexture({60, 0, 40, 20}, "halves");
    Draw();
    EXPECT_GT(renderer->Stats().pixelsDrawn, 0);
    EXPECT_LT(renderer->Stats().pixelsDrawn, 600 * 120);
}

TEST_F(CanvasTest, SliderFillFollowsItsValueWithoutPictures) {
    Node* n = canvas->AddChild(std::make_unique<Node>("Volume"));
    // 400 x 40 at top-left (340, 940).
    n->SetSize({400, 40});
    auto* slider = n->AddComponent<Slider>();
    slider->SetValue(0.25f);
    Draw();
    // Filled over the left quarter; the handle sits at the value.
    Rgba fill = At(350, 960);
    EXPECT_GT(fill.r, fill.g + 40);
    EXPECT_RGB_NEAR(At(700, 960), 200, 200, 200, 0);
    EXPECT_RGB_NEAR(At(440, 960), 255, 255, 255, 0);
    slider->SetValue(0.75f);
    Draw();
    Rgba moved = At(600, 960);
    EXPECT_GT(moved.r, moved.g + 40);
    EXPECT_LT(renderer->Stats().pixelsDrawn, 400 * 80);
}

TEST_F(CanvasTest, LiveParticlesAreDrawnAndRedrawnAsTheyMove) {
    WritePicture(root, "spark", 16, 16, [](int, int) { return Solid(255, 255, 0); });
    Node* n = canvas->AddChild(std::make_unique<Node>("Sparkles"));
    auto* fx = n->AddComponent<ParticleEffect>();
    fx->sprite = "spark";
    fx->Play();
    Time::deltaTime = 1.0f / 24.0f;
    fx->Update();
    ASSERT_FALSE(fx->Particles().empty());
    Draw();
    RgbImage img;
    ASSERT_TRUE(renderer->Capture({440, 860, 200, 200}, img));
    int yellow = 0;
    for (size_t i = 0; i < img.pixels.size(); i += 3) yellow += img.pixels[i + 2] < 150;
    EXPECT_GT(yellow, 50);
    fx->Update();
    Draw();
    EXPECT_GT(renderer->Stats().pixelsDrawn, 0);
    // Once stopped, the sparkles are gone and the background is back.
    fx->Stop();
    Draw();
    ASSERT_TRUE(renderer->Capture({440, 860, 200, 200}, img));
    for (size_t i = 0; i < img.pixels.size(); i += 3) ASSERT_EQ(img.pixels[i + 2], 200) << i;
    Time::Reset();
}

TEST_F(CanvasTest, ScreenshotAndJpegRoundTripAtFullSize) {
    AddImage("Red", "red", 100, 300, 60, 60);
    Draw();
    std::string png = root + "/shot.png";
    ASSERT_TRUE(renderer->SaveScreenshot(png));
    auto read = DecodeImageFile(png);
    ASSERT_TRUE(read) << read.error().text;
    RgbImage decoded = std::move(*read);
    EXPECT_EQ(decoded.width, kCanvasWidth);
    EXPECT_EQ(decoded.height, kCanvasHeight);
    EXPECT_RGB_NEAR(Pixel(decoded, 120, 320), 255, 0, 0, 0);

    RgbImage frame;
    ASSERT_TRUE(renderer->Capture({0, 0, kCanvasWidth, kCanvasHeight}, frame));
    auto encoded = EncodeJpeg(frame, 90);
    ASSERT_TRUE(encoded) << encoded.error().text;
    const std::vector<uint8_t>& jpeg = *encoded;
    std::string file = root + "/frame.jpg";
    {
        FILE* f = fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(jpeg.data(), 1, jpeg.size(), f);
        fclose(f);
    }
    read = DecodeImageFile(file);
    ASSERT_TRUE(read) << read.error().text;
    decoded = std::move(*read);
    EXPECT_EQ(decoded.width, kCanvasWidth);
    EXPECT_EQ(decoded.height, kCanvasHeight);
    EXPECT_RGB_NEAR(Pixel(decoded, 130, 330), 255, 0, 0, 12);
    EXPECT_RGB_NEAR(Pixel(decoded, 500, 1000), 200, 200, 200, 6);

    // A screenshot named .jpg or .jpeg (any case) is a JPEG of the same frame (the page's launch pictures).
    for (const char* name : {"/shot.jpg", "/shot.JPEG"}) {
        const std::string shot = root + name;
        ASSERT_TRUE(renderer->SaveScreenshot(shot)) << name;
        std::ifstream in(shot, std::ios::binary);
        std::string head(3, '\0');
        in.read(head.data(), 3);
        EXPECT_EQ(head, "\xFF\xD8\xFF") << name;
        read = DecodeImageFile(shot);
        ASSERT_TRUE(read) << read.error().text;
        EXPECT_EQ(read->width, kCanvasWidth);
        EXPECT_RGB_NEAR(Pixel(*read, 130, 330), 255, 0, 0, 12);
        EXPECT_RGB_NEAR(Pixel(*read, 500, 1000), 200, 200, 200, 6);
    }
}

TEST(NullRenderer, CapturesBlackAndRefusesScreenshots) {
    Log::SetConsole(false);
    Log::StartCapture();
    Log::ClearCaptured();
    auto r = MakeNullRenderer();
    RgbImage img;
    ASSERT_TRUE(r->Capture({0, 0, 32, 16}, img));
    EXPECT_EQ(img.width, 32);
    EXPECT_EQ(img.height, 16);
    EXPECT_EQ(img.pixels, std::vector<uint8_t>(32 * 16 * 3, 0));
    EXPECT_FALSE(r->SaveScreenshot("/tmp/never.png"));
    EXPECT_TRUE(Log::CapturedContains("/tmp/never.png"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
    Log::StopCapture();
}

TEST_F(CanvasTest, AReadOrScreenshotThatCannotBeMadeSaysWhy) {
    Node* red = AddImage("Red", "red", 100, 300, 60, 60);
    Draw();
    // A file where the screenshot's folder should be: the write cannot happen.
    const std::string blocked = root + "/plain";
    std::ofstream(blocked) << "not a folder";
    RgbImage img;
    const struct {
        const char* what;
        Status got;
        std::string why, context;
    } cases[] = {
        {"an empty rectangle", renderer->Capture({10, 10, 0, 5}, img), "the rectangle to read is empty", ""},
        {"a node taken as no size", renderer->CaptureNode(*red, {0, 60}, {0, 0, 100, 100}, "bg", img),
         "the picture of " + red->Path() + " has no size", red->Path()},
        {"a node fitted into nothing", renderer->CaptureNode(*red, {60, 60}, {0, 0, 0, 0}, "bg", img),
         "the picture of " + red->Path() + " has no size", red->Path()},
        {"a screenshot under a file", renderer->SaveScreenshot(blocked + "/shot.png"), blocked, blocked + "/shot.png"},
        {"the null renderer's empty rectangle", MakeNullRenderer()->Capture({0, 0, 5, 0}, img),
         "the rectangle to read is empty", ""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.got) << c.what;
        EXPECT_NE(c.got.error().text.find(c.why), std::string::npos) << c.what << ": " << c.got.error().text;
        EXPECT_EQ(c.got.error().context, c.context) << c.what;
    }
    // The refused reads leave the picture of the red square where it was drawn.
    EXPECT_RGB_NEAR(At(110, 310), 255, 0, 0, 0);
}

}  // namespace
}  // namespace zel::test
