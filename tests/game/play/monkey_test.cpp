// A restless player: thousands of taps in any order on whatever buttons are showing, stray taps on
// empty places, drags and Back presses, from the start screen on, with the fixed frame clock. Nothing may
// throw, end a task by an error, fail a scene load, or leave an archive that does not read back; and the
// canvas, redrawn piece by piece all along, must match a whole redraw at the end.
// Each walk is a case of its own, from a fresh launch, so the walks run side by side and a failing one is
// replayed alone from its seed; one more case checks that the walks together reach every screen.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <sstream>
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

class Wanderer : public GameTest {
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

// One walk of the restless player: its seed, its number of actions, and whether it starts over damaged
// files.
struct Walk {
    unsigned seed;
    int steps;
    bool damaged = false;
};

std::string WalkName(const Walk& w) { return "Seed" + std::to_string(w.seed) + (w.damaged ? "OnDamagedFiles" : ""); }

// Long runs: with undo on every screen the roll of three photos that opens the cover screen is taken back
// as often as it is made. Seeds 12, 27, 29 and 47 are shorter runs over the menu and the settings' option
// rows as they are now (the language row among them); 29 and 47 reach the cover screen from a fresh
// launch. Seeds 4 and 5 start over damaged files.
const std::vector<Walk> kWalks = {{1, 6000},  {2, 6000},  {3, 6000},       {12, 2000},     {27, 2000},
                                  {29, 2000}, {47, 2000}, {4, 1200, true}, {5, 1200, true}};

// What a walk's case leaves for the check of the screens: the walk, then one screen a line. It sits in the
// build folder, where the case that reads it finds it.
std::string RecordPath(const Walk& w) { return std::string(ZEL_BINARY_DIR) + "/monkey-out/" + WalkName(w) + ".txt"; }
std::string RecordHeader(const Walk& w) {
    return std::to_string(w.seed) + " " + std::to_string(w.steps) + " " + (w.damaged ? "damaged" : "intact");
}

class Monkey : public Wanderer, public ::testing::WithParamInterface<Walk> {};

TEST_P(Monkey, TapsInAnyOrderNeverBreakTheGame) {
    const Walk& w = GetParam();
    std::error_code ec;
    std::filesystem::remove(RecordPath(w), ec);
    std::set<std::string> visited;
    Wander(w.seed, w.steps, visited, w.damaged);
    // Only a walk that ran clean counts towards the screens reached.
    if (HasFailure()) return;
    std::string record = RecordHeader(w) + "\n";
    for (auto& v : visited) record += v + "\n";
    std::filesystem::create_directories(std::filesystem::path(RecordPath(w)).parent_path());
    WriteText(RecordPath(w), record);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::ValuesIn(kWalks),
                         [](const auto& row) { return WalkName(row.param); });

class MonkeyScreens : public Wanderer {
protected:
    // The screens a walk reached, as its case recorded them since this program was built (a walk replays
    // exactly from its seed, so its record is as good as a run of it here); a walk with no such record is
    // run here, from a fresh launch as its case does. A record is read once.
    std::set<std::string> ScreensOf(const Walk& w) {
        std::set<std::string> visited;
        const std::filesystem::path record = RecordPath(w);
        std::error_code ec;
        const auto written = std::filesystem::last_write_time(record, ec);
        const auto built = std::filesystem::last_write_time("/proc/self/exe", ec);
        std::istringstream lines(ReadText(record.string()));
        std::string header;
        if (!ec && written > built && std::getline(lines, header) && header == RecordHeader(w)) {
            for (std::string screen; std::getline(lines, screen);) visited.insert(screen);
            std::filesystem::remove(record, ec);
            return visited;
        }
        Restart();
        Wander(w.seed, w.steps, visited, w.damaged);
        return visited;
    }
};

TEST_F(MonkeyScreens, TheWalksTogetherReachEveryScreen) {
    std::set<std::string> visited;
    for (const Walk& w : kWalks) {
        SCOPED_TRACE(WalkName(w));
        visited.merge(ScreensOf(w));
        ASSERT_FALSE(HasFatalFailure());
    }
    // The wandering reached every screen, not only the menu.
    std::string seen;
    for (auto& v : visited) seen += v + " ";
    EXPECT_EQ(visited.size(), 5u) << seen;
}

// The canvas redrawn piece by piece along a walk matches a whole redraw at its end.
class DrawnMonkey : public Wanderer, public ::testing::WithParamInterface<unsigned> {
protected:
    DrawnMonkey() { video = EngineOptions::Video::Headless; }
};

TEST_P(DrawnMonkey, PieceByPieceRedrawsAddUpToTheWholePicture) {
    const unsigned seed = GetParam();
    std::set<std::string> visited;
    Renderer& renderer = engine->GetRenderer();
    const IRect all{0, 0, kCanvasWidth, kCanvasHeight};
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

INSTANTIATE_TEST_SUITE_P(Seeds, DrawnMonkey, ::testing::Values(7u, 8u),
                         [](const auto& row) { return "Seed" + std::to_string(row.param); });

}  // namespace
}  // namespace zel::test
