// A restless player: thousands of taps in any order on whatever buttons are showing, stray taps on
// empty places, drags and Back presses, from the start screen on, with the fixed frame clock. Nothing may
// throw, end a task by an error, fail a scene load, or leave an archive that does not read back; and the
// canvas, redrawn piece by piece all along, must match a whole redraw at the end.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <map>
#include <random>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/wardrobe/CharacterInit.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

class Monkey : public GameTest {
protected:
    // Centres of the buttons a finger could press now, grouped by what their first handler calls: a
    // player picks a row of items about as often as a lone navigation button, not twelve times as often.
    std::vector<std::vector<std::pair<int, int>>> PressableButtons() {
        std::map<std::string, std::vector<std::pair<int, int>>> groups;
        std::function<void(Node*)> walk = [&](Node* n) {
            if (!n->ActiveSelf()) return;
            if (auto* b = n->GetComponent<Button>(); b && b->IsEnabled() && b->interactable) {
                IRect r = CanvasRect(n, &engine->GetResources());
                std::string kind =
                    b->onClick.empty() ? n->Path() : b->onClick[0].component + "." + b->onClick[0].operation;
                // Undo and redo are one control to the player, as the items of a strip are.
                if (!b->onClick.empty() && b->onClick[0].component == "UndoHistory") kind = "UndoHistory";
                if (!r.Empty()) groups[kind].emplace_back(r.x + r.w / 2, r.y + r.h / 2);
            }
            for (auto& c : n->Children()) walk(c.get());
        };
        for (Node* root : world().Roots()) walk(root);
        std::vector<std::vector<std::pair<int, int>>> out;
        for (auto& [kind, centres] : groups) out.push_back(std::move(centres));
        return out;
    }

    // Files a run may find on the phone: a torn archive, an archive with a record of another length, and a
    // settings file that is not JSON. The archive is either left exactly as found or replaced whole.
    std::string damagedArchive;
    void DamageFiles(unsigned seed) {
        damagedArchive = seed % 2
                             ? R"({"Poze":[{"Vec":[1,2,3]},{"Vec":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9,9,9,9,7,5]}]})"
                             : R"({"Poze":[{"Vec":[1,2)";
        WriteText(dataDir + "/Saves.json", damagedArchive);
        WriteText(dataDir + "/prefs.json", "{\"MusicVolume\": 0.5, ");
        Prefs::Open(dataDir + "/prefs.json");
    }

    void CheckArchiveReadsBack() {
        std::string text = ReadText(dataDir + "/Saves.json");
        if (text.empty() || text == damagedArchive) return;
        auto j = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << text;
        ASSERT_TRUE(j.contains("Poze") && j["Poze"].is_array()) << text;
        EXPECT_LE(j["Poze"].size(), 11u) << text;
        for (auto& e : j["Poze"]) EXPECT_EQ(e.at("Vec").size(), 21u) << text;
    }

    // One run of `steps` random actions from the start screen; the screens it reached go into `visited`.
    void Wander(unsigned seed, int steps, std::set<std::string>& visited, bool damaged = false) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        if (damaged) DamageFiles(seed);
        Load("Start");
        for (int step = 0; step < steps; ++step) {
            unsigned roll = unsigned(rng() % 100);
            if (roll < 2) {
                Back();
            } else if (roll < 10) {
                // A finger held and dragged across a few frames (a slider, a scrollbar, a button it slides
                // off), while the screen may change under it.
                int x = int(rng() % kCanvasWidth), y = int(rng() % kCanvasHeight);
                if (auto groups = PressableButtons(); !groups.empty() && rng() % 2) {
                    const auto& group = groups[rng() % groups.size()];
                    std::tie(x, y) = group[rng() % group.size()];
                }
                Input::QueuePointer(Input::Event::Kind::Down, x, y);
                Step();
                for (int k = int(rng() % 6); k > 0; --k) {
                    x = std::clamp(x + int(rng() % 301) - 150, 0, kCanvasWidth - 1);
                    Input::QueuePointer(Input::Event::Kind::Move, x, y);
                    Step(1 + int(rng() % 12));
                }
                Input::QueuePointer(Input::Event::Kind::Up, x, y);
            } else if (roll < 12) {
                // Stray pointer events: a lift or a move with no finger down, a second finger down.
                auto kind =
                    std::array{Input::Event::Kind::Up, Input::Event::Kind::Move, Input::Event::Kind::Down}[rng() % 3];
                Input::QueuePointer(kind, int(rng() % kCanvasWidth), int(rng() % kCanvasHeight));
            } else if (roll < 20) {
                TapAt(int(rng() % kCanvasWidth), int(rng() % kCanvasHeight));
            } else if (auto groups = PressableButtons(); !groups.empty()) {
                const auto& group = groups[rng() % groups.size()];
                auto [x, y] = group[rng() % group.size()];
                TapAt(x, y);
            }
            Step(int(rng() % 8));
            if (Application::QuitRequested()) {
                // The player starts the game again.
                Application::ResetQuit();
                Load("Start");
            }
            visited.insert(world().SceneName());
            ASSERT_GE(game::CharacterInit::CC, 0);
            ASSERT_LE(game::CharacterInit::CC, 4);
            if (step % 50 == 0) CheckArchiveReadsBack();
            for (const auto& line : Log::Captured()) {
                ASSERT_EQ(line.find("task ended by"), std::string::npos) << "step " << step << ": " << line;
                ASSERT_EQ(line.find("scene load failed"), std::string::npos) << "step " << step << ": " << line;
            }
            Log::ClearCaptured();
        }
        CheckArchiveReadsBack();
    }
};

TEST_F(Monkey, TapsInAnyOrderNeverBreakTheGame) {
    std::set<std::string> visited;
    // Long runs: with undo on every screen the roll of three photos that opens the cover screen is
    // taken back as often as it is made. Seeds 12, 27, 29 and 47 are shorter runs that get there with the
    // menu and the settings' option rows as they are now (the language row among them).
    for (unsigned seed : {1u, 2u, 3u}) Wander(seed, 6000, visited);
    for (unsigned seed : {12u, 27u, 29u, 47u}) Wander(seed, 2000, visited);
    // And again over damaged files.
    for (unsigned seed : {4u, 5u}) Wander(seed, 1200, visited, true);
    // The wandering reached every screen, not only the menu.
    std::string seen;
    for (auto& v : visited) seen += v + " ";
    EXPECT_EQ(visited.size(), 5u) << seen;
}

class DrawnMonkey : public Monkey {
protected:
    DrawnMonkey() { video = EngineOptions::Video::Headless; }
};

TEST_F(DrawnMonkey, PieceByPieceRedrawsAddUpToTheWholePicture) {
    std::set<std::string> visited;
    Renderer& renderer = engine->GetRenderer();
    const IRect all{0, 0, kCanvasWidth, kCanvasHeight};
    for (unsigned seed : {7u, 8u}) {
        Wander(seed, 600, visited);
        RgbImage pieces, whole;
        ASSERT_TRUE(renderer.Capture(all, pieces));
        renderer.Invalidate();
        renderer.Draw(world(), engine->LastGui());
        ASSERT_TRUE(renderer.Capture(all, whole));
        ASSERT_EQ(pieces.pixels.size(), whole.pixels.size());
        size_t differing = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i) differing += pieces.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differing, 0u) << "on " << world().SceneName() << " after seed " << seed;
    }
}

}  // namespace
}  // namespace zel::test
