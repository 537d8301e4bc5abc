// artgen: draws the game's pictures and synthesizes its sounds into an asset root.
//
//   artgen --out DIR                       write every picture (.png) and sound (.wav)
//   artgen --contact-sheet FILE [--out DIR] [--only PREFIX]
//                                          also lay out every picture with its path, for review
//   artgen --compose OUT.png [--out DIR] PATH...
//                                          stack already written pictures (resource paths) into one
//   artgen --colourway-sheets PREFIX [--out DIR]
//                                          every item in every colourway, one sheet per category, from
//                                          the pack already written in DIR: PREFIX-FOLDER.png
//   artgen --names                         print the picture list with sizes (Markdown)
//   artgen --icons DIR [--icon-name NAME]  write the application icon as DIR/NxN/apps/NAME.png at the
//                                          usual icon theme sizes
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "art.hpp"
#include "pngio/Png.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

// Writes the 44-byte header and the samples byte by byte, low byte first, so the result does not
// depend on the machine's byte order. A file that cannot be opened leaves the stream failed, and
// the result is then false.
bool write_wav(const std::string& file, const std::vector<int16_t>& s) {
    std::ofstream f(file, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 255));
    };
    auto u16 = [&](uint16_t v) {
        f.put(static_cast<char>(v & 255));
        f.put(static_cast<char>(v >> 8));
    };
    // Two bytes per sample. The RIFF size counts what follows its own field, that is 36 more
    // header bytes: 22050 samples give 44100 and 44136.
    uint32_t data = static_cast<uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second, then bytes per sample frame and bits per sample. All three follow from one
    // 16-bit channel and must change together with it.
    u32(kRate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(data);
    // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE and is stored as FE
    // FF.
    for (int16_t v : s) u16(static_cast<uint16_t>(v));
    return static_cast<bool>(f);
}

// The picture fits a square of CellImg; the remaining 48 px of the cell's height hold the margin
// and two lines of text.
constexpr int CellW = 200, CellH = 236, CellImg = 188;

// A background that makes transparent parts of a picture visible. The clip trims the last squares
// when the area is no multiple of 12.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 12 < h; ++j)
        for (int i = 0; i * 12 < w; ++i) {
            double v = (i + j) % 2 ? 0.86 : 0.96;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Borrows img and returns a new surface that the caller must destroy.
cairo_surface_t* make_cell(cairo_surface_t* img, const Picture& p) {
    cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CellW, CellH);
    cairo_t* cr = cairo_create(cell);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // The smaller ratio keeps the proportions. A 640 x 1280 picture gets k = 0.146875 and becomes
    // 94 x 188 at (53, 4); one smaller than the square is enlarged.
    double k = std::min(double(CellImg) / p.w, double(CellImg) / p.h);
    double w = p.w * k, h = p.h * k, x = (CellW - w) / 2, y = 4 + (CellImg - h) / 2;
    checker(cr, x, y, w, h);
    cairo_save(cr);
    // Moving before scaling keeps x and y in cell pixels.
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // Splits the path into folder and name, and the label drops the first folder: "a/b/c" shows
    // "b/" above "c". Without a slash, npos + 1 wraps to 0, so the folder is empty and the name is
    // the whole path.
    auto slash = p.path.rfind('/');
    std::string a = p.path.substr(0, slash + 1), b = p.path.substr(slash + 1);
    char size[32];
    std::snprintf(size, sizeof size, "  %dx%d", p.w, p.h);
    text_centered(cr, a.substr(a.find('/') + 1), CellW / 2.0, CellImg + 14, 11, CellW - 6, hex(0x666666), false);
    text_centered(cr, b + size, CellW / 2.0, CellImg + 31, 12, CellW - 6, hex(0x222222), true);
    cairo_destroy(cr);
    return cell;
}

// A weight map as the game reads it: opaque grey, the share of each pixel's colour drawn white, cut to
// the painted part of the picture (its place is in the picture's table, colourways.cpp).
bool write_weight_map(cairo_surface_t* s, const std::string& file) {
    // Cairo may still hold back drawing, so the surface is flushed before its memory is read
    // directly.
    cairo_surface_flush(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    Box b = alpha_bounds(s, 0);
    // The bounds include their last row and column. A picture with nothing painted is therefore
    // written as a single black pixel, not as an image of no size.
    if (b.empty()) b = Box{0, 0, 0, 0};
    const int w = b.x1 - b.x0 + 1, h = b.y1 - b.y0 + 1;
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(d + (b.y0 + y) * stride)[b.x0 + x];
            const unsigned a = p >> 24, r = (p >> 16) & 255;
            // Cairo stores colours multiplied by alpha, so this divides it out again with
            // rounding: r = 64 at a = 128 gives (16320 + 64) / 128 = 128. Fully transparent pixels
            // become 0, which also avoids dividing by zero. Red alone is read because the map is
            // grey.
            const unsigned v = a ? std::min(255u, (r * 255 + a / 2) / a) : 0;
            unsigned char* o = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
            o[0] = o[1] = o[2] = static_cast<unsigned char>(v);
        }
    return zel::png::EncodeFile(file, rgb.data(), w, h, 3, static_cast<size_t>(w) * 3).ok();
}

// Runs fn once for each index below n and returns when all calls have finished. Calls overlap in
// time, so fn may share data only through atomics or separate slots.
void parallel(size_t n, const std::function<void(size_t)>& fn) {
    // The thread count may be reported as 0 when it is unknown; one worker is started then.
    unsigned t = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < t; ++i)
        pool.emplace_back([&] {
            // Each worker takes the next free index, so long jobs do not hold up the others.
            // Indices are handed out in rising order, which lets the caller choose what starts
            // first.
            for (size_t j; (j = next.fetch_add(1)) < n;) fn(j);
        });
    for (auto& th : pool) th.join();
}

// Stacks pictures into panels: a "+" among the paths starts the next panel to the right.
// Panels are shown at half size.
int compose(const std::string& outfile, const std::string& root, const std::vector<std::string>& paths) {
    // Starts with one open panel, so paths before the first "+" have a place. "a b + c" gives b
    // over a on the left and c on the right.
    std::vector<std::vector<cairo_surface_t*>> panels(1);
    int w = 0, h = 0;
    for (const auto& p : paths) {
        if (p == "+") {
            panels.emplace_back();
            continue;
        }
        // An existing file is taken as it is; anything else is treated as a resource path below
        // root.
        std::string file = fs::exists(p) ? p : root + "/" + p + ".png";
        auto read = read_png(file);
        if (!read) {
            std::fprintf(stderr, "artgen: cannot read %s\n", file.c_str());
            return 1;
        }
        cairo_surface_t* s = *read;
        // All panels share the largest width and height, so they line up in equal columns.
        w = std::max(w, cairo_image_surface_get_width(s));
        h = std::max(h, cairo_image_surface_get_height(s));
        panels.back().push_back(s);
    }
    // No picture was given, so there is no size to create an image with.
    if (!w) return 1;
    // A single panel keeps its full size. Two panels of 640 x 1280 become one image of 640 x 640.
    double k = panels.size() > 1 ? 0.5 : 1.0;
    cairo_surface_t* out =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w * k * double(panels.size())), int(h * k));
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 1.0, 0.94, 0.97);
    cairo_paint(cr);
    cairo_scale(cr, k, k);
    for (size_t i = 0; i < panels.size(); ++i)
        for (auto* s : panels[i]) {
            // The offset is in unscaled pixels because the scale is already set. Later pictures
            // cover earlier ones, so the order of the paths is the stacking order.
            cairo_set_source_surface(cr, s, double(i) * w, 0);
            cairo_paint(cr);
            cairo_surface_destroy(s);
        }
    cairo_destroy(cr);
    bool ok = write_png(out, outfile).ok();
    cairo_surface_destroy(out);
    return ok ? 0 : 1;
}

// Draws each size afresh and stops at the first failure; sizes finished before it stay on disk.
int write_icons(const std::string& dir, const std::string& name) {
    for (int size : {48, 64, 128, 256, 512}) {
        fs::path sub = fs::path(dir) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        // The error is not looked at here: if the folder is missing, writing the icon fails and is
        // reported below.
        std::error_code ec;
        fs::create_directories(sub, ec);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(s);
        draw_icon(cr, size);
        bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS && write_png(s, (sub / (name + ".png")).string());
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        if (!ok) {
            std::fprintf(stderr, "artgen: cannot write the %dx%d icon into %s\n", size, size, sub.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

// Returns 0 on success, 1 when work failed and 2 for wrong usage.
static int Run(int argc, char** argv) {
    std::string out, sheet, only, compose_out, icons, icon_name = "zelvorin", way_sheets;
    std::vector<std::string> rest;
    bool names = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it. Whatever comes next is the value, even if
        // it looks like an option: "--out --names" sets out to "--names".
        auto val = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "artgen: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--out") out = val();
        else if (a == "--contact-sheet")
            sheet = val();
        else if (a == "--only")
            only = val();
        else if (a == "--compose")
            compose_out = val();
        else if (a == "--icons")
            icons = val();
        else if (a == "--icon-name")
            icon_name = val();
        else if (a == "--colourway-sheets")
            way_sheets = val();
        else if (a == "--names")
            names = true;
        else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr,
                         "usage: artgen --out DIR | --contact-sheet FILE [--out DIR] [--only PREFIX] | "
                         "--compose OUT.png [--out DIR] PATH... | --names | "
                         "--icons DIR [--icon-name NAME]\n");
            return 2;
        } else
            rest.push_back(a);
    }
    // These three modes do not need the picture list, so they leave before it is built. If several
    // are given, the first in this order wins.
    if (!compose_out.empty()) return compose(compose_out, out.empty() ? "." : out, rest);
    if (!icons.empty()) return write_icons(icons, icon_name);
    if (!way_sheets.empty()) return colourway_sheets(out.empty() ? "." : out, way_sheets);

    std::vector<Picture> pics;
    add_girls(pics);
    add_wardrobe(pics);
    add_scenery(pics);
    add_ui(pics);
    std::vector<TextFile> tables;
    // Comes after the other picture lists, so that it is handed the pictures they added.
    add_colourways(pics, tables);
    std::vector<Sound> sounds;
    add_sounds(sounds);

    {  // every path once
        // Pictures are written in parallel under their path, so a repeated path would have two
        // threads writing the same file.
        std::set<std::string> seen;
        for (const auto& p : pics)
            if (!seen.insert(p.path).second) {
                std::fprintf(stderr, "artgen: %s drawn twice\n", p.path.c_str());
                return 1;
            }
    }
    if (names) {
        std::printf("| Picture | Size |\n|---|---|\n");
        for (const auto& p : pics) std::printf("| `%s` | %d x %d |\n", p.path.c_str(), p.w, p.h);
        std::printf("\n| Sound | |\n|---|---|\n");
        for (const auto& s : sounds) std::printf("| `%s` | WAV, 16-bit mono, %d Hz |\n", s.path.c_str(), kRate);
        return 0;
    }
    if (out.empty() && sheet.empty()) {
        std::fprintf(stderr, "artgen: nothing to do (give --out DIR and/or --contact-sheet FILE)\n");
        return 2;
    }
    auto t0 = std::chrono::steady_clock::now();
    // Holds pointers into pics, which must not grow or be reordered from here on.
    std::vector<const Picture*> todo;
    for (const auto& p : pics)
        if (only.empty() || p.path.compare(0, only.size(), only) == 0) todo.push_back(&p);
    if (!out.empty()) {
        // Folders are made before the threads start, and the set reduces the many shared ones to
        // one call each.
        std::set<fs::path> dirs;
        for (const auto* p : todo) dirs.insert(fs::path(out) / fs::path(p->path).parent_path());
        for (const auto& s : sounds) dirs.insert(fs::path(out) / fs::path(s.path).parent_path());
        for (const auto& d : dirs) fs::create_directories(d);
    }
    // One slot per picture, sized in advance, so each job fills its own without a lock and the
    // sheet keeps the list's order.
    std::vector<cairo_surface_t*> cells(todo.size(), nullptr);
    // Counted from several threads. Only zero or not zero matters in the end, and one picture may
    // count twice.
    std::atomic<int> failures{0};
    std::vector<const TextFile*> texts;
    if (!out.empty())
        for (const auto& t : tables)
            if (only.empty() || t.path.compare(0, only.size(), only) == 0) texts.push_back(&t);
    // One index range covers sounds, then tables, then pictures. With 10 sounds, 3 tables and 50
    // pictures, job 12 is the third table and job 13 the first picture. Without an output folder
    // the first two groups are empty; --only does not filter sounds.
    size_t jobs = todo.size() + (out.empty() ? 0 : sounds.size()) + texts.size();
    parallel(jobs, [&](size_t i) {
        // the melodies are the longest jobs: start them first
        size_t ns = jobs - todo.size() - texts.size();
        if (i < ns) {
            const Sound& s = sounds[i];
            if (!write_wav(out + "/" + s.path + ".wav", s.make())) ++failures;
            return;
        }
        // Subtracting the size of each finished group turns i into an index within the next one.
        i -= ns;
        if (i < texts.size()) {
            std::ofstream f(out + "/" + texts[i]->path, std::ios::binary);
            f << texts[i]->make();
            if (!f) {
                std::fprintf(stderr, "artgen: cannot write %s\n", texts[i]->path.c_str());
                ++failures;
            }
            return;
        }
        i -= texts.size();
        const Picture& p = *todo[i];
        cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
        cairo_t* cr = cairo_create(surf);
        p.draw(cr);
        // A drawing error is reported and counted, but the remaining steps and the other jobs
        // still run.
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "artgen: %s: %s\n", p.path.c_str(), cairo_status_to_string(cairo_status(cr)));
            ++failures;
        }
        cairo_destroy(cr);
        if (!out.empty() && !(p.weight_map ? write_weight_map(surf, out + "/" + p.path + ".png")
                                           : write_png(surf, out + "/" + p.path + ".png").ok())) {
            std::fprintf(stderr, "artgen: cannot write %s\n", p.path.c_str());
            ++failures;
        }
        // Must come before the surface is destroyed, since the cell is drawn from it.
        if (!sheet.empty()) cells[i] = make_cell(surf, p);
        cairo_surface_destroy(surf);
    });
    if (!sheet.empty()) {
        int cols = 20;
        // Rounds up, so a part-filled last row counts: 41 cells need (41 + 19) / 20 = 3 rows. The
        // height below is at least one row, so an empty selection still gives a valid image.
        int rows = static_cast<int>((cells.size() + cols - 1) / cols);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * CellW, std::max(1, rows) * CellH);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0.8, 0.8, 0.82);
        cairo_paint(cr);
        for (size_t i = 0; i < cells.size(); ++i) {
            size_t column = i % cols, row = i / cols;
            cairo_set_source_surface(cr, cells[i], double(column) * CellW + 1, double(row) * CellH + 1);
            cairo_paint(cr);
            // The sheet owns the cells once the jobs are done, and each is freed as soon as it is
            // painted.
            cairo_surface_destroy(cells[i]);
        }
        cairo_destroy(cr);
        if (!write_png(s, sheet)) ++failures;
        cairo_surface_destroy(s);
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("artgen: %zu pictures, %zu sounds in %.2f s\n", todo.size(), out.empty() ? size_t(0) : sounds.size(),
                secs);
    return failures ? 1 : 0;
}

// A failure the generator did not foresee (out of memory, say) is reported and ends the run with an error.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}
