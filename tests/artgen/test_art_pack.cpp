// Checks of the generated art and sound pack in the build's asset root.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pngio/Png.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = ZEL_ASSET_ROOT;
const std::string kDress = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
const char* const kNames[5] = {"Razaro", "Vuze", "Ruraz", "Zod", "Ruroza"};

struct Category {
    const char* layer;   // item layer stem
    const char* thumb;   // item-strip stem
    int x0, y0, x1, y1;  // where on the girl canvas the item may lie
};

// Items sit on the shared 640 x 1280 girl canvas; the boxes are the body regions they dress.
const Category kCats[11] = {
    {"coafuri/E-coafura", "B-coafura", 60, 0, 580, 820},
    {"coliere/E-colier", "B-colier", 250, 370, 390, 560},
    {"rochii/E-rochie", "B-rochie", 70, 420, 570, 1200},
    {"bluze/E-bluza", "B-bluza", 110, 420, 530, 860},
    {"fuste/E-fusta", "B-fusta", 70, 600, 570, 1200},
    {"pantaloni/E-pantaloni", "B-pantaloni", 130, 600, 510, 1260},
    {"pantalonasi/E-pantalonasi", "B-pantalonasi", 180, 600, 460, 920},
    {"colanti/E-colanti", "B-colanti", 200, 640, 440, 1265},
    {"pantofi/E-pantofi", "B-pantofi", 200, 960, 440, 1270},
    {"posete/E-poseta", "B-poseta", 150, 420, 600, 1100},
    {"coronite/E-coronita", "B-coronita", 150, 20, 490, 230},
};

std::string png(const std::string& p) { return (kRoot / (p + ".png")).string(); }

struct Image {
    int w = 0, h = 0;
    std::optional<zel::png::Image> px;  // empty when the file cannot be decoded
    unsigned alpha(int x, int y) const { return px->pixels[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
};

Image load(const std::string& path) {
    Image im;
    if (auto decoded = zel::png::DecodeFile(png(path), zel::png::Layout::Rgba)) {
        im.w = decoded->width;
        im.h = decoded->height;
        im.px = std::move(*decoded);
    }
    return im;
}

struct Bounds {
    int x0, y0, x1, y1;
    bool empty() const { return x1 < x0; }
};

Bounds opaque_bounds(const Image& im) {
    Bounds b{im.w, im.h, -1, -1};
    for (int y = 0; y < im.h; ++y)
        for (int x = 0; x < im.w; ++x)
            if (im.alpha(x, y) > 8) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

// Every picture path with a fixed name, and the sounds.
std::vector<std::string> fixed_pictures() {
    std::vector<std::string> p;
    for (int n = 1; n <= 5; ++n) {
        std::string c = std::to_string(n);
        for (const char* s : {"", "-clipit1", "-clipit2", "-wink"}) p.push_back(kDress + "pers" + c + s);
        p.push_back(kDress + "coafuri/pers" + c + "-coafura0");
        p.push_back(kDress + "bluze/pers" + c + "-tshirt");
        p.push_back(std::string("Sprites/butoane&co/") + kNames[n - 1] + "LS");
        p.push_back(std::string("Sprites/butoane&co/norisor") + kNames[n - 1]);
    }
    for (const auto& c : kCats)
        for (int n = 1; n <= 12; ++n) {
            p.push_back(kDress + c.layer + std::to_string(n));
            p.push_back(std::string("Sprites/PREZENTARE ELEMENTE/") + c.thumb + std::to_string(n));
        }
    for (int n = 0; n <= 6; ++n) {
        p.push_back("Sprites/decorat/pereti/pereti" + std::to_string(n));
        p.push_back("Sprites/decorat/podele/podea" + std::to_string(n));
        if (n) {
            p.push_back("Sprites/decorat/lumini/lumini" + std::to_string(n));
            p.push_back("Sprites/decorat/confetti/confetti" + std::to_string(n));
        }
    }
    for (int n = 1; n <= 8; ++n)
        for (const char* s : {"rame/ramaRevista", "titluri/titlu", "subtitlu/subtitlu", "filtre/filtru"})
            p.push_back(std::string("Sprites/revista/") + s + std::to_string(n));
    for (const char* b : {"Pereti", "Podele", "Lumini", "Confetti", "FrameRevista", "Titluri", "Subtitluri", "Filtre"})
        for (const char* s : {"On", "Off"}) p.push_back(std::string("Sprites/butoane&co/btn") + b + s);
    for (const char* u :
         {"bg-start",      "bg-menu",       "bg-dressup",    "bg-photo",      "bg-cover",      "logo",
          "btn-play",      "btn-next",      "btn-back",      "btn-home",      "btn-settings",  "btn-left",
          "btn-right",     "btn-up",        "btn-down",      "btn-reset",     "btn-camera",    "btn-flash",
          "btn-gallery",   "btn-store",     "btn-delete",    "btn-mirror",    "btn-rate",      "btn-more",
          "btn-policy",    "btn-shelf",     "btn-close",     "btn-music-on",  "btn-music-off", "btn-sound-on",
          "btn-sound-off", "btn-yes",       "btn-no",        "btn-play-wide", "panel-dialog",  "panel-shelf",
          "hint-box",      "toast-bg",      "banner-bg",     "slider-bg",     "slider-fill",   "slider-handle",
          "progress-bg",   "progress-fill", "overlay",       "item-slot",     "highlight",     "photo-frame",
          "photo-number1", "photo-number2", "photo-number3", "cover-empty",   "cover-hint"})
        p.push_back(std::string("Sprites/ui/") + u);
    for (int k = 1; k <= 11; ++k)
        for (const char* s : {"-on", "-off"}) p.push_back("Sprites/ui/tabs/tab" + std::to_string(k) + s);
    for (int n = 1; n <= 8; ++n) p.push_back("Sprites/efecte/sparkle" + std::to_string(n));
    for (const char* s :
         {"Sprites/efecte/flash", "Sprites/ads/banner", "Sprites/ads/interstitial", "Sprites/ads/close"})
        p.push_back(s);
    return p;
}

const char* const kSounds[5] = {"Sounds/melodie-principala", "Sounds/melodie-podium", "Sounds/click", "Sounds/shutter",
                                "Sounds/pop"};

// Resource paths named by the scene files. A scene may name a stem that the game completes
// (tab stems, item stems): such a string is met by a file that extends it with a number or '-'.
std::set<std::string> scene_paths() {
    std::set<std::string> out;
    fs::path dir = fs::path(ZEL_SOURCE_DIR) / "assets" / "scenes";
    if (!fs::exists(dir)) return out;
    std::regex re("\"((Sprites|Sounds)/[^\"]*)\"");
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream f(e.path());
        std::stringstream ss;
        ss << f.rdbuf();
        std::string text = ss.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
            // A repeated node names its pictures with the copy's number: check the first copy's.
            std::string path = std::regex_replace((*it)[1].str(), std::regex("\\{i0\\}"), "0");
            out.insert(std::regex_replace(path, std::regex("\\{i\\}"), "1"));
        }
    }
    return out;
}

bool resolves(const std::string& path) {
    bool sound = path.rfind("Sounds/", 0) == 0;
    if (fs::exists(kRoot / (path + (sound ? ".wav" : ".png")))) return true;
    fs::path p = kRoot / path;
    if (!fs::is_directory(p.parent_path())) return false;
    std::string stem = p.filename().string();
    for (const auto& e : fs::directory_iterator(p.parent_path())) {
        std::string n = e.path().filename().string();
        if (n.size() > stem.size() && n.compare(0, stem.size(), stem) == 0 &&
            (std::isdigit(static_cast<unsigned char>(n[stem.size()])) || n[stem.size()] == '-'))
            return true;
    }
    return false;
}

TEST(ArtPack, EveryPathTheGameAsksForHasAFile) {
    std::vector<std::string> missing;
    for (const auto& p : fixed_pictures())
        if (!fs::exists(png(p))) missing.push_back(p + ".png");
    for (const char* s : kSounds)
        if (!fs::exists(kRoot / (std::string(s) + ".wav"))) missing.push_back(std::string(s) + ".wav");
    for (const auto& p : scene_paths())
        if (!resolves(p)) missing.push_back(p + "  (named by a scene file)");
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing under " << kRoot << ":" << list;
}

TEST(ArtPack, EveryPngIs8BitRgbaAndSizedForItsRole) {
    // (path prefix, width, height): the sizes screens are laid out against
    const std::vector<std::tuple<std::string, int, int>> sizes{
        {kDress, 640, 1280},
        {"Sprites/PREZENTARE ELEMENTE/", 180, 180},
        {"Sprites/decorat/", 1000, 1300},
        {"Sprites/revista/", 1000, 1300},
        {"Sprites/butoane&co/btn", 160, 160},
        {"Sprites/butoane&co/norisor", 520, 300},
        {"Sprites/ui/bg-", 1080, 1920},
        {"Sprites/ui/tabs/", 120, 120},
        {"Sprites/ui/btn-delete", 90, 90},
        {"Sprites/ui/btn-yes", 300, 120},
        {"Sprites/ui/btn-no", 300, 120},
        {"Sprites/ui/btn-play-wide", 300, 120},
        {"Sprites/ui/btn-", 160, 160},
        {"Sprites/ui/photo-", 320, 400},
        {"Sprites/ui/cover-", 1000, 1300},
        {"Sprites/efecte/", 64, 64},
        {"Sprites/ads/banner", 960, 150},
        {"Sprites/ads/interstitial", 1080, 1920},
        {"Sprites/ui/logo", 800, 500},
        {"Sprites/ui/overlay", 1080, 1920},
    };
    int seen = 0;
    std::vector<std::string> bad;
    for (const auto& e : fs::recursive_directory_iterator(kRoot)) {
        if (e.path().extension() != ".png") continue;
        ++seen;
        std::string rel = fs::relative(e.path(), kRoot).replace_extension().generic_string();
        auto read = zel::png::ReadHeaderFile(e.path().string());
        const zel::png::Header header = read.value_or(zel::png::Header{});
        const int w = header.width, ht = header.height;
        // A colourway weight map is opaque grey, written as 8-bit RGB; every picture the game shows is RGBA.
        const bool weightMap = rel.size() > 5 && rel.compare(rel.size() - 5, 5, "-mask") == 0;
        if (!read || header.bitDepth != 8 || header.colorType != (weightMap ? 2 : 6)) {
            bad.push_back(rel + (weightMap ? ": not an 8-bit RGB weight map" : ": not an 8-bit RGBA PNG"));
            continue;
        }
        for (const auto& [prefix, sw, sh] : sizes)
            if (rel.rfind(prefix, 0) == 0) {
                // A weight map covers the painted part of its picture: never larger than it.
                if (weightMap ? (w > sw || ht > sh) : (w != sw || ht != sh))
                    bad.push_back(rel + ": " + std::to_string(w) + "x" + std::to_string(ht) + ", want " +
                                  std::to_string(sw) + "x" + std::to_string(sh));
                break;
            }
    }
    EXPECT_GT(seen, 400);
    std::string list;
    for (const auto& b : bad) list += "\n  " + b;
    EXPECT_TRUE(bad.empty()) << list;
}

TEST(ArtPack, LayersAreTransparentAtTheirCorners) {
    std::vector<std::string> layers;
    for (const auto& p : fixed_pictures())
        if ((p.rfind(kDress, 0) == 0) || p.rfind("Sprites/PREZENTARE", 0) == 0 ||
            p.rfind("Sprites/decorat/podele", 0) == 0 || p.rfind("Sprites/decorat/lumini", 0) == 0 ||
            p.rfind("Sprites/decorat/confetti", 0) == 0 || p.rfind("Sprites/revista/titluri", 0) == 0 ||
            p.rfind("Sprites/revista/subtitlu", 0) == 0 || p.rfind("Sprites/efecte/sparkle", 0) == 0 ||
            p.rfind("Sprites/butoane&co/", 0) == 0)
            layers.push_back(p);
    std::vector<std::string> bad;
    for (const auto& p : layers) {
        Image im = load(p);
        if (!im.px) {
            bad.push_back(p + ": unreadable");
            continue;
        }
        // the floor fills the bottom edge, so only its top corners must be clear
        bool floor = p.find("podele") != std::string::npos;
        for (auto [x, y] : {std::pair{0, 0}, {im.w - 1, 0}, {0, im.h - 1}, {im.w - 1, im.h - 1}})
            if ((!floor || y == 0) && im.alpha(x, y) != 0) {
                bad.push_back(p);
                break;
            }
    }
    std::string list;
    for (const auto& b : bad) list += "\n  " + b;
    EXPECT_TRUE(bad.empty()) << "opaque corners:" << list;
}

TEST(ArtPack, FiltersAreTranslucentWashes) {
    for (int n = 1; n <= 8; ++n) {
        Image im = load("Sprites/revista/filtre/filtru" + std::to_string(n));
        ASSERT_TRUE(im.px) << n;
        unsigned lo = 255, hi = 0;
        for (int y = 0; y < im.h; y += 50)
            for (int x = 0; x < im.w; x += 50) {
                lo = std::min(lo, im.alpha(x, y));
                hi = std::max(hi, im.alpha(x, y));
            }
        EXPECT_GE(lo, 30u) << "filter " << n << " leaves part of the photo untinted";
        EXPECT_LE(hi, 110u) << "filter " << n << " hides the photo";
    }
}

TEST(ArtPack, GirlsShareOnePoseAndItemsDressIt) {
    Image first = load(kDress + "pers1");
    ASSERT_TRUE(first.px);
    Bounds body = opaque_bounds(first);
    ASSERT_FALSE(body.empty());
    EXPECT_GT(body.y1, 1200) << "feet belong near the bottom of the canvas";
    for (int n = 1; n <= 5; ++n) {
        Bounds b = opaque_bounds(load(kDress + "pers" + std::to_string(n)));
        EXPECT_LE(
            std::abs(b.x0 - body.x0) + std::abs(b.x1 - body.x1) + std::abs(b.y0 - body.y0) + std::abs(b.y1 - body.y1),
            8)
            << "girl " << n << " stands differently from girl 1";
        for (const char* s : {"-clipit1", "-clipit2", "-wink"}) {
            Bounds e = opaque_bounds(load(kDress + "pers" + std::to_string(n) + s));
            EXPECT_FALSE(e.empty()) << n << s;
            EXPECT_TRUE(e.x0 >= 200 && e.x1 <= 440 && e.y0 >= 200 && e.y1 <= 340) << n << s << " is not over the eyes";
        }
    }
    std::vector<std::string> bad;
    for (const auto& c : kCats)
        for (int n = 1; n <= 12; ++n) {
            std::string p = kDress + c.layer + std::to_string(n);
            Image im = load(p);
            Bounds b = im.px ? opaque_bounds(im) : Bounds{0, 0, -1, -1};
            if (b.empty()) bad.push_back(p + ": empty");
            else if (b.x0 < c.x0 || b.y0 < c.y0 || b.x1 > c.x1 || b.y1 > c.y1 || b.x0 < body.x0 - 90 ||
                     b.x1 > body.x1 + 90)
                bad.push_back(p + ": drawn at " + std::to_string(b.x0) + "," + std::to_string(b.y0) + " - " +
                              std::to_string(b.x1) + "," + std::to_string(b.y1));
        }
    std::string list;
    for (const auto& b : bad) list += "\n  " + b;
    EXPECT_TRUE(bad.empty()) << "items off the body:" << list;
}

// Nothing shows through between layers that should meet: the back hair's cut-out round the figure hugs
// her outline (a wider one left a gap where the wall showed, a white halo at the shoulders under a narrow
// garment), and a shoe that covers most of a foot covers all of it (a boot whose leg leans inward left
// the heel out, and the tights' dots with it).
TEST(ArtPack, LayersMeetWithoutGapsBetweenHairAndFigureOrBootAndFoot) {
    const Image body = load(kDress + "pers1");
    ASSERT_TRUE(body.px);
    std::vector<std::string> bad;
    for (int n = 1; n <= 12; ++n) {
        const std::string p = kDress + "coafuri/E-coafura" + std::to_string(n);
        const Image hair = load(p);
        ASSERT_TRUE(hair.px) << p;
        // Along each row of the shoulders and upper arms: a run of 5 to 16 pixels that neither the hair nor
        // the figure covers, with the hair on one side and the figure on the other, is a margin of the
        // cut-out showing through (the space beside a pigtail or a braid is wider).
        // Beside a pigtail, a ponytail or a braid such a run shows here and there where it tapers; a margin
        // runs down the shoulders and arms, row after row.
        int rows = 0;
        for (int y = 440; y < 640; ++y) {
            int run = 0;
            int last = 0;  // what the run started after: 1 hair, 2 figure
            bool gap = false;
            for (int x = 0; x < hair.w; ++x) {
                const bool h = hair.alpha(x, y) > 128, b = body.alpha(x, y) > 128;
                if (!h && !b) {
                    ++run;
                    continue;
                }
                const int now = h ? 1 : 2;
                gap |= last && now != last && run >= 5 && run <= 16;
                run = 0;
                last = now;
            }
            rows += gap;
        }
        if (rows > 80) bad.push_back(p + ": a gap round the figure on " + std::to_string(rows) + " rows");
    }
    for (int n = 1; n <= 12; ++n) {
        const std::string p = kDress + "pantofi/E-pantofi" + std::to_string(n);
        const Image shoe = load(p);
        ASSERT_TRUE(shoe.px) << p;
        int foot = 0, covered = 0;
        // The foot below the instep (a flat or a strap shoe leaves the top of the foot bare by design).
        for (int y = 1204; y < shoe.h; ++y)
            for (int x = 0; x < shoe.w; ++x)
                if (body.alpha(x, y) > 128) {
                    ++foot;
                    covered += shoe.alpha(x, y) > 128;
                }
        if (covered * 10 > foot * 8 && covered < foot)
            bad.push_back(p + ": " + std::to_string(foot - covered) + " px of the foot show beside the shoe");
    }
    std::string list;
    for (const auto& b : bad) list += "\n  " + b;
    EXPECT_TRUE(bad.empty()) << "layers that do not meet:" << list;
}

TEST(ArtPack, SoundsArePcmAndMelodiesLastALoop) {
    for (const char* s : kSounds) {
        std::ifstream f(kRoot / (std::string(s) + ".wav"), std::ios::binary);
        ASSERT_TRUE(f) << s;
        unsigned char h[44] = {};
        f.read(reinterpret_cast<char*>(h), sizeof h);
        auto u16 = [&](int o) { return h[o] | (h[o + 1] << 8); };
        auto u32 = [&](int o) {
            return uint32_t(h[o]) | (uint32_t(h[o + 1]) << 8) | (uint32_t(h[o + 2]) << 16) | (uint32_t(h[o + 3]) << 24);
        };
        ASSERT_EQ(std::string(reinterpret_cast<char*>(h), 4), "RIFF") << s;
        ASSERT_EQ(std::string(reinterpret_cast<char*>(h + 8), 4), "WAVE") << s;
        EXPECT_EQ(u16(20), 1) << s << " is not PCM";
        EXPECT_EQ(u16(34), 16) << s;
        double secs = double(u32(40)) / (u32(28));
        if (std::string(s).find("melodie") != std::string::npos) {
            EXPECT_GE(secs, 20.0) << s;
            EXPECT_LE(secs, 40.0) << s;
        } else {
            EXPECT_GT(secs, 0.01) << s;
            EXPECT_LT(secs, 1.0) << s;
        }
    }
}

}  // namespace
