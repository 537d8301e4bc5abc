#include "game/shell/SoundManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/App.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "game/services/Adcontrol.h"

namespace zel::game {

namespace {
// A stored volume is a fraction; anything else (a hand-edited or damaged file) is brought into range.
float Fraction(float v, float fallback) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : fallback; }

bool PlainHost(const std::string& h) {
    if (h.empty()) return false;
    for (char c : h)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    return true;
}
}  // namespace

float SoundManager::AudibleMusicVolume() { return SoundOn ? MusicVolume : 0.0f; }

bool SoundManager::AdvertCovers() {
    const auto* ads = GetServices().ads;
    return ads && ads->InterstitialShowing();
}

void SoundManager::SwitchTo(const std::string& clip) {
    if (!musicSource) return;
    musicSource->Stop();
    musicSource->SetClip(clip);
    // Music switched off stays silent through melody changes: the melody the screen asks for plays
    // unheard, so switching on brings it in.
    musicSource->SetVolume(AudibleMusicVolume());
    musicSource->Play();
    // A screen that arrives under a full-screen advert starts its melody held.
    if (AdvertCovers()) musicSource->Pause();
}

void SoundManager::HoldMusicUnderAdvert() {
    if (!musicSource) return;
    const bool covered = AdvertCovers();
    if (covered && !musicSource->IsPaused()) musicSource->Pause();
    else if (!covered && musicSource->IsPaused())
        musicSource->UnPause();
}

void SoundManager::PlayNormalSong() {
    if (!SceneMusic) return;
    SwitchTo("Sounds/melodie-principala");
    SceneMusic = false;
}

void SoundManager::PlayPodiumSong() {
    SwitchTo("Sounds/melodie-podium");
    SceneMusic = true;
}

void SoundManager::ChangeSound() {
    if (musicSource) musicSource->SetVolume(SoundOn ? 0.5f : 0.0f);
}

void SoundManager::ChangeMusicVolume() {
    // The slider's value is kept in MusicVolume; with the music switched off the source stays silent.
    if (musicSource) musicSource->SetVolume(AudibleMusicVolume());
}

void SoundManager::BuildLinks() {
    // The store host comes from the settings: it must be a bare host name, so that the identifier and the
    // developer name (percent-encoded query values) are the only variable parts of the two store addresses.
    std::string host = Application::Setting("store_host", "store.zelvorin.example");
    if (PlainHost(host)) {
        LinkRate = "https://" + host + "/store/apps/details?id=" + PercentEncode(Application::Identifier());
        LinkMore = "https://" + host + "/store/apps/developer?id=" +
                   PercentEncode(Application::Setting("developer_name", "Zelvorin Studio"));
    } else {
        Log::Error("setting store_host is not a host name; the store links stay empty");
        LinkRate.clear();
        LinkMore.clear();
    }
    LinkPolicy = Application::Setting("policy_address", "https://privacy.zelvorin.example");
}

void SoundManager::LoadVolumes() {
    try {
        auto& prefs = Prefs::Get();
        if (prefs.HasKey("MusicVolume"))
            MusicVolume = Fraction(prefs.GetFloat("MusicVolume", MusicVolume), MusicVolume);
        if (prefs.HasKey("SoundVolume"))
            SoundVolume = Fraction(prefs.GetFloat("SoundVolume", SoundVolume), SoundVolume);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

void SoundManager::Awake() {
    if (instance) {
        // A copy on a later screen: it goes at once, and its own audio source must not touch the music
        // that the surviving manager plays (it would restart it on creation and stop it on destruction).
        if (auto* a = GetComponent<AudioSource>()) a->playOnAwake = false;
        GetNode()->Destroy();
        return;
    }
    instance = this;
    World::Current()->DontDestroyOnLoad(GetNode());
}

void SoundManager::Start() {
    if (instance != this) return;
    Time::targetFrameRate = 24;
    BuildLinks();
    LoadVolumes();
    musicSource = GetComponent<AudioSource>();
    if (musicSource) musicSource->SetVolume(AudibleMusicVolume());
    World::Current()->DontDestroyOnLoad(GetNode());
}

void SoundManager::Update() {
    if (instance != this) return;
    HoldMusicUnderAdvert();
    if (!Input::GetKeyDown(Input::Key::Back)) return;
    Node* holder = World::Current()->Find("Canvas/Background/MenuClose");
    Node* dialog = holder ? holder->Child(0) : nullptr;
    if (!dialog) return;
    dialog->SetActive(true);
    Adcontrol::HideBannerIfAny();
}

void SoundManager::OnDestroy() {
    // Never leave the class-wide references pointing at a destroyed manager.
    if (instance == this) {
        instance = nullptr;
        musicSource = nullptr;
    }
}

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
    t.Static("ActiveAds", &ActiveAds)
        .Static("SoundOn", &SoundOn)
        .Static("efxSoundOn", &efxSoundOn)
        .Static("MusicVolume", &MusicVolume)
        .Static("SoundVolume", &SoundVolume)
        .Static("LinkRate", &LinkRate)
        .Static("LinkMore", &LinkMore)
        .Static("LinkPolicy", &LinkPolicy)
        .Static("NrClickuri", &NrClickuri)
        .Static("SceneMusic", &SceneMusic)
        .StaticState("instance",
                     [] { return instance && instance->GetNode() ? json(instance->GetNode()->Path()) : json(nullptr); })
        .StaticState(
            "musicSource",
            [] { return musicSource && musicSource->GetNode() ? json(musicSource->GetNode()->Path()) : json(nullptr); })
        .State("survivor", [](const SoundManager& m) { return json(instance == &m); })
        .ResetStatics(&SoundManager::ResetStatics);
}

void SoundManager::ResetStatics() {
    ActiveAds = true;
    musicSource = nullptr;
    instance = nullptr;
    SoundOn = true;
    efxSoundOn = true;
    MusicVolume = 1.0f;
    SoundVolume = 1.0f;
    LinkRate.clear();
    LinkMore.clear();
    LinkPolicy.clear();
    NrClickuri = 4;
    SceneMusic = false;
}

}  // namespace zel::game
