#pragma once
// The cover's recipe inside a gallery picture: one line of JSON in a JPEG comment segment,
// {"game":"Zelvorin","format":2,"Vec":[21 values],"Col":[11 colourways]}. A cover in her own colours is
// written as format 1 without "Col", as before colourways; format 1 reads as a cover in its own colours. Writing it is
// one line; reading it takes a whole file's bytes from anywhere (foreign or hostile pictures included) and does a
// bounded amount of work. Depends on the standard library, nlohmann json and the engine's JSON depth check only, so a
// fuzz target can call it alone.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace zel::game {

inline constexpr size_t kRecipeValues = 21;
using CoverRecipe = std::array<int, kRecipeValues>;

// Highest value each cell of a cover record can hold (0 pose, 1-11 clothing, 12-15 decor, 16-19 overlays,
// 20 character index); the lowest is 0 everywhere.
inline constexpr CoverRecipe kRecipeMax = {2, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 6, 6, 6, 6, 8, 8, 8, 8, 4};

// The colourway of each clothing category (0-7, 0 the item's own colours), hairstyle first.
inline constexpr size_t kRecipeColours = 11;
using RecipeColours = std::array<int, kRecipeColours>;
inline constexpr int kRecipeColourMax = 7;

// The comment text our pictures carry (always the current format, with its colours).
std::string CoverRecipeText(const CoverRecipe& values, const RecipeColours& colours = {});

// Why a picture gave no recipe.
enum class RecipeError {
    None,
    NotJpeg,       // no JPEG start marker
    Truncated,     // a segment runs past the end of the data
    NoRecipe,      // a JPEG without our comment (a foreign picture)
    TooLarge,      // our comment segment is larger than any recipe
    NotJson,       // the comment is not JSON, or nested deeper than a recipe
    WrongGame,     // JSON of another game or another recipe format
    WrongCount,    // "Vec" is missing, not a list, or not 21 values
    WrongColours,  // format 2 whose "Col" is missing, not a list, or not 11 values
    NotWhole,      // a value is not a whole number
    OutOfRange,    // a value outside its cell's range
};
const char* RecipeErrorText(RecipeError e);

// The first recipe in the comment segments before the picture data; none, with the reason, otherwise.
// `colours` (when given) receives its colours: all 0 for a format-1 picture.
std::optional<CoverRecipe> ReadCoverRecipe(std::span<const unsigned char> jpeg, RecipeError* why = nullptr,
                                           RecipeColours* colours = nullptr);

}  // namespace zel::game
