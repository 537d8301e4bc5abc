// The recipe reader of gallery pictures: any bytes as a picture. A recipe it gives back is whole and in
// range, and written again into a picture of its own it reads back the same.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "game/magazine/CoverRecipe.h"

using namespace zel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    game::RecipeError why = game::RecipeError::None;
    auto recipe = game::ReadCoverRecipe({data, size}, &why);
    if (!recipe) {
        if (why == game::RecipeError::None) fuzz::Fail("no recipe and no reason");
        (void)game::RecipeErrorText(why);
        return 0;
    }
    for (size_t i = 0; i < game::kRecipeValues; ++i) {
        if ((*recipe)[i] < 0 || (*recipe)[i] > game::kRecipeMax[i]) fuzz::Fail("a recipe value out of range");
    }
    // Start of image, one comment segment with the recipe written again, end of image.
    const std::string text = game::CoverRecipeText(*recipe);
    std::vector<unsigned char> picture = {0xFF, 0xD8, 0xFF, 0xFE};
    const size_t length = text.size() + 2;
    picture.push_back(static_cast<unsigned char>(length >> 8));
    picture.push_back(static_cast<unsigned char>(length & 0xFF));
    picture.insert(picture.end(), text.begin(), text.end());
    picture.insert(picture.end(), {0xFF, 0xD9});
    auto again = game::ReadCoverRecipe(picture);
    if (!again || *again != *recipe) fuzz::Fail("a recipe written again does not read back the same");
    return 0;
}
