#pragma once
// The dump's "wardrobe" section: CC and every girl's IDP rows and IDR (from CharacterInit's class-wide state).
#include <nlohmann/json.hpp>

namespace zel::game {

nlohmann::json DumpWardrobe();

}  // namespace zel::game
