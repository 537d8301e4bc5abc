#pragma once
// Covers brought back from the gallery: the recipes inside the game's own album's JPEG pictures.
#include <string>
#include <vector>

#include "game/magazine/CoverRecipe.h"

namespace zel::game {

struct AlbumScan {
    std::vector<CoverRecipe> recipes;    // the whole, in-range recipes found, in file-name order
    std::vector<RecipeColours> colours;  // beside each recipe, its colours (all 0 from format-1 pictures)
    int pictures = 0;                    // JPEG files looked at
    int skipped = 0;                     // of those, the ones that gave no recipe
    size_t bytesRead = 0;                // bytes read from the pictures (their heads up to the first scan)
};

// Reads the JPEG pictures (".jpg", ".jpeg") directly inside `album`. Only files in the album are read: a
// symbolic link is followed only to a regular file in the album itself, folders are not entered, and each
// picture's head (where the recipe sits) is read up to its first scan, never more than 64 KiB. A missing album scans
// as empty, and so does one that is a link leading out of the folder that holds it.
AlbumScan ScanAlbum(const std::string& album);

}  // namespace zel::game
