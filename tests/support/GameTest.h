#pragma once
// Test fixture: a fresh engine (no window, recorded sound, fake platform services) over the real asset
// root, a temporary home for data and pictures, and every class-wide state back to its first-use values.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/scene/TypeBuilder.h"

namespace zel::test {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a scene file of the game by name ("Dressup"), or a scene given as JSON text.
    void Load(const std::string& scene);
    void LoadText(const std::string& json);
    // Steps frames with the fixed 1/24 s clock (or another dt).
    void Step(int frames = 1, float dt = 1.0f / 24.0f);
    // Seconds of game time in whole frames.
    void Wait(double seconds);
    // A finger tap at the centre of the node, through real hit-testing, then one frame.
    void Tap(const std::string& path);
    void TapAt(int x, int y);
    void Back();
    // A fresh engine with the fixture's options as they are now, over emptied data and pictures folders.
    void Restart();
    // The game quit and started again over the same folders: what it stored is read back.
    void Relaunch();
    // Runs the real game binary headless on a script over this test's data folder (the advert question
    // answered in advance unless told "ask"); its output goes to tmp/out.txt. Returns the shell's status.
    int RunGame(const std::string& script, const std::string& adsConsent = "personalised");
    // The node at the path, active or not (fails the test when there is none).
    Node* N(const std::string& path);
    template <class T>
    T* C(const std::string& path) {
        Node* n = N(path);
        T* c = n ? n->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << "no " << T::kTypeName << " on " << path;
        return c;
    }
    World& world() { return engine->GetWorld(); }
    NullAudio& audio() { return *engine->GetNullAudio(); }

    std::string tmp;      // removed after the test
    std::string dataDir;  // tmp/data
    std::string picturesDir;
    std::unique_ptr<Engine> engine;
    EngineOptions::Video video = EngineOptions::Video::Null;
    WindowPath windowPath = WindowPath::Auto;  // these three with Video::Window
    int windowWidth = 540, windowHeight = 960;
    bool openWindowAhead = false;  // the window made on a thread of its own while the scene loads

private:
    void StartEngine();
    void StopEngine();
};

// Every value in a JSON document, the document itself first (for damaging files at random).
std::vector<nlohmann::json*> EveryValue(nlohmann::json& root);

// Reads a whole file (empty when missing).
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

}  // namespace zel::test
