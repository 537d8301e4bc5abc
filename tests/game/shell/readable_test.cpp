// Every text of every screen and dialog, as the player sees it drawn: at 100, 125 and 150 % it keeps its
// chosen size when a wider box would do (only a sentence or paragraph may be made smaller, and never below
// its own size), it stays clear of the edges of the pill it sits on, and its colour against
// the pixels drawn behind it reaches a contrast of 4.5:1 (WCAG relative luminance).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/App.h"
#include "engine/ui/Accessibility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/wardrobe/CharacterInit.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(double r, double g, double b) { return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b); }
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Screen {
    const char* name;
    const char* scene;
    // What the player does first: "tap PATH", "back", "load SCENE", "wait SECONDS".
    std::vector<std::string> open;
    bool ask = false;  // the advert question not answered yet
};

class ReadableTest : public test::GameTest {
protected:
    ReadableTest() { video = EngineOptions::Video::Headless; }

    struct Seen {
        Text* text;
        std::string path;
        Text::Drawn drawn;
    };
    // The texts drawn, leaving out those a dialog's veil (drawn after them) dims: they are not meant to be
    // read while it is open.
    std::vector<Seen> Texts() {
        std::vector<Seen> out;
        std::vector<IRect> veils;
        std::vector<std::pair<Seen, size_t>> found;
        world().ForEachNode([&](Node* n) {
            if (!n->ActiveInHierarchy()) return;
            if (auto* img = n->GetComponent<Image>(); img && img->IsEnabled() && img->Sprite() == "Sprites/ui/overlay")
                veils.push_back(CanvasRect(n, &engine->GetResources()));
            auto* t = n->GetComponent<Text>();
            if (!t || !t->IsEnabled() || t->GetText().empty() || t->drawn.pixelSize == 0) return;
            found.push_back({{t, n->Path(), t->drawn}, veils.size()});
        });
        for (auto& [seen, before] : found) {
            const IRect& d = seen.drawn.rect;
            bool dimmed = false;
            for (size_t v = before; v < veils.size(); ++v) dimmed |= veils[v].Contains(d.x + d.w / 2, d.y + d.h / 2);
            if (!dimmed) out.push_back(seen);
        }
        return out;
    }
    // The share of the pixels behind `r` (drawn with every text hidden) against which `c` reaches 4.5:1,
    // and the contrast of the median pixel.
    static void Measure(const RgbImage& behind, IRect r, Color c, double& share, double& median) {
        double text = Luminance(c.r, c.g, c.b);
        std::vector<double> ratios;
        for (int y = std::max(0, r.y); y < std::min(behind.height, r.y + r.h); ++y)
            for (int x = std::max(0, r.x); x < std::min(behind.width, r.x + r.w); ++x) {
                const uint8_t* p = &behind.pixels[(size_t(y) * size_t(behind.width) + size_t(x)) * 3];
                ratios.push_back(Contrast(text, Luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0)));
            }
        if (ratios.empty()) {
            share = 1, median = 21;
            return;
        }
        std::sort(ratios.begin(), ratios.end());
        median = ratios[ratios.size() / 2];
        share = double(ratios.end() - std::lower_bound(ratios.begin(), ratios.end(), 4.5)) / double(ratios.size());
    }
};

std::vector<Screen> Screens() {
    return {
        {"menu", "Menu", {}},
        {"settings", "Menu", {"tap Canvas/MenuShell/SettingsButton"}},
        {"rate dialog", "Menu", {"tap Canvas/MenuShell/RateButton"}},
        {"quit dialog", "Menu", {"back"}},
        {"advert question", "Menu", {}, true},
        {"shelf", "Cover", {"tap Canvas/Store", "load Menu", "tap Canvas/Shelf/Open", "wait 2.5"}},
        {"dress-up, first hint", "Dressup", {}},
        {"dress-up, second hint", "Dressup", {"tap Canvas/TabView/Tabs/Tab2", "wait 2.5"}},
        {"dress-up, last hint",
         "Dressup",
         {"tap Canvas/TabView/Tabs/Tab2", "tap Canvas/ItemPanel/StripBox/Strip/Item2", "wait 5"}},
        {"photo shoot", "Photo", {}},
        {"cover editor", "Cover", {}},
    };
}

TEST_F(ReadableTest, EveryTextOnEveryScreenKeepsItsSizeClearsItsPillAndReachesAContrastOf45) {
    for (int size : {100, 125, 150}) {
        for (const Screen& s : Screens()) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(size) + " %");
            for (int i = 0; i < 5; ++i) CharacterInit::ResetChar(i);
            auto settings = Application::Settings();
            settings["ads_consent"] = s.ask ? "ask" : "personalised";
            Application::SetSettings(settings);
            ASSERT_TRUE(Accessibility::SetTextSize(size));
            Load(s.scene);
            Step(3);
            for (const std::string& step : s.open) {
                std::string verb = step.substr(0, step.find(' '));
                std::string arg = step.find(' ') == std::string::npos ? "" : step.substr(step.find(' ') + 1);
                if (verb == "tap") Tap(arg);
                else if (verb == "back")
                    Back();
                else if (verb == "load") {
                    Load(arg);
                    Step(2);
                } else if (verb == "wait")
                    Wait(std::stod(arg));
            }
            Wait(1);
            auto texts = Texts();
            ASSERT_FALSE(texts.empty());
            for (const Seen& t : texts) {
                SCOPED_TRACE(t.path + " \"" + t.text->GetText() + "\"");
                // Its own size on screen: the scene's size under the node's scale (a speech bubble drawn at
                // three quarters), as the renderer takes it.
                const int own =
                    int(std::lround(float(t.text->fontSize) * std::fabs(t.text->GetNode()->WorldScale().y)));
                const int chosen = int(std::lround(own * size / 100.0));
                // A label, title or caption keeps its size; a sentence or paragraph (40 characters or more)
                // wraps in its panel and may be made smaller to fit, never below its own size.
                if (t.text->GetText().size() < 40) {
                    EXPECT_EQ(t.drawn.pixelSize, chosen) << "made smaller to fit its box";
                } else {
                    EXPECT_GE(t.drawn.pixelSize, own);
                }
                // On a pill (its parent's picture under it): at least 16 pixels from its ends.
                Node* parent = t.text->GetNode()->Parent();
                auto* pill = parent ? parent->GetComponent<Image>() : nullptr;
                if (pill && pill->IsEnabled() && pill->HasSprite()) {
                    IRect p = CanvasRect(parent, &engine->GetResources());
                    const IRect& d = t.drawn.rect;
                    if (p.Contains(d.x + d.w / 2, d.y + d.h / 2)) {
                        EXPECT_GE(d.x, p.x + 16) << "touches its pill's left end";
                        EXPECT_LE(d.x + d.w, p.x + p.w - 16) << "touches its pill's right end";
                    }
                }
            }
            // What lies behind the texts: the same frame drawn with every text hidden.
            for (const Seen& t : texts) t.text->SetEnabled(false);
            Step();
            RgbImage behind;
            ASSERT_TRUE(engine->GetRenderer().Capture({0, 0, kCanvasWidth, kCanvasHeight}, behind));
            for (const Seen& t : texts) {
                t.text->SetEnabled(true);
                SCOPED_TRACE(t.path + " \"" + t.text->GetText() + "\"");
                double share = 0, median = 0;
                // An outlined text's letters lie on their rim: a rim that gives them 4.5:1 makes them readable on
                // any backdrop; a lighter rim leaves them to the backdrop as a plain text is.
                const Color& c = t.text->color;
                const Color& o = t.text->outline;
                if (t.text->outlineWidth > 0 && o.a >= 1.0f &&
                    Contrast(Luminance(c.r, c.g, c.b), Luminance(o.r, o.g, o.b)) >= 4.5)
                    continue;
                Measure(behind, t.drawn.rect, c, share, median);
                EXPECT_GE(share, 0.95) << "median contrast " << median << ":1";
            }
            Step();
        }
    }
}

}  // namespace
}  // namespace zel::game
