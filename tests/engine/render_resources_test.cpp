// Pictures by the game's path strings: trimmed, converted once, cached within a byte budget.
#include <SDL.h>

#include <fstream>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/backends/sdl/Canvas.h"
#include "render_support.h"

namespace zel::test {
namespace {

using ResourcesTest = RenderTest;

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ResourcesTest, MissingPathGivesNothingAndLogsNothing) {
    EXPECT_EQ(res->Sprite("Sprites/none/here"), nullptr);
    EXPECT_EQ(res->Sprite("Sprites/none/here"), nullptr);
    int w = 0, h = 0;
    EXPECT_FALSE(res->SpriteSize("Sprites/none/here", w, h));
    EXPECT_EQ(res->SoundFile("Sounds/none"), "");
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(ResourcesTest, DamagedPicturesGiveNothingAndAreLogged) {
    WritePicture(root, "Sprites/good", 20, 10, [](int, int) { return Solid(1, 2, 3); });
    const std::string good = ReadBytes(root + "/Sprites/good.png");
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"garbage", std::string(300, '\x5a')},
        {"torn", good.substr(0, good.size() / 2)},
        {"header only", good.substr(0, 33)},
    };
    for (auto& c : cases) {
        std::string path = "Sprites/bad-";
        path += c.name;
        {
            std::ofstream out(root + "/" + path + ".png", std::ios::binary);
            out << c.bytes;
        }
        Log::ClearCaptured();
        EXPECT_EQ(res->Sprite(path), nullptr) << c.name;
        EXPECT_TRUE(Log::CapturedContains(path)) << c.name << ": the damaged file is named in the log";
        // Drawn on a screen, it simply leaves its place empty.
        AddImage(path, path, 100, 100, 50, 50);
        Draw();
        EXPECT_RGB_NEAR(At(120, 120), 0, 0, 0, 0);
    }
    EXPECT_NE(res->Sprite("Sprites/good"), nullptr);
}

TEST_F(ResourcesTest, PicturesAreTrimmedToTheirOpaquePartInTheCanvasFormat) {
    WritePicture(root, "Sprites/a b/ring", 100, 80, [](int x, int y) {
        bool in = x >= 12 && x < 70 && y >= 5 && y < 40;
        return in ? Rgba{10, 20, 30, uint8_t(x == 12 ? 1 : 255)} : Rgba{0, 0, 0, 0};
    });
    WritePicture(root, "clear", 16, 16, [](int, int) { return Rgba{255, 255, 255, 0}; });
    int w = 0, h = 0;
    ASSERT_TRUE(res->SpriteSize("Sprites/a b/ring", w, h));
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 80);
    EXPECT_EQ(res->CachedBytes(), 0u) << "the size comes from the header, without decoding";

    auto s = res->Sprite("Sprites/a b/ring");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 100);
    EXPECT_EQ(s->height, 80);
    EXPECT_EQ(s->opaque, (IRect{12, 5, 58, 35}));
    ASSERT_NE(s->surface, nullptr);
    EXPECT_EQ(s->surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(s->surface->w, 58);
    EXPECT_EQ(s->surface->h, 35);
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(s->surface, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    // Cached: the same decoded picture comes back.
    EXPECT_EQ(res->Sprite("Sprites/a b/ring"), s);

    auto clear = res->Sprite("clear");
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->surface, nullptr);
    EXPECT_TRUE(clear->opaque.Empty());
}

// "p0", "p1", ... (built by appending: g++ 12 misreads a literal plus a number string as overlapping).
std::string PictureName(int i) {
    std::string name = "p";
    name += std::to_string(i);
    return name;
}

TEST_F(ResourcesTest, CacheStaysWithinItsBudget) {
    // Each picture decodes to 64 x 64 x 4 bytes plus bookkeeping; the budget holds three of them.
    Resources small(root, 3 * (64 * 64 * 4 + 512));
    for (int i = 0; i < 8; ++i)
        WritePicture(root, PictureName(i), 64, 64, [i](int, int) { return Solid(uint8_t(i * 30), 0, 0); });
    std::shared_ptr<const SpriteData> last;
    for (int i = 0; i < 8; ++i) {
        last = small.Sprite(PictureName(i));
        ASSERT_NE(last, nullptr);
        EXPECT_LE(small.CachedBytes(), 3u * (64 * 64 * 4 + 512));
        EXPECT_GT(small.CachedBytes(), 0u);
    }
    // The most recent stays cached; the oldest was let go and decodes again.
    EXPECT_EQ(small.Sprite("p7"), last);
    auto again = small.Sprite("p0");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again.use_count(), 2);
    EXPECT_LE(small.CachedBytes(), 3u * (64 * 64 * 4 + 512));
    small.ClearCache();
    EXPECT_EQ(small.CachedBytes(), 0u);
}

// A picture an image is likely to show next is made ready at its drawn size on a frame that draws nothing
// (never on one that draws), and showing it then reads no file: changed on disk and no longer decoded, it
// still shows as it was made.
TEST_F(ResourcesTest, APictureComingNextIsMadeReadyOnAStillFrameAndShownWithoutDecoding) {
    WritePicture(root, "Sprites/now", 200, 200, [](int, int) { return Solid(200, 0, 0); });
    WritePicture(root, "Sprites/next", 200, 200, [](int, int) { return Solid(0, 200, 0); });
    // Drawn smaller than it is: through a scaled copy, which is what is made ahead.
    Node* overlay = AddImage("Overlay", "Sprites/now", 100, 100, 140, 140);
    Node* other = AddImage("Other", "Sprites/now", 400, 100, 50, 50);
    auto* img = overlay->GetComponent<Image>();
    Draw();
    EXPECT_FALSE(renderer->PreparingAhead());
    img->SetComing("Sprites/next");
    other->GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});
    Draw();
    EXPECT_TRUE(renderer->PreparingAhead()) << "a frame that draws makes nothing ahead";
    EXPECT_RGB_NEAR(At(170, 170), 200, 0, 0, 2);  // what is shown is unchanged
    Draw();
    EXPECT_FALSE(renderer->PreparingAhead()) << "the frame that drew nothing made it ready";

    WritePicture(root, "Sprites/next", 200, 200, [](int, int) { return Solid(0, 0, 200); });
    res->ClearCache();
    img->SetSprite("Sprites/next");
    img->SetComing("");
    const size_t before = res->CachedBytes();
    Draw();
    EXPECT_EQ(res->CachedBytes(), before) << "nothing was decoded to show it";
    EXPECT_RGB_NEAR(At(170, 170), 0, 200, 0, 2);  // shown from the copy made ahead
    // Drawn at another size, the picture is decoded as it is now.
    overlay->SetSize({120, 120});
    Draw();
    EXPECT_RGB_NEAR(At(170, 170), 0, 0, 200, 2);
}

// What another cache charges counts in the budget, and a picture held outside the cache (on screen) is
// never let go for room: only the unheld ones go, least recently used first.
TEST_F(ResourcesTest, HeldPicturesStayAndChargedBytesCountInTheBudget) {
    const size_t one = 64 * 64 * 4 + 512;
    Resources small(root, 3 * one);
    for (int i = 0; i < 6; ++i)
        WritePicture(root, PictureName(i), 64, 64, [i](int, int) { return Solid(uint8_t(i * 30), 0, 0); });
    auto held = small.Sprite("p0");
    ASSERT_NE(held, nullptr);
    const SpriteData* heldAt = held.get();
    for (int i = 1; i < 6; ++i) ASSERT_NE(small.Sprite(PictureName(i)), nullptr);
    EXPECT_EQ(small.Sprite("p0").get(), heldAt) << "the held picture was kept, though least recently used";
    EXPECT_LE(small.CachedBytes(), 3 * one);

    // Another cache's bytes: the unheld pictures make room for them, the held one stays.
    std::vector<size_t> asked;
    small.SetTrimmer([&](size_t incoming) { asked.push_back(incoming); });
    small.Charge(std::ptrdiff_t(2 * one));
    small.Trim();
    EXPECT_EQ(small.CachedBytes(), held->bytes + 2 * one) << "the held picture and the charged bytes";
    EXPECT_EQ(small.Sprite("p0").get(), heldAt);
    EXPECT_TRUE(asked.empty()) << "the pictures alone made room";
    // Nothing more to let go: the other cache is asked.
    small.Trim(one);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], one);
    small.SetTrimmer(nullptr);
    small.Charge(-std::ptrdiff_t(2 * one));
    EXPECT_EQ(small.CachedBytes(), held->bytes);
}

// Pictures decoded ahead on a screen whose shown pictures already fill the budget stay, drawn or not (each
// would otherwise let the last one go, and every tap on the category would decode again), within the
// ahead allowance: past it the oldest are ordinary again and the budget lets them go.
TEST_F(ResourcesTest, PicturesDecodedAheadStayWithinTheAllowance) {
    const size_t one = 64 * 64 * 4 + 512;
    const size_t each = 64 * 64 * 4 + sizeof(SpriteData);
    Resources small(root, 2 * one);
    small.SetAheadAllowance(3 * one);
    for (int i = 0; i < 7; ++i)
        WritePicture(root, PictureName(i), 64, 64, [i](int, int) { return Solid(uint8_t(i * 30), 0, 0); });
    // on screen: the budget is full
    auto shown0 = small.Sprite("p0"), shown1 = small.Sprite("p1");
    for (int i = 2; i < 5; ++i) small.DecodeAhead(PictureName(i));
    while (small.DecodeNextAhead()) {}
    EXPECT_EQ(small.KeptAheadBytes(), 3 * each);
    // Redrawn on disk: a picture still cached shows as it was decoded.
    for (int i = 2; i < 7; ++i) WritePicture(root, PictureName(i), 64, 64, [](int, int) { return Solid(0, 0, 250); });
    auto firstPixel = [&small](const char* path) {
        auto s = small.Sprite(path);
        return s ? static_cast<const uint32_t*>(s->surface->pixels)[0] & 0xffffffu : 0u;
    };
    EXPECT_EQ(firstPixel("p2"), uint32_t(60) << 16) << "kept: not decoded again";
    // Drawn and let go by the screen, and other pictures decoded over the full budget: still kept.
    EXPECT_EQ(firstPixel("p6"), 250u);
    EXPECT_EQ(firstPixel("p2"), uint32_t(60) << 16) << "still kept";
    EXPECT_EQ(small.KeptAheadBytes(), 3 * each);

    // One more ahead: past the allowance of three the oldest kept (p2) is ordinary again and, unheld over a
    // full budget, let go; the newest three stay.
    small.DecodeAhead("p5");
    while (small.DecodeNextAhead()) {}
    EXPECT_EQ(small.KeptAheadBytes(), 3 * each);
    EXPECT_EQ(firstPixel("p3"), uint32_t(90) << 16) << "kept";
    EXPECT_EQ(firstPixel("p2"), 250u) << "let go past the allowance: decoded again";
    small.ClearCache();
    EXPECT_EQ(small.KeptAheadBytes(), 0u);
}

// The rendered texts stay within their budget over a long run of new ones (toasts, counts), and a text
// still held (on screen) is never let go.
TEST_F(ResourcesTest, TextsStayWithinTheirBudgetAndTheHeldOnesStay) {
    canvas::TextCache texts(ZEL_ASSET_ROOT);
    auto held = texts.Get("Held on screen", 60, true, 0, 0, 0, 0, 1);
    ASSERT_NE(held, nullptr);
    const SDL_Surface* heldAt = held->surface;
    size_t made = 0;
    for (int i = 0; i < 600; ++i) {
        auto t = texts.Get("Toast number " + std::to_string(i) + " with a few more words", 60, false, 10, 20, 30, 0, 1);
        ASSERT_NE(t, nullptr);
        made += t->Bytes();
        EXPECT_LE(texts.Bytes(), canvas::TextCache::kBudget) << "text " << i;
    }
    EXPECT_GT(made, 2 * canvas::TextCache::kBudget) << "the run made more than the budget holds";
    EXPECT_EQ(texts.Get("Held on screen", 60, true, 0, 0, 0, 0, 1)->surface, heldAt) << "the held text stayed";
}

TEST(NullAudioTest, RecordsWhatWouldPlay) {
    NullAudio audio;
    audio.PlayMusic("music/a.ogg", 0.8f, true);
    EXPECT_TRUE(audio.MusicPlaying());
    audio.SetMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f);
    // A one-shot effect is over at once (nothing is heard); a looping one plays until stopped.
    int click = audio.PlayEffect("click.wav", 0.5f, false);
    EXPECT_GE(click, 0);
    EXPECT_FALSE(audio.EffectPlaying(click));
    int loop = audio.PlayEffect("hum.wav", 0.5f, true);
    EXPECT_TRUE(audio.EffectPlaying(loop));
    EXPECT_NE(audio.PlayEffect("hum.wav", 0.5f, true), loop);
    audio.StopEffect(loop);
    EXPECT_FALSE(audio.EffectPlaying(loop));
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    std::vector<std::string> what;
    for (auto& e : audio.Events()) what.push_back(e.what);
    EXPECT_EQ(what, (std::vector<std::string>{"music-play", "music-volume", "effect-play", "effect-play", "effect-play",
                                              "effect-stop", "music-stop"}));
    EXPECT_EQ(audio.Events()[2].file, "click.wav");
}

TEST(SdlAudioTest, PlaysEffectsOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char pattern[] = "/tmp/zelaudio-XXXXXX";
    std::string dir = mkdtemp(pattern);
    // A tenth of a second of a quiet tone as 16-bit mono PCM.
    std::string wav = dir + "/tone.wav";
    {
        const int rate = 22050, n = rate / 10;
        std::vector<int16_t> samples(n);
        for (int i = 0; i < n; ++i) samples[size_t(i)] = int16_t((i % 50) * 100 - 2500);
        SDL_RWops* rw = SDL_RWFromFile(wav.c_str(), "wb");
        ASSERT_NE(rw, nullptr);
        auto u32 = [&](uint32_t v) { SDL_WriteLE32(rw, v); };
        auto u16 = [&](uint16_t v) { SDL_WriteLE16(rw, v); };
        SDL_RWwrite(rw, "RIFF", 1, 4), u32(36 + n * 2), SDL_RWwrite(rw, "WAVEfmt ", 1, 8);
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        SDL_RWwrite(rw, "data", 1, 4), u32(uint32_t(n * 2));
        SDL_RWwrite(rw, samples.data(), 2, size_t(n));
        SDL_RWclose(rw);
    }
    auto audio = MakeSdlAudio();
    ASSERT_NE(audio, nullptr) << "the dummy audio driver should always open";
    int ch = audio->PlayEffect(wav, 0.5f, true);
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(audio->EffectPlaying(ch));
    audio->StopEffect(ch);
    EXPECT_FALSE(audio->EffectPlaying(ch));
    EXPECT_EQ(audio->PlayEffect(dir + "/missing.wav", 1.0f, false), -1);
    // A damaged sound plays nothing, as an effect or as music.
    {
        // A RIFF/WAVE header over a broken format chunk (written whole: the size bytes hold zeros).
        const char damaged[] = "RIFF\x10\x00\x00\x00WAVEfmt garbage";
        std::ofstream bad(dir + "/bad.wav", std::ios::binary);
        bad.write(damaged, sizeof damaged - 1);
    }
    EXPECT_EQ(audio->PlayEffect(dir + "/bad.wav", 1.0f, false), -1);
    audio->PlayMusic(dir + "/bad.wav", 1.0f, true);
    EXPECT_FALSE(audio->MusicPlaying());
    audio.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zel::test
