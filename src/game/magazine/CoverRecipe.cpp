#include "game/magazine/CoverRecipe.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/storage/JsonText.h"

namespace zel::game {

namespace {

constexpr const char* kGame = "Zelvorin";
// Format 2 added the colours; format 1 pictures (without them) are still read.
constexpr int kFormat = 2;
constexpr int kFormatWithoutColours = 1;
// Our recipe is about 90 bytes; a comment much larger than that is not one of ours.
constexpr size_t kMaxRecipeBytes = 1024;
// {"Vec":[...]} nests two deep; anything deeper is not a recipe and is never handed to the parser.
constexpr int kMaxDepth = 2;

constexpr unsigned char kMarker = 0xFF, kSoi = 0xD8, kEoi = 0xD9, kSos = 0xDA, kCom = 0xFE;

// A whole number of a recipe list within 0-`max`, or the reason it is not one.
RecipeError ReadValue(const nlohmann::json& v, int max, int& out) {
    // Whole numbers only: 3.0, "3" and true are refused.
    if (!v.is_number_integer()) return RecipeError::NotWhole;
    // Compared as 64-bit first so a huge value cannot wrap into range.
    const auto n = v.is_number_unsigned()
                       ? static_cast<long long>(std::min<unsigned long long>(v.get<unsigned long long>(), 1ull << 40))
                       : v.get<long long>();
    if (n < 0 || n > max) return RecipeError::OutOfRange;
    out = static_cast<int>(n);
    return RecipeError::None;
}

// Reads one comment's text as a recipe.
std::optional<CoverRecipe> ParseRecipe(std::string_view text, RecipeError& why, RecipeColours& colours) {
    // Unbalanced brackets are left to the parser, which refuses them.
    if (jsontext::Depth(text) > kMaxDepth) {
        why = RecipeError::NotJson;
        return std::nullopt;
    }
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        why = RecipeError::NotJson;
        return std::nullopt;
    }
    auto game = j.is_object() ? j.find("game") : j.end();
    auto format = j.is_object() ? j.find("format") : j.end();
    if (!j.is_object() || game == j.end() || *game != kGame || format == j.end() || !format->is_number_integer() ||
        (*format != kFormat && *format != kFormatWithoutColours)) {
        why = RecipeError::WrongGame;
        return std::nullopt;
    }
    auto vec = j.find("Vec");
    if (vec == j.end() || !vec->is_array() || vec->size() != kRecipeValues) {
        why = RecipeError::WrongCount;
        return std::nullopt;
    }
    CoverRecipe out{};
    for (size_t i = 0; i < kRecipeValues; ++i) {
        why = ReadValue((*vec)[i], kRecipeMax[i], out[i]);
        if (why != RecipeError::None) return std::nullopt;
    }
    colours = {};
    if (*format == kFormat) {
        // Damaged colours are refused as damaged values are.
        auto col = j.find("Col");
        if (col == j.end() || !col->is_array() || col->size() != kRecipeColours) {
            why = RecipeError::WrongColours;
            return std::nullopt;
        }
        for (size_t i = 0; i < kRecipeColours; ++i) {
            why = ReadValue((*col)[i], kRecipeColourMax, colours[i]);
            if (why != RecipeError::None) return std::nullopt;
        }
    }
    why = RecipeError::None;
    return out;
}

}  // namespace

std::string CoverRecipeText(const CoverRecipe& values, const RecipeColours& colours) {
    // A cover in her own colours is written as format 1, byte for byte as before colourways, so older
    // copies of the game read it and nothing changes for a player who never picks a colour.
    const bool own = std::all_of(colours.begin(), colours.end(), [](int c) { return c == 0; });
    nlohmann::json j = {{"game", kGame}, {"format", own ? kFormatWithoutColours : kFormat}, {"Vec", values}};
    // nlohmann keeps members sorted; the line is written in the order players read it.
    std::string text =
        "{\"game\":" + j["game"].dump() + ",\"format\":" + j["format"].dump() + ",\"Vec\":" + j["Vec"].dump();
    if (!own) text += ",\"Col\":" + nlohmann::json(colours).dump();
    return text + "}";
}

const char* RecipeErrorText(RecipeError e) {
    switch (e) {
        case RecipeError::None: return "a recipe";
        case RecipeError::NotJpeg: return "not a JPEG picture";
        case RecipeError::Truncated: return "a segment runs past the end of the file";
        case RecipeError::NoRecipe: return "no cover recipe in the picture";
        case RecipeError::TooLarge: return "a comment too large to be a recipe";
        case RecipeError::NotJson: return "a comment that is not a recipe's JSON";
        case RecipeError::WrongGame: return "a comment of another game or recipe format";
        case RecipeError::WrongCount: return "a recipe without exactly 21 values";
        case RecipeError::WrongColours: return "a recipe without exactly 11 colours";
        case RecipeError::NotWhole: return "a recipe value that is not a whole number";
        case RecipeError::OutOfRange: return "a recipe value out of range";
    }
    return "?";
}

std::optional<CoverRecipe> ReadCoverRecipe(std::span<const unsigned char> jpeg, RecipeError* why,
                                           RecipeColours* colours) {
    RecipeColours localColours{};
    RecipeColours& col = colours ? *colours : localColours;
    RecipeError local = RecipeError::None;
    RecipeError& reason = why ? *why : local;
    if (jpeg.size() < 2 || jpeg[0] != kMarker || jpeg[1] != kSoi) {
        reason = RecipeError::NotJpeg;
        return std::nullopt;
    }
    // What was wrong with the last comment seen, reported when no good one follows.
    RecipeError found = RecipeError::NoRecipe;
    size_t at = 2;
    // Each segment moves at least four bytes on, so the walk ends within the data's length.
    while (at < jpeg.size()) {
        if (jpeg[at] != kMarker) {
            reason = found;
            return std::nullopt;
        }
        // Fill bytes before a marker.
        while (at < jpeg.size() && jpeg[at] == kMarker) ++at;
        if (at >= jpeg.size()) break;
        const unsigned char marker = jpeg[at++];
        // Markers without a length; the picture data (and anything after it) is never searched.
        if (marker == kSos || marker == kEoi) break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (at + 2 > jpeg.size()) {
            reason = RecipeError::Truncated;
            return std::nullopt;
        }
        const size_t length = (size_t(jpeg[at]) << 8) | jpeg[at + 1];
        if (length < 2 || at + length > jpeg.size()) {
            reason = RecipeError::Truncated;
            return std::nullopt;
        }
        if (marker == kCom) {
            std::string_view text(reinterpret_cast<const char*>(jpeg.data() + at + 2), length - 2);
            if (text.size() > kMaxRecipeBytes) {
                found = RecipeError::TooLarge;
            } else {
                RecipeError e = RecipeError::None;
                if (auto recipe = ParseRecipe(text, e, col)) {
                    reason = RecipeError::None;
                    return recipe;
                }
                found = e;
            }
        }
        at += length;
    }
    reason = found;
    return std::nullopt;
}

}  // namespace zel::game
