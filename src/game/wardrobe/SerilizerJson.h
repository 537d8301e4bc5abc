#pragma once
// The magazine archive's classes as JSON values (nlohmann's to_json/from_json), for code that holds an
// archive in a JSON document; the archive's text and file are read and written by game/wardrobe/Serilizer.h.
#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "game/wardrobe/Serilizer.h"

namespace zel::game {

// Writing gives exactly the archive file's compact form, {"Poze":[{"Vec":[21 integers]},...]}.
void to_json(nlohmann::json& j, const Serilizer2& s);
void to_json(nlohmann::json& j, const Serilizer& s);
// Reading is tolerant of whitespace and of members other than "Poze" and "Vec", and strict about the
// rest: "Poze" must be a list of objects whose "Vec" is a list of whole numbers that fit 32 bits.
// A record of other than 21 values is read as 21: missing values are 0, extra ones are dropped, so
// every record the game holds or writes back has exactly 21 values. A value that is no archive gives the
// reason the archive file's reader gives for the same text.
Result<Serilizer> ArchiveFromJson(const nlohmann::json& j);
Result<Serilizer2> CoverFromJson(const nlohmann::json& j);
// The same for nlohmann's get<>(), which takes a refusal as a thrown nlohmann::json::type_error.
void from_json(const nlohmann::json& j, Serilizer2& s);
void from_json(const nlohmann::json& j, Serilizer& s);

}  // namespace zel::game
