#pragma once
// Colourways of a picture, as numbers only (no SDL, no files): the art pack's table of a picture's eight
// colourways, the colour matrix that turns the picture's own main colour into another one, and the
// recolouring of pixels under a weight map. The game's loader and the art generator's contact sheet both
// use these, so what the sheet shows is what the game draws.
//
// Why a matrix and not a tint: the art's shading, outlines, prints and highlights are lighter and darker
// forms of the garment's main colour. A linear map M with M*own = new keeps every such form in proportion
// (an outline at 0.55 x own becomes 0.55 x new), leaves greys and whites where the picture's colour has a
// hue of its own, and costs nine multiplications a pixel.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel::colourway {

// Colourways per picture: 0 is the picture as drawn, 1-7 are recoloured from it.
inline constexpr int kCount = 8;
// A path names colourway k of picture BASE as "BASE~k" (k 1-7); colourway 0 is BASE itself, so every
// path the game used before colourways still names the same picture.
inline constexpr char kMark = '~';

// Splits "BASE~k" into BASE and k; false (nothing set) for a plain path or a mark without a colourway 1-7.
inline bool SplitPath(std::string_view path, std::string& base, int& way) {
    const size_t at = path.rfind(kMark);
    if (at == std::string_view::npos || at + 2 != path.size()) return false;
    const char c = path[at + 1];
    if (c < '1' || c >= '0' + kCount) return false;
    base.assign(path.substr(0, at));
    way = c - '0';
    return true;
}
// The path of colourway `way` of `base` (the base itself for 0 or anything outside 1-7).
inline std::string PathOf(const std::string& base, int way) {
    if (way < 1 || way >= kCount) return base;
    return base + kMark + static_cast<char>('0' + way);
}

// The art pack's table beside a picture ("BASE.colours"): the eight colours as 0xRRGGBB, first the
// picture's own main colour, and how much of the change follows the colour's hue (1: greys and whites
// stay; 0: the whole picture's lightness is mapped, as hair needs).
struct Table {
    std::array<uint32_t, kCount> colours{};
    double hue = 1.0;
    // Where the weight map's top-left corner sits in the picture: the map covers only the painted part
    // (a smaller file, read faster at a colour tap); outside it nothing changes colour.
    int atX = 0, atY = 0;
};

inline constexpr std::string_view kTableHeader = "zelvorin-colourways 1";

inline std::string TableText(const Table& t) {
    std::string out(kTableHeader);
    char buf[32];
    std::snprintf(buf, sizeof buf, "\nhue %.2f\nat %d %d\n", t.hue, t.atX, t.atY);
    out += buf;
    for (uint32_t c : t.colours) {
        std::snprintf(buf, sizeof buf, "%06X\n", static_cast<unsigned>(c & 0xFFFFFF));
        out += buf;
    }
    return out;
}

// The table in `text`, or none when it is not one (wrong header, a colour missing or not six hex digits).
inline std::optional<Table> ParseTable(std::string_view text) {
    auto line = [&text]() -> std::string_view {
        const size_t end = text.find('\n');
        std::string_view l = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        return l;
    };
    if (line() != kTableHeader) return std::nullopt;
    Table t;
    std::string_view hue = line();
    if (hue.substr(0, 4) != "hue ") return std::nullopt;
    hue.remove_prefix(4);
    // Hand-parsed: the value is 0.00-1.00 with two decimals, and no locale may change how it reads.
    int whole = 0, frac = 0;
    auto r1 = std::from_chars(hue.data(), hue.data() + hue.size(), whole);
    if (r1.ec != std::errc() || r1.ptr == hue.data() + hue.size() || *r1.ptr != '.') return std::nullopt;
    auto r2 = std::from_chars(r1.ptr + 1, hue.data() + hue.size(), frac);
    if (r2.ec != std::errc() || r2.ptr != hue.data() + hue.size() || r2.ptr - r1.ptr != 3) return std::nullopt;
    t.hue = std::clamp(whole + frac / 100.0, 0.0, 1.0);
    std::string_view at = line();
    if (at.substr(0, 3) != "at ") return std::nullopt;
    at.remove_prefix(3);
    const char* end = at.data() + at.size();
    auto rx = std::from_chars(at.data(), end, t.atX);
    if (rx.ec != std::errc() || rx.ptr == end || *rx.ptr != ' ') return std::nullopt;
    auto ry = std::from_chars(rx.ptr + 1, end, t.atY);
    if (ry.ec != std::errc() || ry.ptr != end || t.atX < 0 || t.atY < 0) return std::nullopt;
    for (auto& c : t.colours) {
        std::string_view v = line();
        unsigned value = 0;
        auto r = std::from_chars(v.data(), v.data() + v.size(), value, 16);
        if (v.size() != 6 || r.ec != std::errc() || r.ptr != v.data() + v.size()) return std::nullopt;
        c = value;
    }
    return t;
}

// A 3x3 colour matrix in fixed point (kOne = 1.0), applied to 8-bit R, G, B.
struct Matrix {
    static constexpr int kShift = 12;
    static constexpr int32_t kOne = 1 << kShift;
    int32_t m[3][3]{};
};

// The matrix taking `own` to `target` (0xRRGGBB), with `hue` as in Table:
//   M = I + (target - own) u^T,  u^T own = 1,
// where u is the own colour's hue direction (u^T grey = 0: greys stay) weighted by `hue` and by how much
// hue the colour has, and its lightness for the rest (shades of any colour follow the new one).
inline Matrix MatrixFor(uint32_t own, uint32_t target, double hue) {
    const double s[3] = {((own >> 16) & 255) / 255.0, ((own >> 8) & 255) / 255.0, (own & 255) / 255.0};
    const double d[3] = {((target >> 16) & 255) / 255.0, ((target >> 8) & 255) / 255.0, (target & 255) / 255.0};
    const double mean = (s[0] + s[1] + s[2]) / 3.0;
    double chroma[3], n2 = 0;
    for (int i = 0; i < 3; ++i) {
        chroma[i] = s[i] - mean;
        n2 += chroma[i] * chroma[i];
    }
    // A colour with little hue cannot steer by it: its share moves to the lightness term.
    double a = n2 > 1e-6 ? std::clamp(hue * std::sqrt(n2) / 0.12, 0.0, hue) : 0.0;
    if (mean < 1e-3) a = n2 > 1e-6 ? 1.0 : 0.0;
    double u[3];
    for (int i = 0; i < 3; ++i)
        u[i] = (a > 0 ? a * chroma[i] / n2 : 0.0) + (mean >= 1e-3 ? (1.0 - a) / (3.0 * mean) : 0.0);
    Matrix out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Bounded so that no entry, times 255, overflows the fixed-point sums.
            const double v = std::clamp((r == c ? 1.0 : 0.0) + (d[r] - s[r]) * u[c], -64.0, 64.0);
            out.m[r][c] = static_cast<int32_t>(std::lround(v * Matrix::kOne));
        }
    return out;
}

// Recolours `count` pixels in place: native 0xAARRGGBB words with straight alpha, each mixed towards
// M*colour by its weight (0 keeps it, 255 takes M*colour). Weights are `weightStep` bytes apart, so an RGB
// weight map's red channel serves without a copy.
inline void Apply(const Matrix& M, uint32_t* px, size_t count, const uint8_t* weight, size_t weightStep) {
    for (size_t i = 0; i < count; ++i, weight += weightStep) {
        const uint32_t w = *weight;
        const uint32_t p = px[i];
        if (w == 0 || (p >> 24) == 0) continue;
        const int32_t rgb[3] = {static_cast<int32_t>((p >> 16) & 255), static_cast<int32_t>((p >> 8) & 255),
                                static_cast<int32_t>(p & 255)};
        uint32_t out = p & 0xFF000000u;
        for (int r = 0; r < 3; ++r) {
            int32_t v =
                (M.m[r][0] * rgb[0] + M.m[r][1] * rgb[1] + M.m[r][2] * rgb[2] + Matrix::kOne / 2) >> Matrix::kShift;
            v = std::clamp(v, 0, 255);
            // Mixed by the weight: anti-aliased edges between recoloured and kept paint stay smooth. Most
            // pixels are wholly one or the other, and skip the mix.
            if (w != 255) {
                const int32_t t = (v - rgb[r]) * static_cast<int32_t>(w) + 128;
                v = rgb[r] + ((t + (t >> 8)) >> 8);
            }
            out |= static_cast<uint32_t>(v) << (16 - 8 * r);
        }
        px[i] = out;
    }
}

}  // namespace zel::colourway
