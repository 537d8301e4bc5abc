// An element, a renderer and a platform piece made without an engine: each reaches what it needs through an
// EngineContext handed to it, and acts as with no engine running when it has none.
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Services.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/EngineContext.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "render_support.h"

namespace zel::test {
namespace {

// Gives each test a world that starts with no context and an EngineContext ready to be handed to
// it. The resources come from the render fixture and the sound from a NullAudio whose events can
// be read back, so a test can compare the same world with and without a context by calling
// SetContext.
class ContextTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        std::filesystem::create_directories(root + "/Sounds");
        // The file only has to exist: the tests look at which path reaches the audio, not at what
        // the file holds.
        std::ofstream(root + "/Sounds/theme.wav") << "RIFF";
        context.resources = res.get();
        context.audio = &audio;
    }
    void TearDown() override {
        // The context is a member of this fixture and holds plain pointers, so the world lets go
        // of it before the base class takes its own things down.
        world->SetContext(nullptr);
        RenderTest::TearDown();
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        for (auto& e : audio.Events()) out.push_back(e.what);
        return out;
    }

    // Declared before the context that points to it, so it is destroyed after the context.
    NullAudio audio;
    EngineContext context;
};

TEST_F(ContextTest, AnAudioSourcePlaysThroughItsWorldsContextAndKeepsStillWithoutOne) {
    struct Case {
        const char* name;
        bool withContext;
        std::vector<std::string> heard;
        bool playingAfterPlay;
    };
    const Case cases[] = {
        {"a world with a context",
         true,
         {"music-stop", "music-play", "music-volume", "music-pause", "music-resume", "music-stop"},
         true},
        {"a world without one", false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        audio.ClearEvents();
        world->SetContext(c.withContext ? &context : nullptr);
        // Both cases share one world, so the node's name tells them apart: "Music-on" and
        // "Music-off".
        Node* n = world->CreateRoot(std::string("Music-") + (c.withContext ? "on" : "off"));
        auto* a = n->AddComponent<AudioSource>();
        a->music = true;
        a->SetClip("Sounds/theme");
        EXPECT_TRUE(a->HasClip());
        a->Play();
        // The call is counted even where nothing can sound: the count is 1 in both cases, while
        // IsPlaying follows the context.
        EXPECT_EQ(a->PlayCount(), 1);
        EXPECT_EQ(a->IsPlaying(), c.playingAfterPlay);
        a->SetVolume(0.25f);
        a->Pause();
        EXPECT_EQ(a->IsPaused(), c.withContext) << "only a playing stream can be held";
        a->UnPause();
        a->Stop();
        EXPECT_FALSE(a->IsPlaying());
        // The five calls from Play to Stop leave six events, because a stop comes ahead of the
        // play.
        EXPECT_EQ(Heard(), c.heard);
        if (c.withContext) {
            EXPECT_EQ(audio.MusicFile(), root + "/Sounds/theme.wav");
        }

        // A clip naming no sound: dropped where the resources can be asked, kept as given where not.
        a->SetClip("Sounds/nothing-here");
        EXPECT_EQ(a->HasClip(), !c.withContext);
    }
}

// The sprite names are set once and asked about twice. The answer for the missing one turns from
// true to false when the context arrives, so HasSprite looks at the context when it is called.
TEST_F(ContextTest, AnImageAsksItsWorldsResourcesWhetherItsSpriteIsThere) {
    Node* missing = AddImage("Missing", "no/such/picture", 0, 0, 10, 10);
    WritePicture(root, "dot", 4, 4, [](int, int) { return Solid(9, 9, 9); });
    Node* present = AddImage("Present", "dot", 20, 0, 10, 10);
    EXPECT_TRUE(missing->GetComponent<Image>()->HasSprite()) << "no engine: a named sprite counts as there";
    world->SetContext(&context);
    EXPECT_FALSE(missing->GetComponent<Image>()->HasSprite());
    EXPECT_TRUE(present->GetComponent<Image>()->HasSprite());
    // A node outside any world has no context either.
    Node detached("Alone");
    EXPECT_EQ(ContextOf(&detached), nullptr);
    EXPECT_EQ(ContextOf(nullptr), nullptr);
}

TEST_F(ContextTest, TheDisplayListDrawsTheContextsHeldButtonPressed) {
    WritePicture(root, "red", 20, 20, [](int, int) { return Solid(250, 0, 0); });
    Node* n = AddImage("Hold", "red", 100, 100, 200, 100);
    const Button* held = n->AddComponent<Button>();
    Draw();
    const int up = At(200, 150).r;
    ASSERT_NEAR(up, 250, 2);
    // A context whose finger holds nothing, then one holding the button, then none at all.
    const Button* holding = nullptr;
    // The lambda holds `holding` by reference: changing the variable changes the next Draw without
    // setting the context again. The world drops the context before the test ends, while the
    // variable still lives.
    context.heldButton = [&] { return holding; };
    world->SetContext(&context);
    Draw();
    EXPECT_EQ(At(200, 150).r, up);
    holding = held;
    Draw();
    EXPECT_NEAR(At(200, 150).r, up * 0.8, 2) << "held down: darker";
    world->SetContext(nullptr);
    Draw();
    EXPECT_EQ(At(200, 150).r, up);
}

TEST_F(ContextTest, TheDesktopPlatformInstalledWithAHeadlessContextOnlyLogsAddresses) {
    // The services and the URL opener are reached globally, so they are emptied before the
    // installation and again at the end to keep tests apart.
    GetServices().Clear();
    context.window = false;
    InstallDesktopPlatform(context);
    EXPECT_NE(GetServices().ads, nullptr);
    EXPECT_NE(GetServices().gallery, nullptr);
    // Emptied after the installation, so the line found below comes from OpenURL.
    Log::ClearCaptured();
    Application::OpenURL("https://zelvorin.example/privacy");
    EXPECT_TRUE(Log::CapturedContains("headless: would open https://zelvorin.example/privacy"));
    GetServices().Clear();
    Application::SetUrlOpener(nullptr);
}

TEST_F(ContextTest, ALinkThatNoBrowserCanOpenSaysSoInAToast) {
    struct Case {
        const char* name;
        std::string opener;
    };
    const std::string failed = "This link could not be opened: no web browser was found";
    // An opener that starts and fails (xdg-open with no browser), one that is not there at all, one that works.
    for (const Case& c : {Case{"opener fails", "false"}, Case{"no opener", "/no/such/opener"}, Case{"opens", "true"}}) {
        SCOPED_TRACE(c.name);
        GetServices().Clear();
        auto saved = Application::Settings();
        auto settings = saved;
        settings["url_opener"] = c.opener;
        Application::SetSettings(settings);
        // With a window the address goes to the configured opener; without one it is only logged,
        // as in the test above.
        context.window = true;
        InstallDesktopPlatform(context);
        Application::OpenURL("https://zelvorin.example/privacy");
        Time::deltaTime = 0.01f;
        // The opener is a separate process, so its end has to be waited for: at most 300 sleeps of
        // 10 ms, about 3 s, and less as soon as none is pending.
        for (int i = 0; i < 300 && PendingOpeners() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            for (auto& l : GetServices().layers) l->Update();
        }
        // One more update lets a result that came last reach the toast. It also covers an opener
        // that was never pending, for which the loop body does not run.
        for (auto& l : GetServices().layers) l->Update();
        EXPECT_EQ(PendingOpeners(), 0);
        EXPECT_EQ(GetServices().gallery->CurrentToast(), c.opener == "true" ? "" : failed);
        GetServices().Clear();
        Application::SetUrlOpener(nullptr);
        Application::SetSettings(saved);
        context.window = false;
    }
}

}  // namespace
}  // namespace zel::test
