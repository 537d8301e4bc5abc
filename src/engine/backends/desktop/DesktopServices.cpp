/*
 * Simulates an advert network and provides push logging, permission answers, picture saving and
 * toasts for desktop runs. The adverts run on a private clock that Update advances: requests queue
 * delayed actions, and Update later runs them, changes the advert state and fires the events,
 * while OnGui draws whatever that state says is visible. Permission requests also wait for an
 * Update before they are answered. Saving a picture checks and encodes it, writes a synced
 * temporary file in the album folder, then gives it a free name, so a half-written picture does
 * not appear under its final name.
 */
#include "engine/backends/desktop/DesktopServices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/render/Gui.h"
#include "engine/storage/Storage.h"

namespace zel {

// ---- simulated ad network ----

DesktopAds::Config DesktopAds::Config::FromSettings(const nlohmann::json& ads) {
    Config c;
    if (!ads.is_object()) return c;
    // A missing key or a value of the wrong type keeps the default, and a negative number becomes
    // 0, so an init_delay of -2 means no delay.
    auto num = [&](const char* k, double& v) {
        if (ads.contains(k) && ads[k].is_number()) v = std::max(0.0, ads[k].get<double>());
    };
    auto flag = [&](const char* k, bool& v) {
        if (ads.contains(k) && ads[k].is_boolean()) v = ads[k].get<bool>();
    };
    num("init_delay", c.initDelay);
    num("load_delay", c.loadDelay);
    num("banner_refresh", c.bannerRefresh);
    num("interstitial_cap", c.interstitialCap);
    flag("banner_fill", c.bannerFill);
    flag("interstitial_fill", c.interstitialFill);
    if (ads.contains("fail_first") && ads["fail_first"].is_number_integer())
        c.failFirst = std::max(0, ads["fail_first"].get<int>());
    return c;
}

// Centres the banner across the canvas and puts it against the bottom edge for BottomCenter, or
// against the top edge for any other position.
IRect DesktopAds::BannerRect(BannerPosition p) {
    int x = (kCanvasWidth - kBannerWidth) / 2;
    return {x, p == BannerPosition::BottomCenter ? kCanvasHeight - kBannerHeight : 0, kBannerWidth, kBannerHeight};
}

namespace {
// Splits 0xRRGGBB into channels from 0 to 1 with full opacity: 0x4A3A20 gives 74/255, 58/255 and
// 32/255, about 0.29, 0.23 and 0.13.
constexpr Color Hex(unsigned v) {
    return {float((v >> 16) & 255u) / 255.0f, float((v >> 8) & 255u) / 255.0f, float(v & 255u) / 255.0f, 1.0f};
}
// Each box is relative to its advert's picture, so x and y shift it onto the canvas. Tr runs at
// every draw, so the lists hold the untranslated text.
void DrawWords(Gui& gui, const std::vector<DesktopAds::Words>& words, int x, int y) {
    for (const auto& w : words)
        gui.DrawText({x + w.box.x, y + w.box.y, w.box.w, w.box.h}, Tr(w.text), w.fontSize, w.color, w.bold);
}
}  // namespace

// The same places and colours as the words once painted into the pictures (tools/artgen ui.cpp).
const std::vector<DesktopAds::Words>& DesktopAds::BannerWords() {
    static const std::vector<Words> words{
        {"ad-banner-badge", "AD", {30, 24, 97, 34}, 24, true, Hex(0x4A3A20)},
        {"ad-banner-title", "Sample advert", {200, 20, 640, 84}, 64, true, Hex(0xFFFFFF)},
        {"ad-banner-line", "This space shows a test banner", {200, 100, 640, 42}, 30, false, Hex(0xDDE6FF)},
    };
    return words;
}

const std::vector<DesktopAds::Words>& DesktopAds::InterstitialWords() {
    static const std::vector<Words> words{
        {"ad-badge", "AD", {70, 70, 172, 60}, 42, true, Hex(0x4A3A20)},
        {"ad-title", "Sample advert", {160, 600, 760, 210}, 100, true, Hex(0x2E3A7A)},
        {"ad-line",
         "A full-screen test advert appears here between screens.",
         {160, 830, 760, 170},
         44,
         false,
         Hex(0x4A7FD0)},
        {"ad-button", "Learn more", {320, 1030, 440, 100}, 52, true, Hex(0xFFFFFF)},
        {"ad-close", "Tap the close button to return to the game", {80, 1630, 920, 140}, 40, false, Hex(0xDDE6FF)},
    };
    return words;
}

// Even a delay of 0 waits for an Update, so a caller never gets its answer inside the call that
// asked for it.
void DesktopAds::After(double seconds, std::function<void()> fn) {
    later_.push_back({clock_ + seconds, std::move(fn)});
}

void DesktopAds::InitializeSdk() {
    // Repeated calls are ignored both while the start is pending and after it, so the initialised
    // event fires once.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    After(config_.initDelay, [this] {
        initializing_ = false;
        initialized_ = true;
        Log::Info("ads: simulated network ready");
        OnSdkInitializedEvent.Fire();
    });
}

void DesktopAds::SetUserConsent(bool personalised) {
    // The base class goes first because the log line below reads the consent back through
    // UserConsent().
    AdService::SetUserConsent(personalised);
    Log::Info("ads: simulated network serves " + UserConsent() + " adverts");
}

// Creating starts a load but shows nothing; ShowBanner must also be called. Creating the same unit
// again moves its banner and asks for a new load.
void DesktopAds::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    BannerSlot& b = banners_[adUnitId];
    b.position = position;
    LoadBanner(adUnitId);
}

void DesktopAds::LoadBanner(const std::string& id) {
    BannerSlot& b = banners_[id];
    // One load at a time for each banner: a second request while one is pending is dropped, and
    // the pending answer serves both.
    if (b.loading) return;
    b.loading = true;
    After(config_.loadDelay, [this, id] {
        BannerSlot& bb = banners_[id];
        bb.loading = false;
        // Set whether or not the load fills, so an unfilled refresh also waits a full interval
        // before the next try. The banner loaded earlier stays up meanwhile, as `loaded` is not
        // cleared.
        bb.nextRefresh = clock_ + config_.bannerRefresh;
        if (config_.bannerFill) {
            bb.loaded = true;
            Banner.OnAdLoadedEvent.Fire(id, AdInfo{id, "Simulated", 0.001});
        } else {
            Banner.OnAdLoadFailedEvent.Fire(id, AdErrorInfo{204, "No fill"});
        }
    });
}

void DesktopAds::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        Log::Warn("ads: show of a banner never created: " + adUnitId);
        return;
    }
    // May come before the load has finished: the wish is remembered, and the banner appears once
    // it is loaded too.
    it->second.shown = true;
}

void DesktopAds::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it != banners_.end()) it->second.shown = false;
}

bool DesktopAds::BannerVisible() const {
    for (auto& [id, b] : banners_)
        if (b.loaded && b.shown) return true;
    return false;
}

void DesktopAds::LoadInterstitial(const std::string& adUnitId) {
    State& s = interstitials_[adUnitId];
    // Does nothing while this unit is loading, ready or on screen. A new map entry starts as None,
    // so a first request passes.
    if (s != State::None || showing_ == adUnitId) return;
    s = State::Loading;
    After(config_.loadDelay, [this, adUnitId] {
        // The counter is shared by all advert units and counts finished loads. With fail_first at
        // 2, the loads that find it at 0 and 1 fail and the third can fill.
        bool fill = config_.interstitialFill && interstitialLoads_ >= config_.failFirst;
        ++interstitialLoads_;
        if (fill) {
            interstitials_[adUnitId] = State::Ready;
            Interstitial.OnAdLoadedEvent.Fire(adUnitId, AdInfo{adUnitId, "Simulated", 0.01});
        } else {
            interstitials_[adUnitId] = State::None;
            Interstitial.OnAdLoadFailedEvent.Fire(adUnitId, AdErrorInfo{204, "No fill"});
        }
    });
}

bool DesktopAds::IsInterstitialReady(const std::string& adUnitId) {
    auto it = interstitials_.find(adUnitId);
    return it != interstitials_.end() && it->second == State::Ready;
}

void DesktopAds::ShowInterstitial(const std::string& adUnitId) {
    // Refuses an advert that is not loaded, and also a ready one while another is on screen. The
    // failure is reported by an event, and no state changes.
    if (!IsInterstitialReady(adUnitId) || !showing_.empty()) {
        Interstitial.OnAdDisplayFailedEvent.Fire(adUnitId, AdErrorInfo{-1, "not ready"},
                                                 AdInfo{adUnitId, "Simulated", 0});
        return;
    }
    // A negative lastShown_ means none was shown yet, so the first advert is not capped. With a
    // cap of 90 and an advert shown at 10, a show at 99 is refused and one at 100 passes. The tiny
    // margin absorbs rounding in the summed frame times.
    if (lastShown_ >= 0 && clock_ - lastShown_ < config_.interstitialCap - 1e-9) {
        Log::Info("ads: full-screen advert skipped (frequency cap)");
        Interstitial.OnAdDisplayFailedEvent.Fire(adUnitId, AdErrorInfo{-2, "frequency capped"},
                                                 AdInfo{adUnitId, "Simulated", 0});
        return;
    }
    // Showing uses up the loaded advert, so the next one needs a new load. State is updated before
    // the event fires, so listeners already see the advert as showing.
    interstitials_[adUnitId] = State::None;
    showing_ = adUnitId;
    lastShown_ = clock_;
    Interstitial.OnAdDisplayedEvent.Fire(adUnitId, AdInfo{adUnitId, "Simulated", 0.01});
}

void DesktopAds::Update() {
    clock_ += Time::deltaTime;
    // Due actions may schedule others: take them out first.
    std::vector<Later> due;
    // Takes out what is due by now, with a small margin so that rounding cannot delay an action by
    // a frame. Actions run in the order they were queued, and one queued by another action waits
    // for a later Update.
    std::erase_if(later_, [&](Later& l) {
        if (l.due > clock_ + 1e-9) return false;
        due.push_back(std::move(l));
        return true;
    });
    for (auto& l : due) l.fn();
    for (auto& [id, b] : banners_)
        if (b.loaded && b.shown && !b.loading && clock_ >= b.nextRefresh) LoadBanner(id);
}

double DesktopAds::StillFor() const {
    // Until the first thing the network clock has due: a delayed answer or a banner's refresh.
    double still = Time::kStill;
    // With the clock at 4.2 and an answer due at 5.0, this leaves at most 0.8 seconds of
    // stillness.
    for (const auto& l : later_) still = std::min(still, l.due - clock_);
    // A banner that is reloading is left out: its refresh time has passed and would force 0, while
    // its pending answer is already counted in later_.
    for (const auto& [id, b] : banners_)
        if (b.loaded && b.shown && !b.loading) still = std::min(still, b.nextRefresh - clock_);
    return std::max(still, 0.0);
}

// Banners are drawn first, so that a full-screen advert covers them.
void DesktopAds::OnGui(Gui& gui) {
    for (auto& [id, b] : banners_)
        if (b.loaded && b.shown) {
            const IRect r = BannerRect(b.position);
            gui.DrawTexture(r, "Sprites/ads/banner");
            DrawWords(gui, BannerWords(), r.x, r.y);
        }
    if (!showing_.empty()) {
        gui.DrawTexture({0, 0, kCanvasWidth, kCanvasHeight}, "Sprites/ads/interstitial");
        DrawWords(gui, InterstitialWords(), 0, 0);
        gui.DrawTexture(CloseRect(), "Sprites/ads/close");
    }
}

bool DesktopAds::HandleTap(int x, int y) {
    // While a full-screen advert shows, every tap is taken, inside the close target or not, so
    // none reaches what lies beneath.
    if (showing_.empty()) return false;
    std::string id = showing_;
    // The close button's target is a little larger than its picture, as fingers are.
    IRect r = CloseRect();
    IRect target{r.x - 20, r.y - 20, r.w + 40, r.h + 40};
    if (target.Contains(x, y)) {
        CloseInterstitial();
    } else {
        Interstitial.OnAdClickedEvent.Fire(id, AdInfo{id, "Simulated", 0.01});
    }
    return true;
}

void DesktopAds::CloseInterstitial() {
    // The name is copied and showing_ cleared before the event fires, so a listener can at once
    // load the same unit again; LoadInterstitial ignores a unit that is still showing.
    std::string id = showing_;
    showing_.clear();
    Interstitial.OnAdHiddenEvent.Fire(id, AdInfo{id, "Simulated", 0.01});
}

bool DesktopAds::HandleBack() {
    if (showing_.empty()) return false;
    CloseInterstitial();
    return true;
}

// ---- push ----

void DesktopPush::Initialize(const std::string& appId) {
    initialized_ = true;
    Log::Info("push: client initialised for app " + appId);
}

// ---- permissions ----

bool DesktopPermissions::HasUserAuthorizedPermission(const std::string&) { return granted_; }

// Queues the request for the next Update, so neither callback runs inside this call. The last
// callback is not kept.
void DesktopPermissions::RequestUserPermission(const std::string& permission, Callback granted, Callback denied,
                                               Callback) {
    pending_.push_back({permission, std::move(granted), std::move(denied)});
}

void DesktopPermissions::Update() {
    // The list is moved out first because a callback may ask for another permission; that request
    // goes into the emptied pending_ and is answered on a later Update.
    auto list = std::move(pending_);
    pending_.clear();
    for (auto& p : list) {
        if (granted_) {
            if (p.granted) p.granted(p.permission);
        } else if (p.denied) {
            p.denied(p.permission);
        }
    }
}

// ---- gallery and toasts ----

bool DesktopGallery::SafeName(const std::string& s) {
    if (s.empty() || s.size() > 120 || s == "." || s == "..") return false;
    // Bytes are read as unsigned so that those of UTF-8 letters, 0x80 and up, are not taken for
    // negative values below 0x20 and refused.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    return s[0] != '.';
}

namespace {

// Writes `data` to a temporary file in `dir`, synced: its path, or the reason it could not be written.
Result<std::string> WriteTemp(const std::string& dir, const std::vector<uint8_t>& data) {
    // The temporary file sits in the destination folder because links and renames work only within
    // one file system.
    std::string tmpl = storage::Join(dir, ".zelvorin-save-XXXXXX");
    // mkstemp replaces the X characters in place, so it needs a writable buffer ending in a zero
    // byte.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd < 0) return Error{"cannot create a file in " + dir + ": " + std::strerror(errno), dir};
    std::string path = buf.data();
    size_t off = 0;
    // write may take only part of the data, so the loop goes on from `off`. An interrupted call is
    // retried; any other failure, or no progress, removes the file.
    while (off < data.size()) {
        ssize_t w = write(fd, data.data() + off, data.size() - off);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // The message is built before close and unlink, since either may overwrite errno.
            Error why{"cannot write " + path + ": " + std::strerror(errno), path};
            close(fd);
            unlink(path.c_str());
            return why;
        }
        off += static_cast<size_t>(w);
    }
    // Synced before the file gets its final name, so that a crash does not leave that name on
    // missing data.
    if (fsync(fd) != 0) {
        Error why{"cannot sync " + path + ": " + std::strerror(errno), path};
        close(fd);
        unlink(path.c_str());
        return why;
    }
    close(fd);
    // mkstemp makes the file readable by its owner alone; this lets other users read the picture
    // too.
    chmod(path.c_str(), 0644);
    return path;
}

// One setting for the whole process, shared by every gallery until SimulateNaming changes it.
DesktopGallery::Naming gNaming = DesktopGallery::Naming::Native;

// An exclusive rename where the C library has one (glibc's renameat2); elsewhere (a browser's C library)
// it answers ENOSYS, and the name is claimed with an exclusive create instead.
int RenameNoReplace(const char* from, const char* to) {
#if defined(RENAME_NOREPLACE)
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#endif
}

// Some file systems (removable cards, some phone storage) have no hard links; a browser's in-memory one
// answers EMLINK, as a file system does whose link count a file cannot grow.
bool NoHardLinks(int e) { return e == EPERM || e == EOPNOTSUPP || e == ENOSYS || e == EMLINK; }

// Puts the finished file `tmp` under `name` only if that name is free: 0, or the errno (EEXIST when the
// name is taken). A hard link where the file system has them; else an exclusive rename; else the name is
// claimed with an exclusive create and the finished file moved over that claim, which is ours.
// *moved tells whether `tmp` itself became the picture (it is gone then).
int PlaceUnderFreeName(const std::string& tmp, const std::string& name, bool* moved) {
    *moved = false;
    // Starting from EPERM makes the simulated modes look like a refused hard link, so they go on
    // to the next method.
    int e = EPERM;
    if (gNaming == DesktopGallery::Naming::Native) {
        // link fails when the name exists, so the test and the naming are one step. `tmp` remains
        // as a second name for the same file, which the caller removes.
        if (link(tmp.c_str(), name.c_str()) == 0) return 0;
        e = errno;
    }
    if (!NoHardLinks(e)) return e;
    // Stands for "not supported" when the exclusive rename is skipped, so that the check below
    // lets the last method run.
    e = EINVAL;
    if (gNaming != DesktopGallery::Naming::NoHardLinksNoExclusiveRename) {
        if (RenameNoReplace(tmp.c_str(), name.c_str()) == 0) {
            *moved = true;
            return 0;
        }
        e = errno;
    }
    // Only answers meaning that the exclusive rename is unsupported go on to the claim; others,
    // such as EEXIST, return to the caller.
    if (e != EINVAL && e != ENOSYS && e != EOPNOTSUPP) return e;
    // O_EXCL makes the create fail if the name exists, so success means the empty file is this
    // call's own claim and the plain rename below may replace it.
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    close(fd);
    if (rename(tmp.c_str(), name.c_str()) != 0) {
        // Kept before unlink can change errno. The empty claim is then removed, so a failed save
        // leaves no empty picture.
        e = errno;
        unlink(name.c_str());
        return e;
    }
    *moved = true;
    return 0;
}
}  // namespace

void DesktopGallery::SimulateNaming(Naming n) { gNaming = n; }

Result<std::string> DesktopGallery::SaveImageToGallery(const RgbImage& image, const std::string& title,
                                                       const std::string& album, Format format) {
    return SaveImageWithComment(image, title, album, format, "");
}

Result<std::vector<uint8_t>> DesktopGallery::CheckAndEncode(const RgbImage& image, const std::string& title,
                                                            const std::string& album, Format format,
                                                            const std::string& comment) {
    if (!SafeName(title)) return Error{"the title '" + title + "' cannot name a file", ""};
    if (!SafeName(album)) return Error{"the album '" + album + "' cannot name a folder", ""};
    // Pixels are three bytes each, so a 2 by 2 picture needs exactly 12. Widening both sides to
    // size_t before multiplying avoids int overflow.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3)
        return Error{"the picture is empty or malformed", ""};
    // The comment goes to the JPEG encoder alone; a PNG is written without it.
    auto bytes = format == Format::JPEG ? EncodeJpeg(image, 92, comment) : EncodePng(image);
    if (!bytes) return Error{"cannot encode the picture: " + bytes.error().text, ""};
    return bytes;
}

// The log and the returned error carry the exact reason, while the player gets one general
// message.
Result<std::string> DesktopGallery::RefuseSave(const std::string& why) {
    Log::Error("picture not saved: " + why);
    ShowToast(Tr(kSaveFailedToast), ToastLength::Short);
    return Error{why, ""};
}

Result<std::string> DesktopGallery::SaveImageWithComment(const RgbImage& image, const std::string& title,
                                                         const std::string& album, Format format,
                                                         const std::string& comment) {
    auto refuse = [&](const std::string& why) { return RefuseSave(why); };
    // Checked and encoded before anything touches the disk, so a bad title or picture leaves no
    // folder or file behind.
    auto bytes = CheckAndEncode(image, title, album, format, comment);
    if (!bytes) return refuse(bytes.error().text);
    std::string dir = storage::Join(storage::PicturesDir(), album);
    if (auto r = storage::MakeDirs(dir); !r) return refuse(r.error().text);
    auto written = WriteTemp(dir, *bytes);
    if (!written) return refuse(written.error().text);
    const std::string tmp = std::move(*written);
    std::string err;
    const char* ext = format == Format::JPEG ? ".jpg" : ".png";
    // The finished file goes under its name only if that name is free, so an existing picture is never
    // replaced; a taken name gets a number.
    std::string file;
    bool moved = false;
    // Tries "cat.jpg", then "cat-2.jpg" and so on up to "cat-999.jpg". Only a taken name moves on
    // to the next number; any other error ends the search.
    for (int n = 1; n < 1000 && file.empty(); ++n) {
        std::string name = title;
        if (n > 1) {
            name += "-";
            name += std::to_string(n);
        }
        name += ext;
        std::string candidate = storage::Join(dir, name);
        int e = PlaceUnderFreeName(tmp, candidate, &moved);
        if (e == 0) file = candidate;
        else if (e != EEXIST) {
            err = "cannot name " + candidate + ": " + std::strerror(e);
            break;
        }
    }
    // Left over after a link or a failure; already gone after a rename.
    if (!moved) unlink(tmp.c_str());
    if (file.empty()) return refuse(err.empty() ? "no free file name for " + title : err);
    // Syncing the folder helps the new name itself survive a crash. It is an extra step: if the
    // folder cannot be opened, the save still succeeds.
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    Log::Info("picture saved: " + file);
    return file;
}

void DesktopGallery::ShowToast(const std::string& text, ToastLength length) { toasts_.Push(text, length); }

void DesktopGallery::Update() { toasts_.Advance(Time::deltaTime); }

void DesktopGallery::OnGui(Gui& gui) {
    if (toasts_.Empty()) return;
    IRect r = ToastRect();
    // A toast floats over the game as on a phone: the player sees it, a capture of the game never holds it.
    gui.SetOverlay(true);
    gui.DrawTexture(r, "Sprites/ui/toast-bg");
    // The text box is inset by 30 at each side and 10 above and below, so the 900 by 170 toast
    // leaves 840 by 150 for words.
    gui.DrawText({r.x + 30, r.y + 10, r.w - 60, r.h - 20}, toasts_.Current(), 40, Color{1, 1, 1, 1});
    gui.SetOverlay(false);
}

}  // namespace zel
