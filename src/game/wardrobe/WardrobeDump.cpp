/*
 * Copies CharacterInit's shared wardrobe state into one JSON object, slot by slot; Personaje is
 * dereferenced unchecked, so it must be set before the call.
 */
#include "game/wardrobe/WardrobeDump.h"

#include <vector>

#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

nlohmann::json DumpWardrobe() {
    nlohmann::json w;
    w["CC"] = CharacterInit::CC;
    // A default json is null, so starting from an array makes zero slots dump as [].
    nlohmann::json list = nlohmann::json::array();
    for (auto& c : CharacterInit::Personaje->Caracter) {
        if (!c) {
            // An empty slot still takes a place, so list entry 3 is slot 3.
            list.push_back(nullptr);
            continue;
        }
        nlohmann::json rec;
        nlohmann::json rows = nlohmann::json::array();
        for (auto& row : c->IDP) rows.push_back(std::vector<int>(row, row + look::kRowCells));
        rec["IDP"] = std::move(rows);
        rec["IDR"] = std::vector<int>(c->IDR, c->IDR + cover::kCells);
        // Her colours: a row of colourways beside each IDP row, and the cover's beside IDR.
        nlohmann::json colours = nlohmann::json::array();
        for (auto& row : c->COL) colours.push_back(std::vector<int>(row, row + kCategoryCount));
        rec["colours"] = std::move(colours);
        rec["coverColours"] = std::vector<int>(c->IDRCol, c->IDRCol + kCategoryCount);
        // Moving is fine here because rec is made anew on each pass.
        list.push_back(std::move(rec));
    }
    w["Caracter"] = std::move(list);
    return w;
}

}  // namespace zel::game
