// Text size and reduced motion: every text of every screen drawn larger and still inside its box, a long
// text kept inside its box on the canvas itself, no sparkle, pulse, bubble, hint or flash moving with reduced
// motion, both choices kept over a restart, and a preferences file from before them read as it was.
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Accessibility.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "game/shell/SoundManager.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

class DrawnOptionsTest : public test::GameTest {
protected:
    DrawnOptionsTest() { video = EngineOptions::Video::Headless; }
    // The drawn state is copied, so a snapshot keeps its values while later frames draw the same
    // Text at another size.
    struct Seen {
        std::string path;
        IRect box;
        Text::Drawn drawn;
    };
    // Leaves out texts that are hidden, empty or not drawn. The order is that of the walk over the
    // nodes, which lets two snapshots of one screen be compared index by index.
    std::vector<Seen> Texts() {
        std::vector<Seen> out;
        world().ForEachNode([&](Node* n) {
            auto* t = n->GetComponent<Text>();
            if (!t || !n->ActiveInHierarchy() || t->GetText().empty() || t->drawn.pixelSize == 0) return;
            out.push_back({n->Path(), CanvasRect(n, &engine->GetResources()), t->drawn});
        });
        return out;
    }
    // Shared edges count as inside: a text that ends at x = 100 fits a box that ends at 100.
    static bool Inside(IRect in, IRect box) {
        return in.x >= box.x && in.y >= box.y && in.x + in.w <= box.x + box.w && in.y + in.h <= box.y + box.h;
    }
};

TEST_F(DrawnOptionsTest, EveryTextOfEveryScreenGrowsWithTheTextSizeAndStaysInsideItsBox) {
    struct Screen {
        const char* scene;
        const char* open;  // a button tapped first, or ""
    };
    for (Screen s : {Screen{"Menu", ""}, Screen{"Menu", "Canvas/MenuShell/SettingsButton"},
                     Screen{"Menu", "Canvas/MenuShell/RateButton"}, Screen{"Dressup", ""}, Screen{"Cover", ""}}) {
        SCOPED_TRACE(std::string(s.scene) + " " + s.open);
        // The screen before this one ended at 150, so the size goes back to 100 before the scene
        // loads and the first snapshot is taken.
        ASSERT_TRUE(Accessibility::SetTextSize(100));
        Load(s.scene);
        Step(3);
        if (*s.open) Tap(s.open);
        Step(12);
        auto before = Texts();
        ASSERT_FALSE(before.empty());
        // Both sizes are compared with the snapshot at 100 and not with each other, so 150 is not
        // required to be larger than 125 where the box is already full.
        for (int size : {125, 150}) {
            ASSERT_TRUE(Accessibility::SetTextSize(size));
            Step();
            auto after = Texts();
            // Pairing by index needs equal lists. A text that vanished at a larger size would also
            // show here, and the path check below catches a changed order.
            ASSERT_EQ(after.size(), before.size());
            for (size_t i = 0; i < after.size(); ++i) {
                const Seen& a = before[i];
                const Seen& b = after[i];
                ASSERT_EQ(a.path, b.path);
                SCOPED_TRACE(b.path + " at " + std::to_string(size));
                EXPECT_GE(b.drawn.pixelSize, a.drawn.pixelSize);
                // A text that fitted its box still fits it; one that had room grew.
                if (!a.box.Empty() && Inside(a.drawn.rect, a.box)) {
                    EXPECT_TRUE(Inside(b.drawn.rect, b.box))
                        << b.drawn.rect.w << "x" << b.drawn.rect.h << " in " << b.box.w << "x" << b.box.h;
                    bool grew = b.drawn.pixelSize > a.drawn.pixelSize;
                    // Full means over 80 % of the box's width or 60 % of its height, in whole
                    // numbers: in a box of 500 x 100, wider than 400 or higher than 60. Only such
                    // a text may keep its old size, since the next size up may not have fitted.
                    bool full = b.drawn.rect.w * 10 > b.box.w * 8 || b.drawn.rect.h * 10 > b.box.h * 6;
                    EXPECT_TRUE(grew || full) << "size " << b.drawn.pixelSize;
                }
                // An empty box sets no limit to shrink to, so such a text has no excuse and must
                // grow.
                if (a.box.Empty()) {
                    EXPECT_GT(b.drawn.pixelSize, a.drawn.pixelSize);
                }
            }
        }
    }
}

TEST_F(DrawnOptionsTest, IconButtonsWhoseMeaningIsNotObviousCarryACaptionThatGrowsWithTheTextSize) {
    struct Case {
        const char* scene;
        const char* open;  // a button tapped first, or ""
        std::string button;
        std::string caption;
    };
    const std::string links = "Canvas/MenuShell/Settings/Panel/";
    const std::vector<Case> cases = {
        {"Cover", "", "Canvas/Camera", "Pose"},
        {"Cover", "", "Canvas/Capture", "Flash"},
        {"Cover", "", "Canvas/Store", "Keep"},
        {"Cover", "", "Canvas/Gallery", "Save"},
        {"Menu", "Canvas/MenuShell/SettingsButton", links + "More", "More games"},
        {"Menu", "Canvas/MenuShell/SettingsButton", links + "Store", "Store page"},
        {"Menu", "Canvas/MenuShell/SettingsButton", links + "Policy", "Privacy"},
        {"Menu", "", "Canvas/Shelf/Open", "My covers"},
    };
    for (int size : {100, 150}) {
        ASSERT_TRUE(Accessibility::SetTextSize(size));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button + " at " + std::to_string(size));
            // Each case loads its scene afresh, so a dialog opened for the case before does not
            // cover the buttons of this one.
            Load(c.scene);
            Step(3);
            if (*c.open) Tap(c.open);
            Step(3);
            auto* t = C<Text>(c.button + "/Caption");
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->GetNode()->ActiveInHierarchy());
            EXPECT_EQ(t->GetText(), c.caption);
            // Drawn at the chosen size, never made smaller to fit.
            EXPECT_EQ(t->drawn.pixelSize, t->fontSize * size / 100);
            // Under its button, clear of every control.
            IRect button = CanvasRect(N(c.button), &engine->GetResources());
            // The caption may start over the lower half of its button's rectangle by this line
            // alone: with y = 100 and h = 80, from 140 on. The walk below is stricter and covers
            // every active button, this one included.
            EXPECT_GE(t->drawn.rect.y, button.y + button.h / 2);
            world().ForEachNode([&](Node* n) {
                if (!n->ActiveInHierarchy() || !n->GetComponent<Button>()) return;
                IRect r = CanvasRect(n, &engine->GetResources());
                const IRect& d = t->drawn.rect;
                // Two rectangles are apart when one ends before the other begins, on either axis.
                // Touching edges still count as apart.
                bool apart = d.x + d.w <= r.x || r.x + r.w <= d.x || d.y + d.h <= r.y || r.y + r.h <= d.y;
                EXPECT_TRUE(apart) << "over " << n->Path();
            });
        }
    }
    // The store on the cover editor shows a shelf, not the bag of the store-page link.
    Load("Cover");
    Step();
    EXPECT_NE(C<Image>("Canvas/Store")->Sprite(), "Sprites/ui/btn-store");
}

TEST_F(DrawnOptionsTest, ALongTextIsWrappedInsideItsBoxOnTheCanvasAt150Percent) {
    // The canvas centre is 540, 960 and the note sits on it with 800 x 500, so its left edge is
    // 540 - 400 = 140 and its top 960 - 250 = 710. The box checked further down must follow if
    // these numbers change.
    LoadText(R"({"nodes": [{"name": "Canvas", "position": [540, 960], "size": [1080, 1920], "children": [
      {"name": "Note", "position": [0, 0], "size": [800, 500], "components": [{"type": "Text", "fontSize": 48, "color": [1, 1, 1, 1],
       "text": "A rather long sentence of the kind a dialog shows, with words enough to need several lines of wrapping"}]}]}]})");
    ASSERT_TRUE(Accessibility::SetTextSize(150));
    Step(2);
    RgbImage img;
    ASSERT_TRUE(engine->GetRenderer().Capture({0, 0, kCanvasWidth, kCanvasHeight}, img));
    // The box is 800 x 500 around the canvas centre: every lit pixel lies within it.
    const IRect box{140, 710, 800, 500};
    int lit = 0, outside = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // The picture is rows of three bytes per pixel with no gaps between rows. Pixel 140,
            // 710 of a 1080 wide picture starts at (710 * 1080 + 140) * 3 = 2300820.
            const uint8_t* p = &img.pixels[(size_t(y) * size_t(img.width) + size_t(x)) * 3];
            // The text is white, which sums to 765. Anything under 200 is taken as background, and
            // with it the faintest edges of the letters.
            if (p[0] + p[1] + p[2] < 200) continue;
            ++lit;
            if (!box.Contains(x, y)) ++outside;
        }
    // An empty canvas would also have no pixel outside the box, so enough lit ones are asked for
    // first.
    EXPECT_GT(lit, 1000);
    EXPECT_EQ(outside, 0);
    // At 150 % the note asks for 72 px. Fitting may take some of that away, but not all of the
    // growth.
    EXPECT_GT(C<Text>("Canvas/Note")->drawn.pixelSize, 48);
}

class MotionTest : public test::GameTest {};

TEST_F(MotionTest, ReducedMotionStartsNoSparkleBubbleHintOrFlashButTheScreensWorkAsBefore) {
    // Set before the scene loads, so effects that start with the scene are covered as well as
    // those the taps would set off.
    Accessibility::SetReduceMotion(true);
    Load("Dressup");
    Step(3);
    Tap("Canvas/TabView/Tabs/Tab3");
    Tap("Canvas/ItemPanel/StripBox/Strip/Item5");
    Step(2);
    // The dress is on; no effect started.
    EXPECT_EQ(C<Image>("Canvas/Girl/Lower")->Sprite(), "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5");
    // The whole tree is walked, so an effect added to this screen later falls under the same rule.
    // Not playing is not enough: particles still in the air would go on moving.
    world().ForEachNode([&](Node* n) {
        if (auto* fx = n->GetComponent<ParticleEffect>()) {
            EXPECT_FALSE(fx->IsPlaying()) << n->Path();
            EXPECT_TRUE(fx->Particles().empty()) << n->Path();
        }
        if (auto* a = n->GetComponent<Animator>()) {
            EXPECT_FALSE(a->IsPlaying()) << n->Path();
        }
    });
    // The hint on the next button holds still, shown.
    N("Canvas/Next")->SetActive(true);
    auto* glow = C<Image>("Canvas/Next/Glow");
    // Looks at several frames in a row, because a pulsing glow could happen to stand at full alpha
    // in a single one.
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_EQ(glow->GetColor().a, 1.0f);
    }
    // The camera flash does not flash: the shot is taken, the veil stays clear.
    Load("Photo");
    Step(3);
    Tap("Canvas/TakePhoto");
    Step();
    Node* flash = nullptr;
    // The flash is looked up by name, so the test does not depend on where in the tree it hangs.
    world().ForEachNode([&](Node* n) {
        if (n->Name() == "CameraFlash") flash = n;
    });
    ASSERT_NE(flash, nullptr);
    auto* flashAnimator = flash->GetComponent<Animator>();
    ASSERT_NE(flashAnimator, nullptr);
    EXPECT_FALSE(flashAnimator->IsPlaying());
    EXPECT_LE(flash->Alpha(), 0.0f);
}

TEST_F(MotionTest, ChoosingReducedMotionStopsWhatRuns) {
    Load("Dressup");
    Step(3);
    Tap("Canvas/TabView/Tabs/Tab3");
    Tap("Canvas/ItemPanel/StripBox/Strip/Item5");
    Step(2);
    // Each effect that plays adds one. The same taps as in the test above must set something off
    // here, or the stop checked below would prove nothing.
    int running = 0;
    world().ForEachNode([&](Node* n) {
        if (auto* fx = n->GetComponent<ParticleEffect>()) running += fx->IsPlaying();
    });
    ASSERT_GT(running, 0);
    Accessibility::SetReduceMotion(true);
    // One frame is all the running effects get to stop and to drop the particles already in the
    // air.
    Step();
    world().ForEachNode([&](Node* n) {
        if (auto* fx = n->GetComponent<ParticleEffect>()) {
            EXPECT_FALSE(fx->IsPlaying()) << n->Path();
            EXPECT_TRUE(fx->Particles().empty()) << n->Path();
        }
    });
}

// These tests drive the game by scripts. RunGame gives 0 when every expect in the script held, and
// the preferences file in dataDir is what carries a choice from one run to the next.
class OptionsRestartTest : public test::GameTest {};

TEST_F(OptionsRestartTest, TextSizeAndReducedMotionChosenInTheSettingsAreThereOnTheNextRun) {
    // Text size starts at 100 and moves on with each tap, to 125 and then 150. The script's output
    // is printed on failure, as the return value alone does not say which expect broke.
    ASSERT_EQ(RunGame("wait 2.5\n"
                      "tap Canvas/MenuShell/SettingsButton\n"
                      "tap Canvas/MenuShell/Settings/Panel/TextSize\n"
                      "wait 0.5\n"
                      "tap Canvas/MenuShell/Settings/Panel/TextSize\n"
                      "wait 0.5\n"
                      "tap Canvas/MenuShell/Settings/Panel/Motion\n"
                      "expect Canvas/MenuShell/Settings/Panel/TextSize/Label Text.text \"Text size: 150 %\"\n"
                      "expect Canvas/MenuShell/Settings/Panel/Motion/Label Text.text \"Reduce motion: on\"\n"
                      "screenshot " +
                      tmp + "/settings-150.png\n"),
              0)
        << test::ReadText(tmp + "/out.txt");
    // The second run looks before it taps, so the 150 can only come from the stored file. The tap
    // after that goes from 150 round to 100, which shows that the sizes form a circle.
    ASSERT_EQ(RunGame("wait 2.5\n"
                      "tap Canvas/MenuShell/SettingsButton\n"
                      "expect Canvas/MenuShell/Settings/Panel/TextSize/Label Text.text \"Text size: 150 %\"\n"
                      "expect Canvas/MenuShell/Settings/Panel/Motion/Label Text.text \"Reduce motion: on\"\n"
                      "tap Canvas/MenuShell/Settings/Panel/TextSize\n"
                      "expect Canvas/MenuShell/Settings/Panel/TextSize/Label Text.text \"Text size: 100 %\"\n"),
              0)
        << test::ReadText(tmp + "/out.txt");
}

TEST_F(OptionsRestartTest, APreferencesFileFromBeforeTheNewChoicesReadsAsBefore) {
    // The file has neither TextSize nor ReduceMotion, so both must read as their defaults. The
    // text is kept in a variable because the end of the test compares the file with it letter by
    // letter.
    const std::string old = R"({"MusicVolume":0.5,"SoundVolume":0.25,"RateApp":1})";
    test::WriteText(dataDir + "/prefs.json", old);
    ASSERT_EQ(RunGame("frames 2\n"
                      "expect @statics SoundManager.MusicVolume 0.5\n"
                      "expect @statics SoundManager.SoundVolume 0.25\n"
                      "wait 2.5\n"
                      "tap Canvas/MenuShell/SettingsButton\n"
                      "expect Canvas/MenuShell/Settings/Panel/TextSize/Label Text.text \"Text size: 100 %\"\n"
                      "expect Canvas/MenuShell/Settings/Panel/Motion/Label Text.text \"Reduce motion: off\"\n"),
              0)
        << test::ReadText(tmp + "/out.txt");
    // Nothing was changed, so nothing was written: the file is as it was.
    EXPECT_EQ(test::ReadText(dataDir + "/prefs.json"), old);
}

TEST_F(OptionsRestartTest, OddStoredChoicesReadAsTheDefaults) {
    // The first file has numbers out of range, the second has strings where numbers belong. Either
    // must give 100 % and full motion without failing.
    for (const char* text : {R"({"TextSize":300,"ReduceMotion":7})", R"({"TextSize":"big","ReduceMotion":"yes"})"}) {
        SCOPED_TRACE(text);
        test::WriteText(dataDir + "/prefs.json", text);
        // The order matters: the file is written, then opened as the store, and only then does
        // Load take the choices from it.
        Prefs::Open(dataDir + "/prefs.json");
        Accessibility::Load();
        EXPECT_EQ(Accessibility::TextSize(), 100);
        EXPECT_FALSE(Accessibility::ReduceMotion());
    }
    // Only the sizes on offer are accepted. For 110 the setter returns false and the size in force
    // stays as it was, not rounded to the nearest one.
    EXPECT_FALSE(Accessibility::SetTextSize(110));
    EXPECT_EQ(Accessibility::TextSize(), 100);
}

}  // namespace
}  // namespace zel::game
