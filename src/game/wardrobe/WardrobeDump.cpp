#include "game/wardrobe/WardrobeDump.h"

#include <vector>

#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

nlohmann::json DumpWardrobe() {
    nlohmann::json w;
    w["CC"] = CharacterInit::CC;
    nlohmann::json list = nlohmann::json::array();
    for (auto& c : CharacterInit::Personaje->Caracter) {
        if (!c) {
            list.push_back(nullptr);
            continue;
        }
        nlohmann::json rec;
        nlohmann::json rows = nlohmann::json::array();
        for (auto& row : c->IDP) rows.push_back(std::vector<int>(row, row + 16));
        rec["IDP"] = std::move(rows);
        rec["IDR"] = std::vector<int>(c->IDR, c->IDR + 21);
        list.push_back(std::move(rec));
    }
    w["Caracter"] = std::move(list);
    return w;
}

}  // namespace zel::game
