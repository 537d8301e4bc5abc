/*
 * Gives each test an engine over a temporary home and drives it frame by frame. SetUp fixes the
 * environment and makes the folders first, because StartEngine hands those paths to the engine.
 * StartEngine and StopEngine also clear the state that outlives an engine object, so Restart and
 * Relaunch can build a second one within a test. Taps and keys are queued and then taken through
 * one stepped frame.
 */
#include "GameTest.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Fake.h"
#include "engine/platform/Services.h"
#include "engine/storage/Storage.h"
#include "app/SampleDemo.h"
#include "game/GameRegistry.h"

namespace zel::test {

void GameTest::SetUp() {
    // A window test opens a real one on the display its environment names.
    if (video != EngineOptions::Video::Window) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // English whatever the machine's language, also for the game a test runs (RunGame); tests of the
    // system's language set these themselves.
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);
    // mkdtemp writes the generated name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/zeltest-XXXXXX";
    tmp = mkdtemp(pattern);
    dataDir = tmp + "/data";
    picturesDir = tmp + "/pictures";
    std::filesystem::create_directories(dataDir);
    std::filesystem::create_directories(picturesDir);
    setenv("HOME", tmp.c_str(), 1);
    StartEngine();
}

void GameTest::StartEngine() {
    Log::SetConsole(false);
    Log::StartCapture();
    Log::ClearCaptured();
    Time::Reset();
    Input::Reset();
    // A fixed seed makes the random draws repeat from one run to the next.
    Random::Seed(12345);
    Application::ResetQuit();
    storage::InjectWriteFault(storage::FailAt::None);
    auto& reg = ComponentRegistry::Global();
    game::RegisterAll(reg);
    app::RegisterSample(reg);
    reg.ResetAllStatics();
    GetServices().Clear();
    // English, whatever the machine's language: the fake platform tells the game no system language.
    Language::Reset();

    (void)Application::LoadSettings(std::string(ZEL_ASSET_ROOT) + "/config/settings.json");
    // Tests that are not about the advert consent have it answered in advance; those that are set "ask".
    auto settings = Application::Settings();
    settings["ads_consent"] = "personalised";
    Application::SetSettings(settings);
    EngineOptions opt;
    // The options are copied from the fixture's members here, so a test that changes one sees the
    // effect only after Restart or Relaunch.
    opt.video = video;
    opt.assetRoot = ZEL_ASSET_ROOT;
    opt.dataDir = dataDir;
    opt.picturesDir = picturesDir;
    opt.windowPath = windowPath;
    opt.windowWidth = windowWidth;
    opt.windowHeight = windowHeight;
    opt.openWindowAhead = openWindowAhead;
    engine = std::make_unique<Engine>(reg, opt);
    InstallFakePlatform();
    world().LoadBuildList();
}

void GameTest::StopEngine() {
    // The engine goes first, so that the services and statics cleared below are still in place
    // while its destructor runs.
    engine.reset();
    GetServices().Clear();
    ComponentRegistry::Global().ResetAllStatics();
    storage::InjectWriteFault(storage::FailAt::None);
    Log::StopCapture();
}

void GameTest::Restart() {
    StopEngine();
    // With an error code, remove_all reports a failure there instead of throwing.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::remove_all(picturesDir, ec);
    std::filesystem::create_directories(dataDir);
    std::filesystem::create_directories(picturesDir);
    StartEngine();
}

void GameTest::Relaunch() {
    StopEngine();
    StartEngine();
}

// Also runs when a derived SetUp skipped the test before calling this one: engine is then null and
// tmp empty, and both the reset and the removal do nothing.
void GameTest::TearDown() {
    StopEngine();
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec);
}

std::vector<nlohmann::json*> EveryValue(nlohmann::json& root) {
    std::vector<nlohmann::json*> out{&root};
    // The list grows while it is walked, so it is indexed: push_back may move the storage and
    // break iterators. {"a": [1, 2]} gives four entries: the object, the array, 1 and 2. The
    // pointers lead into root and hold only until its containers change.
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i]->is_structured())
            for (auto& child : *out[i]) out.push_back(&child);
    return out;
}

void GameTest::Load(const std::string& scene) { world().LoadSceneImmediate(scene); }

void GameTest::LoadText(const std::string& json) { world().LoadSceneFromText("Test", json); }

void GameTest::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine->Step(dt);
}

// Rounds up to whole frames: 0.1 s is 2.4 frames and becomes 3. The small subtraction keeps a
// product that lands a hair above a whole number from costing an extra frame.
void GameTest::Wait(double seconds) { Step(static_cast<int>(std::ceil(seconds * 24.0 - 1e-6))); }

void GameTest::Tap(const std::string& path) {
    Node* n = N(path);
    ASSERT_NE(n, nullptr);
    ASSERT_TRUE(n->ActiveInHierarchy()) << path << " is not active";
    IRect r = CanvasRect(n, &engine->GetResources());
    ASSERT_FALSE(r.Empty()) << path << " has no size on screen";
    TapAt(r.x + r.w / 2, r.y + r.h / 2);
}

void GameTest::TapAt(int x, int y) {
    Input::QueueTap(x, y);
    Step();
}

void GameTest::Back() {
    Input::QueueKey(Input::Key::Back);
    Step();
}

int GameTest::RunGame(const std::string& script, const std::string& adsConsent) {
    std::string file = tmp + "/run.zs";
    WriteText(file, script);
    std::string cmd = std::string("'") + ZEL_BINARY_DIR + "/zelvorin' --headless --seed 1 --data-dir '" + dataDir +
                      "' --pictures-dir '" + picturesDir + "' --ads-consent " + adsConsent + " --script '" + file +
                      "' > '" + tmp + "/out.txt' 2>&1";
    // This is a wait status, not the plain exit code: 0 still means success, but on Linux an exit
    // code of 1 comes back as 256.
    return std::system(cmd.c_str());
}

Node* GameTest::N(const std::string& path) {
    Node* n = world().FindAny(path);
    // A fatal assertion cannot be used in a function that returns a value, so the test goes on and
    // callers must check for null.
    EXPECT_NE(n, nullptr) << "no node at " << path;
    return n;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace zel::test
