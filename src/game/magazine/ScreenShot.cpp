#include "game/magazine/ScreenShot.h"

#include "engine/core/Catalogue.h"
#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Services.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/magazine/CameraEffects.h"
#include "game/magazine/CoverRecipe.h"
#include "game/magazine/LoadRevista.h"
#include "game/magazine/LoadReviste.h"
#include "game/wardrobe/CharacterInit.h"
#include "game/magazine/GalleryTitle.h"
#include "game/services/Adcontrol.h"
#include "game/shell/SoundManager.h"

namespace zel::game {

void ScreenShot::Start() {
    if (auto* b = GetComponent<Button>()) b->AddListener([this] { TakeScreenshot(); });
}

void ScreenShot::TakeScreenshot() { StartCoroutine(STG()); }

Task ScreenShot::STG() {
    if (!camera::StorageGranted()) {
        camera::RequestStorage();
        co_await WaitForSeconds{0.1};
    }
    // A first tap without the permission only asks for it.
    if (!camera::StorageGranted()) co_return;
    Adcontrol::HideBannerIfAny();
    camera::SetHidersShown(hiders, false);
    StartCoroutine(CaptureScreen());
}

Task ScreenShot::CaptureScreen() {
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    camera::SetHidersShown(hiders, true);
    camera::Flash(CameraFlash);
    // The shutter is an effect: it follows the effects switch and volume.
    if (auto* shutter = GetComponent<AudioSource>(); shutter && SoundManager::efxSoundOn) {
        shutter->SetVolume(SoundManager::SoundVolume);
        shutter->Play();
    }
    Adcontrol::ShowBannerIfAny();
}

void ScreenShot::MakeScreenshotToGallery() { StartCoroutine(GalleryFlow()); }

Task ScreenShot::GalleryFlow() {
    Adcontrol::HideBannerIfAny();
    if (canvas) canvas->SetActive(true);
    camera::SetHidersShown(hiders, false);
    // A second save while one runs (or after one was cut short) must not take the posed size as the
    // cover's own.
    if (Revista && !posed_) {
        revistaSize_ = Revista->Size();
        revistaPosition_ = Revista->LocalPosition();
        posed_ = true;
    }
    if (Revista) {
        Revista->SetSize({600, 600});
        Revista->SetLocalPosition({0, 0, 0});
    }
    // The picture is of the cover alone, drawn by itself at its own size; what the screen does meanwhile
    // does not reach it.
    StartCoroutine(TakeScreenshot(Screen::width(), Screen::height(), true));
    co_await WaitForSeconds{1.5};
    camera::SetHidersShown(hiders, true);
    if (Revista && posed_) {
        posed_ = false;
        Revista->SetSize(revistaSize_);
        Revista->SetLocalPosition({revistaPosition_.x, revistaPosition_.y, 0});
    }
    if (canvas) canvas->SetActive(true);
    Adcontrol::ShowBannerIfAny();
}

void ScreenShot::OnSaveScreenshotToGallery() { StartCoroutine(TakeScreenshot(Screen::width(), Screen::height())); }

Task ScreenShot::TakeScreenshot(int width, int height, bool coverOnly) {
    if (canvas) canvas->SetActive(true);
    co_await WaitForEndOfFrame{};
    // The frame just drawn (or the cover alone), read before anything changes it.
    RgbImage picture;
    // Until the renderer reads the screen there is nothing to save.
    Status captured = Error{"there is no engine to read the screen", ""};
    std::string recipe;
    if (Engine::Exists()) {
        Renderer& renderer = Engine::Get().GetRenderer();
        if (coverOnly && Revista) {
            // The cover's own size: the one it had before a gallery flow posed it.
            const Vec2 size = posed_ ? revistaSize_ : Revista->Size();
            captured = renderer.CaptureNode(*Revista, size, kPictureCoverBox, PictureBackdrop, picture);
        } else {
            captured = renderer.Capture(IRect{0, 0, width, height}, picture);
        }
        if (auto record = ShownRecord()) recipe = CoverRecipeText(*record, ShownColours());
    }
    co_await WaitForEndOfFrame{};
    const std::string title = GalleryTitle(LocalClock::Now());
    auto* gallery = GetServices().gallery;
    // A picture that did not reach the gallery is never announced as saved. A refusal is the helper's to
    // report to the player; a screen that could not be read is reported here.
    if (!gallery) {
        Log::Error("picture '" + title + "' not saved: there is no gallery on this platform");
    } else if (!captured) {
        Log::Error("picture '" + title + "' not saved to the gallery: the screen could not be read");
        gallery->ShowToast(Format(Tr("{title} could not be saved to gallery"), {{"title", title}}),
                           GalleryHelper::ToastLength::Short);
    } else {
        auto result = gallery->SaveImageWithComment(picture, title, kGalleryAlbum, GalleryHelper::Format::JPEG, recipe);
        if (result) {
            ++saved_;
            lastTitle_ = title;
            lastFile_ = *result;
            gallery->ShowToast(Format(Tr("{title} saved to gallery"), {{"title", title}}),
                               GalleryHelper::ToastLength::Short);
        } else {
            Log::Error("picture '" + title + "' not saved to the gallery: " + result.error().text);
        }
    }
    if (canvas) canvas->SetActive(true);
}

std::optional<std::array<int, 21>> ScreenShot::ShownRecord() const {
    if (!Revista) return std::nullopt;
    CoverRecipe out{};
    // The cover editor: the current girl's record, with her index in the last cell as Store would write it.
    if (Revista->GetComponent<LoadRevista>()) {
        const TCharacter* girl = CharacterInit::FindCurrent();
        if (!girl) return std::nullopt;
        for (size_t i = 0; i < kRecipeValues; ++i) out[i] = girl->IDR[i];
        out[cover::kGirl] = CharacterInit::CC;
        for (size_t i = 0; i < kRecipeValues; ++i)
            if (out[i] < 0 || out[i] > kRecipeMax[i]) return std::nullopt;
        return out;
    }
    // The shelf: the stored cover on show, as it is drawn.
    const auto& shelf = LoadReviste::S;
    if (!shelf || LoadReviste::NrCurent < 0 || static_cast<size_t>(LoadReviste::NrCurent) >= shelf->Poze.size())
        return std::nullopt;
    const Serilizer2& record = shelf->Poze[static_cast<size_t>(LoadReviste::NrCurent)];
    for (size_t i = 0; i < kRecipeValues; ++i) out[i] = LoadReviste::DrawnValue(record, static_cast<int>(i));
    return out;
}

void ScreenShot::Describe(TypeBuilder<ScreenShot>& t) {
    t.Field("CameraFlash", &ScreenShot::CameraFlash)
        .Field("hiders", &ScreenShot::hiders)
        .Field("Metod1", &ScreenShot::Metod1)
        .Field("canvas", &ScreenShot::canvas)
        .Field("MainCamera", &ScreenShot::MainCamera)
        .Field("Revista", &ScreenShot::Revista)
        .Field("PictureBackdrop", &ScreenShot::PictureBackdrop)
        .State("saved", [](const ScreenShot& s) { return json(s.saved_); })
        .State("lastTitle", [](const ScreenShot& s) { return json(s.lastTitle_); })
        .State("lastFile", [](const ScreenShot& s) { return json(s.lastFile_); })
        .State("posed", [](const ScreenShot& s) { return json(s.posed_); })
        .Op("MakeScreenshotToGallery", &ScreenShot::MakeScreenshotToGallery)
        .Op("OnSaveScreenshotToGallery", &ScreenShot::OnSaveScreenshotToGallery)
        .OpCustom("CaptureScreen", ArgType::None,
                  [](ScreenShot& s, const Arg&) { s.StartCoroutine(s.CaptureScreen()); })
        .StaticState("MediaStoreImagesMediaClass", [] { return json(MediaStoreImagesMediaClass); })
        // The test clock of the gallery titles goes with the component that reads it.
        .ResetStatics([] { LocalClock::Reset(); });
}

RecipeColours ScreenShot::ShownColours() const {
    RecipeColours out{};
    if (!Revista) return out;
    // Each as it is drawn: a value no picture exists for shows, and is kept, as the item's own colours.
    auto keep = [&out](auto way) {
        for (size_t i = 0; i < kRecipeColours; ++i) {
            const int w = way(static_cast<int>(i) + 1);
            out[i] = w >= 0 && w <= kRecipeColourMax ? w : 0;
        }
    };
    if (Revista->GetComponent<LoadRevista>()) {
        if (const TCharacter* girl = CharacterInit::FindCurrent()) keep([girl](int c) { return girl->IDRCol[c - 1]; });
        return out;
    }
    const auto& shelf = LoadReviste::S;
    if (!shelf || LoadReviste::NrCurent < 0 || static_cast<size_t>(LoadReviste::NrCurent) >= shelf->Poze.size())
        return out;
    const Serilizer2& record = shelf->Poze[static_cast<size_t>(LoadReviste::NrCurent)];
    keep([&record](int c) { return record.ColourOf(c); });
    return out;
}

}  // namespace zel::game
