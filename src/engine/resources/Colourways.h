#pragma once
// The loader's one hook for colourways (see docs/ENGINE.md, "Colourways"): a picture path "BASE~k" is the
// picture BASE recoloured into colourway k by the art pack's weight map "BASE-mask.png" and table
// "BASE.colours". The result depends on those three files alone, so the picture cache may drop it and make
// it again at any time. A missing or damaged map or table leaves the picture as drawn (logged once).
#include <optional>
#include <string>

#include "engine/resources/ColourwayMath.h"

namespace zel {

struct SpriteData;

namespace colourway {

// The table beside picture file stem `baseFile` (the base path under the asset root, no extension), or none.
std::optional<Table> ReadTable(const std::string& baseFile);
// Recolours `sprite` (decoded from `baseFile`.png, trimmed to its opaque bounds) into colourway `way` of
// `table` (the picture's, ReadTable); none: the picture stays as drawn.
void Recolour(SpriteData& sprite, const std::string& baseFile, const std::optional<Table>& table, int way);

}  // namespace colourway
}  // namespace zel
