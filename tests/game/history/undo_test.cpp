// Undo and redo on every screen, driven as a player would: taps on the real scenes, the Undo and Redo
// buttons and the keyboard shortcuts. What is compared is what the screen shows and holds: the wardrobe
// records, the archive file's text, and every node's active flag with, where it is shown, its image
// (switched on, and then its sprite), its button (interactable, switched on), position and scale. An
// undo shows the screen as it was at the press it takes back (the tab and page included), so each
// sequence below starts and ends with a change.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backends/fake/FakeServices.h"
#include "engine/scene/Dump.h"
#include "engine/storage/Storage.h"
#include "game/dressup/DressupTest.h"
#include "game/history/UndoHistory.h"
#include "game/magazine/LoadReviste.h"
#include "game/wardrobe/SerilizeElements.h"

namespace zel::test {
namespace {

using nlohmann::json;

const std::string kThreeCovers = R"({"Poze":[{"Vec":[1,2,0,3,0,0,0,0,0,4,0,0,2,1,3,0,1,2,3,4,0]},)"
                                 R"({"Vec":[2,5,1,0,2,6,0,0,1,0,3,0,4,4,0,2,5,0,7,0,1]},)"
                                 R"({"Vec":[1,0,0,0,0,0,7,0,0,0,0,9,0,0,0,0,0,0,0,0,2]}]})";

class History : public DressupTest {
protected:
    std::string Archive() const { return dataDir + "/Saves.json"; }
    game::UndoHistory* H() { return C<game::UndoHistory>("Canvas/History"); }

    // Nodes left out of the comparison: the history's own buttons (they say what can be taken back), the
    // dress-up Next button (once revealed it is never hidden again), the camera flash, an effect that
    // fades out by itself, and the blink layer.
    static bool LeftOut(const std::string& path, const std::string& scene) {
        auto endsWith = [&](const char* tail) {
            const std::string t = tail;
            return path.size() >= t.size() && path.compare(path.size() - t.size(), t.size(), t) == 0;
        };
        if (endsWith("/Undo") || endsWith("/Redo") || endsWith("/History")) return true;
        // The blinking face runs on its own clock.
        if (endsWith("/Blink")) return true;
        if (path.rfind("Canvas/CameraFlash", 0) == 0) return true;
        return scene == "Dressup" && path.rfind("Canvas/Next", 0) == 0;
    }

    static json Rounded(const json& v) {
        json out = json::array();
        for (auto& x : v) out.push_back(std::round(x.get<double>() * 100.0) / 100.0);
        return out;
    }

    json View() {
        json d = DumpWorld(world());
        json v;
        v["wardrobe"] = d["wardrobe"];
        v["archive"] = std::filesystem::exists(Archive()) ? json(ReadText(Archive())) : json(nullptr);
        const std::string scene = d["scene"];
        for (auto& n : d["nodes"]) {
            const std::string path = n["path"];
            if (LeftOut(path, scene)) continue;
            json o;
            o["active"] = n["active"];
            if (n["activeInHierarchy"].get<bool>()) {
                o["position"] = Rounded(n["position"]);
                o["scale"] = Rounded(n["scale"]);
                for (auto& c : n["components"]) {
                    if (c["type"] == "Image") {
                        o["image"] = c["enabled"];
                        if (c["enabled"].get<bool>()) o["sprite"] = c["sprite"];
                    } else if (c["type"] == "Button") {
                        o["interactable"] = c["interactable"];
                        o["button"] = c["enabled"];
                    }
                }
            }
            v["nodes"][path] = o;
        }
        return v;
    }

    // The first place where two views differ, for a readable failure.
    static std::string FirstDifference(const json& a, const json& b) {
        json patch = json::diff(a, b);
        return patch.empty() ? "" : patch[0].dump();
    }

    // A tap that must reach the node (or something on it), then time for cooldowns and sparkles.
    void Press(const std::string& path) {
        Node* n = N(path);
        ASSERT_NE(n, nullptr);
        IRect r = CanvasRect(n, &engine->GetResources());
        Node* hit = HitTest(world(), engine->GetResources(), r.x + r.w / 2, r.y + r.h / 2);
        bool reached = false;
        for (Node* p = hit; p; p = p->Parent()) reached |= p == n;
        ASSERT_TRUE(reached) << "a tap on " << path << " reaches " << (hit ? hit->Path() : "nothing");
        Tap(path);
        Wait(1.6);
    }
    // "TabK" and "ItemK" on the dress-up screen, else a node path under the canvas.
    void Do(const std::string& action) {
        SCOPED_TRACE(action);
        if (action.rfind("Tab", 0) == 0 && action.find('/') == std::string::npos) TapTab(std::stoi(action.substr(3)));
        else if (action.rfind("Item", 0) == 0)
            TapItem(std::stoi(action.substr(4)));
        else
            Press("Canvas/" + action);
        Wait(1.6);
    }
    void Key(Input::Key k) {
        Input::QueueKey(k);
        Step();
        Wait(1.0);
    }
};

struct Case {
    // The case's name in the test list.
    const char* name;
    const char* screen;
    std::vector<std::string> actions;
    // Whether the on-screen Undo and Redo take turns with the keys (on the menu the open shelf covers them).
    bool buttons = true;
};

class UndoTable : public History, public ::testing::WithParamInterface<Case> {
protected:
    // Each screen's starting point: a girl with something on, photos, stored covers.
    void Prepare(const std::string& screen) {
        SetCells({{1, 3}, {3, 5}, {9, 2}, {12, 2}});
        int* p1 = Row(0, 1);
        const int slot1[16] = {1, 2, 0, 3, 0, 0, 0, 0, 0, 4, 0, 0, 2, 1, 3, 0};
        const int slot2[16] = {2, 5, 1, 0, 2, 6, 0, 0, 1, 0, 3, 0, 4, 4, 0, 2};
        const int slot3[16] = {1, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 9, 0, 0, 0, 0};
        std::copy(slot1, slot1 + 16, p1);
        std::copy(slot2, slot2 + 16, Row(0, 2));
        std::copy(slot3, slot3 + 16, Row(0, 3));
        game::CharacterInit::Of(0).IDR[20] = 3;
        SetCells({{2, 4}, {4, 1}, {6, 2}}, 1);
        WriteText(Archive(), kThreeCovers);
        Load(screen);
        // The hints run out and the first animations end before the start is taken.
        Wait(9.0);
    }
};

TEST_P(UndoTable, UndoToTheStartAndRedoToTheEnd) {
    const Case& c = GetParam();
    Prepare(c.screen);
    const json start = View();
    for (auto& a : c.actions) Do(a);
    const json end = View();
    ASSERT_NE(start, end);
    const size_t steps = H()->UndoCount();
    ASSERT_GT(steps, 0u);
    for (size_t i = 0; i < steps; ++i) {
        if (c.buttons && i % 2 == 0) Press("Canvas/Undo");
        else
            Key(Input::Key::Undo);
    }
    EXPECT_FALSE(H()->CanUndo());
    EXPECT_FALSE(N("Canvas/Undo")->GetComponent<Button>()->interactable) << "greyed with nothing to take back";
    const json undone = View();
    EXPECT_TRUE(undone == start) << FirstDifference(start, undone);
    EXPECT_EQ(H()->RedoCount(), steps);
    for (size_t i = 0; i < steps; ++i) {
        if (c.buttons && i % 3 == 0) Press("Canvas/Redo");
        else
            Key(Input::Key::Redo);
    }
    EXPECT_FALSE(H()->CanRedo());
    const json redone = View();
    EXPECT_TRUE(redone == end) << FirstDifference(end, redone);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, UndoTable,
    ::testing::Values(
        // Dress-up: items on and off across tabs and pages, the reset, surprises.
        Case{"DressupItemsTabsAndReset",
             "Dressup",
             {"Item2", "Tab3", "Item7", "Tab4", "Item2", "Tab5", "Item11", "Reset", "Tab2", "Item4"}},
        Case{"DressupSurprisesAndTabs",
             "Dressup",
             {"Item3", "Item3", "Surprise", "Tab9", "Item12", "Tab11", "Item2", "Tab2", "Item5", "Reset"}},
        Case{"DressupPages",
             "Dressup",
             {"Surprise", "Tab3", "Item3", "PageNext", "Tab4", "Item11", "PageNext", "Item8"}},
        // Photo: decor, mirror, photos taken and deleted.
        Case{"PhotoDecorMirrorAndPhotos",
             "Photo",
             {"BPereti", "BLumini", "Mirror", "TakePhoto", "BConfetti", "TakePhoto", "Delete1", "TakePhoto"}},
        Case{"PhotoTakenAndDeleted",
             "Photo",
             {"TakePhoto", "TakePhoto", "TakePhoto", "Delete2", "Mirror", "TakePhoto", "Delete3"}},
        // Cover: photos placed, overlays cycled, covers stored (the archive grows).
        Case{"CoverOverlaysAndStores",
             "Cover",
             {"Photo1", "BCoperta", "BTitlu", "BTitlu", "Photo2", "BFiltre", "Store", "BSubtitlu", "Store"}},
        // Menu: the per-girl reset (also of another girl) and shelf deletes down to the last cover.
        Case{"MenuResetsAndShelfDeletes",
             "Menu",
             {"Reset", "Next", "Reset", "Shelf/Open", "Shelf/Panel/Delete", "Shelf/Panel/Next", "Shelf/Panel/Delete",
              "Shelf/Panel/Delete"},
             false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(History, AChangeAfterAnUndoDropsTheRedoSteps) {
    Load("Dressup");
    Step();
    Do("Tab3");
    Do("Item1");
    Do("Item2");
    Key(Input::Key::Undo);
    ASSERT_TRUE(H()->CanRedo());
    EXPECT_TRUE(N("Canvas/Redo")->GetComponent<Button>()->interactable);
    Do("Item5");
    EXPECT_FALSE(H()->CanRedo());
    EXPECT_FALSE(N("Canvas/Redo")->GetComponent<Button>()->interactable) << "greyed with nothing to put back";
    const json now = View();
    Key(Input::Key::Redo);
    EXPECT_TRUE(View() == now) << "a redo with nothing to put back changes nothing";
    EXPECT_EQ(Row()[3], 5);
    Key(Input::Key::Undo);
    EXPECT_EQ(Row()[3], 1) << "the undo goes back past the new step to the kept one";
}

TEST_F(History, TheHistoryKeepsTheNewestHundredSteps) {
    Load("Dressup");
    Wait(9.0);
    Do("Tab1");
    json afterFive;
    // Each tap on the first hairstyle puts it on or takes it off: 105 steps.
    for (int i = 1; i <= 105; ++i) {
        TapItem(1);
        if (i == 5) {
            Wait(1.0);
            afterFive = View();
        }
    }
    Wait(1.0);
    EXPECT_EQ(H()->UndoCount(), 100u);
    for (int i = 0; i < 100; ++i) Key(Input::Key::Undo);
    EXPECT_FALSE(H()->CanUndo());
    const json now = View();
    EXPECT_TRUE(now == afterFive) << "the oldest five steps were forgotten: " << FirstDifference(afterFive, now);
}

TEST_F(History, WhatChangesNothingIsNoStepAndUndoNeverHidesNext) {
    Load("Dressup");
    Step();
    // Tab choices, paging and a reset of a girl who wears nothing change no record.
    for (const char* a : {"Tab2", "Tab3", "PageNext", "PagePrev", "Tab4"}) Do(a);
    EXPECT_EQ(H()->UndoCount(), 0u);
    EXPECT_FALSE(N("Canvas/Undo")->GetComponent<Button>()->interactable);
    // Three category choices revealed Next; a surprise and its undo leave it shown and the count alone.
    ASSERT_TRUE(N("Canvas/Next")->ActiveSelf());
    const int nr = game::SelectMenuScript::Nr;
    Do("Surprise");
    EXPECT_EQ(H()->UndoCount(), 1u) << "a surprise is one step";
    Key(Input::Key::Undo);
    Key(Input::Key::Redo);
    Key(Input::Key::Undo);
    EXPECT_TRUE(N("Canvas/Next")->ActiveSelf());
    EXPECT_EQ(game::SelectMenuScript::Nr, nr);
}

TEST_F(History, TheScreenForgetsItsHistoryWhenLeft) {
    Load("Dressup");
    Step();
    Do("Surprise");
    const std::vector<int> look(Row(), Row() + 16);
    ASSERT_TRUE(H()->CanUndo());
    Press("Canvas/Next");
    Wait(3.0);
    ASSERT_EQ(world().SceneName(), "Photo");
    EXPECT_FALSE(H()->CanUndo());
    Key(Input::Key::Undo);
    EXPECT_EQ(std::vector<int>(Row(), Row() + 16), look) << "the dress-up step is not taken back on the photo screen";
}

TEST_F(History, ShelfDeleteShowsUndoForAFewSecondsAndPutsTheCoverBackByteForByte) {
    WriteText(Archive(), kThreeCovers);
    Load("Menu");
    Step();
    Do("Shelf/Open");
    Do("Shelf/Panel/Next");  // the oldest cover, then delete it: the shelf shows the new oldest one
    Press("Canvas/Shelf/Panel/Delete");
    EXPECT_NE(ReadText(Archive()), kThreeCovers);
    EXPECT_TRUE(N("Canvas/Shelf/Panel/Undo")->ActiveSelf()) << "shown while the panel stays open";
    EXPECT_FALSE(N("Canvas/Shelf/Undo")->ActiveSelf());
    Press("Canvas/Shelf/Panel/Undo");
    EXPECT_EQ(ReadText(Archive()), kThreeCovers);
    EXPECT_EQ(game::LoadReviste::NrCurent, 0) << "the cover put back is the one shown";
    EXPECT_FALSE(N("Canvas/Shelf/Panel/Undo")->ActiveSelf());

    // Down to the last cover: its delete closes the panel and removes the file; the menu's Undo brings
    // both back.
    Press("Canvas/Shelf/Panel/Delete");
    Press("Canvas/Shelf/Panel/Delete");
    Press("Canvas/Shelf/Panel/Delete");
    EXPECT_FALSE(std::filesystem::exists(Archive()));
    EXPECT_FALSE(N("Canvas/Shelf/Panel")->ActiveSelf());
    EXPECT_TRUE(N("Canvas/Shelf/Undo")->ActiveSelf()) << "shown on the menu once the panel closed";
    EXPECT_FALSE(N("Canvas/Shelf/Open")->GetComponent<Button>()->interactable);
    Press("Canvas/Shelf/Undo");
    EXPECT_TRUE(N("Canvas/Shelf/Panel")->ActiveSelf());
    EXPECT_TRUE(N("Canvas/Shelf/Open")->GetComponent<Button>()->interactable);
    auto archive = game::SerilizeElements::LoadData();
    ASSERT_TRUE(archive.has_value());
    EXPECT_EQ(archive->Poze.size(), 1u);

    // Left alone, the Undo goes after a few seconds; the step stays for the keys.
    Press("Canvas/Shelf/Panel/Delete");
    ASSERT_TRUE(N("Canvas/Shelf/Undo")->ActiveSelf());
    Wait(6.0);
    EXPECT_FALSE(N("Canvas/Shelf/Undo")->ActiveSelf());
    Key(Input::Key::Undo);
    EXPECT_TRUE(std::filesystem::exists(Archive()));
}

TEST_F(History, AnArchiveThatCannotBeWrittenBackKeepsTheStep) {
    WriteText(Archive(), kThreeCovers);
    Load("Menu");
    Step();
    Do("Shelf/Open");
    Press("Canvas/Shelf/Panel/Delete");
    const std::string afterDelete = ReadText(Archive());
    const json view = View();
    Log::ClearCaptured();
    storage::InjectWriteFault(storage::FailAt::Rename);
    Key(Input::Key::Undo);
    storage::InjectWriteFault(storage::FailAt::None);
    EXPECT_EQ(ReadText(Archive()), afterDelete);
    const json after = View();
    EXPECT_TRUE(after == view) << "nothing else is put back either: " << FirstDifference(view, after);
    EXPECT_TRUE(H()->CanUndo());
    EXPECT_TRUE(Log::CapturedContains("could not be put back"));
    Key(Input::Key::Undo);
    EXPECT_EQ(ReadText(Archive()), kThreeCovers) << "the step is taken back once the write works";
}

TEST_F(History, AnUndoThatWouldOverfillTheShelfIsRefusedAndSaysTheShelfIsFull) {
    WriteText(Archive(), kThreeCovers);
    Load("Menu");
    Step();
    Do("Shelf/Open");
    Press("Canvas/Shelf/Panel/Delete");
    // Another copy of the game fills the shelf meanwhile: putting the cover back would drop none of its.
    std::string full = "{\"Poze\":[";
    for (size_t i = 0; i < game::SerilizeElements::kMaxCovers; ++i) {
        if (i) full += ',';
        full += "{\"Vec\":[" + std::to_string(i + 1) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}";
    }
    full += "]}";
    WriteText(Archive(), full);
    FakeGalleryInstalled()->toasts.clear();
    Key(Input::Key::Undo);
    EXPECT_EQ(ReadText(Archive()), full) << "nothing is written";
    EXPECT_TRUE(H()->CanUndo()) << "the step stays";
    ASSERT_FALSE(FakeGalleryInstalled()->toasts.empty());
    EXPECT_EQ(FakeGalleryInstalled()->toasts.back(), H()->FullMessage);
    // A write that fails for another reason says the other message.
    WriteText(Archive(), kThreeCovers);
    FakeGalleryInstalled()->toasts.clear();
    storage::InjectWriteFault(storage::FailAt::Rename);
    Key(Input::Key::Undo);
    storage::InjectWriteFault(storage::FailAt::None);
    ASSERT_FALSE(FakeGalleryInstalled()->toasts.empty());
    EXPECT_EQ(FakeGalleryInstalled()->toasts.back(), H()->FailedMessage);
}

}  // namespace
}  // namespace zel::test
