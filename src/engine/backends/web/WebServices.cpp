#include "engine/backends/web/WebServices.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/UrlOpener.h"
#include "engine/backends/web/Web.h"
#include "engine/render/Gui.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "pngio/Png.h"

// The page's side (zel_web.js).
extern "C" {
void zel_web_sync_schedule();
int zel_web_sync_pending();
double zel_web_pack_progress();
void zel_web_language(char* buffer, int size);
void zel_web_open_url(const char* address);
int zel_web_hand_picture(const uint8_t* data, size_t size, const char* name, const char* mime);
void zel_web_pick_pictures(const char* folder, int serial, int maxFiles, int maxBytes);
int zel_web_held_picture_size(const char* file, int* w, int* h);
void zel_web_take_held_picture(const char* file, uint8_t* into);
}

namespace zel {

namespace {
// What the import reads of a picture at most, and how many pictures: the bounds of an album on disk.
constexpr int kMaxPickedPictures = 4096;
constexpr int kMaxPickedBytes = 1 << 20;

struct WebState {
    bool packReady = false;
    bool menuReady = false;
    Resources* resources = nullptr;
    Renderer* renderer = nullptr;
    WebGallery* gallery = nullptr;
};
WebState& S() {
    static WebState s;
    return s;
}
}  // namespace

// ---- gallery and toasts ----

Result<std::string> WebGallery::SaveImageWithComment(const RgbImage& image, const std::string& title,
                                                     const std::string& album, Format format,
                                                     const std::string& comment) {
    auto refuse = [&](const std::string& why) { return RefuseSave(why); };
    auto bytes = CheckAndEncode(image, title, album, format, comment);
    if (!bytes) return refuse(bytes.error().text);
    const std::string name = title + (format == Format::JPEG ? ".jpg" : ".png");
    // The page shares the picture or downloads it; the browser keeps it in the player's own pictures.
    if (!zel_web_hand_picture(bytes->data(), bytes->size(), name.c_str(),
                              format == Format::JPEG ? "image/jpeg" : "image/png"))
        return refuse("the page could not take the picture");
    Log::Info("picture handed to the page: " + name);
    return storage::Join(album, name);
}

void WebGallery::PickPicturesToImport(const std::string& album, std::function<void(const std::string& folder)> ready) {
    (void)album;
    // Each choice gets a folder of its own, outside the stored files: only the covers are kept, in the archive.
    ++serial_;
    folder_ = "/tmp/zelvorin-import-" + std::to_string(serial_);
    ready_ = std::move(ready);
    zel_web_pick_pictures(folder_.c_str(), serial_, kMaxPickedPictures, kMaxPickedBytes);
}

void WebGallery::PicturesArrived(int serial) { arrived_ = serial; }

void WebGallery::ShowToast(const std::string& text, ToastLength length) {
    // While the browser storage is being written, a toast waits (with those before it), so that "stored"
    // is only said of what is stored.
    if (!held_.empty() || zel_web_sync_pending() > 0) {
        held_.push_back({text, length});
        return;
    }
    DesktopGallery::ShowToast(text, length);
}

void WebGallery::Update() {
    if (!held_.empty() && zel_web_sync_pending() == 0) {
        auto held = std::move(held_);
        held_.clear();
        for (auto& h : held) DesktopGallery::ShowToast(h.text, h.length);
    }
    // The chosen pictures are read on the game's thread, in a frame, as a tap's work is.
    if (arrived_ == serial_ && ready_) {
        auto ready = std::move(ready_);
        ready_ = nullptr;
        arrived_ = -1;
        const std::string folder = folder_;
        ready(folder);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    DesktopGallery::Update();
}

// ---- the pack gate ----

bool WebPackIsReady() { return S().packReady; }

bool WebSceneReady(const std::string& scene) {
    const WebState& s = S();
    if (s.packReady || scene == "Start") return true;
    return scene == "Menu" && s.menuReady;
}

namespace {
// Pictures that were asked for before their pack came count as there now, and the screen is drawn whole.
void PackArrived() {
    WebState& s = S();
    if (s.resources) s.resources->ForgetMissing();
    if (s.renderer) s.renderer->Invalidate();
}
}  // namespace

void WebMenuReady() {
    WebState& s = S();
    if (s.menuReady || s.packReady) return;
    s.menuReady = true;
    Log::Info("web: the menu's pack is in");
    PackArrived();
}

void WebPackReady() {
    WebState& s = S();
    if (s.packReady) return;
    s.packReady = true;
    s.menuReady = true;
    Log::Info("web: the whole pack is in");
    PackArrived();
}

void PackGateLayer::OnGui(Gui& gui) {
    if (S().packReady || !world_.SceneLoadPending()) return;
    const std::string scene = world_.PendingSceneName();
    if (scene.empty() || WebSceneReady(scene)) return;
    int percent = static_cast<int>(zel_web_pack_progress() * 100.0 + 0.5);
    // Across the middle of the screen, clear of the buttons along its edges.
    const IRect r{190, 1240, 700, 110};
    // Over the game as a toast is: seen on screen, never in a capture.
    gui.SetOverlay(true);
    gui.DrawRect(r, Color{0, 0, 0, 0.6f});
    gui.DrawText({r.x + 30, r.y + 20, r.w - 60, r.h - 40},
                 Format(Tr("Loading\u2026 {percent} %"), {{"percent", std::to_string(percent)}}), 44,
                 Color{1, 1, 1, 1});
    gui.SetOverlay(false);
}

// ---- installation ----

// ---- pictures the page decoded ----

namespace {
// The page decodes the first screen's large opaque pictures (its backdrop) while the game's code downloads,
// with the browser's own decoder off the page's thread; the game takes them instead of decoding them again
// (~100 ms of a phone-speed CPU on the first frame's path). Only opaque ones: a canvas stores its pixels
// premultiplied, which would change a translucent pixel.
bool TakeHeldPicture(const std::string& file, png::Image& out) {
    int w = 0, h = 0;
    if (!zel_web_held_picture_size(file.c_str(), &w, &h) || w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.layout = png::Layout::NativeArgb;
    out.pixels.resize(size_t(w) * size_t(h) * 4);
    zel_web_take_held_picture(file.c_str(), out.pixels.data());
    // The canvas's R, G, B, A bytes are the words 0xAABBGGRR: red and blue trade places for 0xAARRGGBB.
    auto* words = reinterpret_cast<uint32_t*>(out.pixels.data());
    uint32_t alpha = 0xFFu;
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i) {
        const uint32_t v = words[i];
        alpha &= v >> 24;
        words[i] = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
    }
    // Not opaque after all: the canvas may have changed it; the decoder reads the file.
    return alpha == 0xFFu;
}
}  // namespace

void UseWebHeldPictures() { Resources::SetPictureSource(&TakeHeldPicture); }

void InstallWebPlatform(const EngineContext& context, World& world, Renderer& renderer) {
    // The desktop's adverts, push, permissions and bridge serve the page as they are.
    InstallDesktopPlatform(context);
    // The page's language, not the (absent) environment's.
    char language[64] = {};
    zel_web_language(language, int(sizeof language));
    Language::SetSystem(language);
    auto& services = GetServices();
    auto gallery = std::make_shared<WebGallery>();
    for (auto& layer : services.layers)
        if (layer.get() == static_cast<PlatformLayer*>(services.gallery)) layer = gallery;
    services.gallery = gallery.get();
    services.layers.push_back(std::make_shared<PackGateLayer>(world));

    WebState& s = S();
    s.resources = context.resources;
    s.renderer = &renderer;
    s.gallery = gallery.get();
    world.SetLoadGate([](const std::string& scene) { return WebSceneReady(scene); });

    // Every write goes to the browser's storage right after it lands in memory.
    storage::SetAfterWriteHook([](const std::string&) { zel_web_sync_schedule(); });

    Application::SetUrlOpener([](const std::string& address) {
        if (Status checked = CheckWebAddress(address); !checked) {
            Log::Error("not opening the address: " + checked.error().text);
            return;
        }
        zel_web_open_url(address.c_str());
    });
    // A page cannot close itself: leaving the game goes back to its start screen.
    Application::SetQuitHandler([] {
        if (World* w = World::Current()) w->LoadScene("Start");
    });
}

}  // namespace zel

extern "C" {
EMSCRIPTEN_KEEPALIVE void zel_web_pack_ready() { zel::WebPackReady(); }
EMSCRIPTEN_KEEPALIVE void zel_web_menu_ready() { zel::WebMenuReady(); }
EMSCRIPTEN_KEEPALIVE void zel_web_pictures_ready(int serial) {
    // Only to the gallery still installed: a pick from an engine gone since finds no one.
    if (auto* g = zel::S().gallery; g && zel::GetServices().gallery == g) g->PicturesArrived(serial);
}
}
