#include "game/wardrobe/Serilizer.h"

#include <cstdint>
#include <limits>

namespace zel::game {

using nlohmann::json;

void to_json(json& j, const Serilizer2& s) { j = json{{"Vec", s.Vec}}; }

void to_json(json& j, const Serilizer& s) {
    json list = json::array();
    for (auto& p : s.Poze) list.push_back(p);
    j = json{{"Poze", std::move(list)}};
}

void from_json(const json& j, Serilizer2& s) {
    const json& vec = j.at("Vec");
    if (!vec.is_array()) throw json::type_error::create(302, "\"Vec\" must be a list of whole numbers", &vec);
    std::vector<int> values;
    values.reserve(Serilizer2::kValues);
    for (const json& v : vec) {
        // A fraction, a text or a number beyond 32 bits is not a cover value (nlohmann would truncate or
        // wrap it silently). It reads as 0, as an out-of-range value is drawn, so one odd value does not
        // hide every other cover of the archive.
        bool whole = v.is_number_integer();
        if (whole && v.is_number_unsigned()) whole = v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
        if (whole && !v.is_number_unsigned()) {
            int64_t x = v.get<int64_t>();
            whole = x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max();
        }
        values.push_back(whole ? static_cast<int>(v.get<int64_t>()) : 0);
    }
    values.resize(Serilizer2::kValues, 0);
    s.Vec = std::move(values);
}

void from_json(const json& j, Serilizer& s) {
    const json& list = j.at("Poze");
    if (!list.is_array()) throw json::type_error::create(302, "\"Poze\" must be a list of covers", &list);
    Serilizer out;
    out.Poze.reserve(list.size());
    for (const json& rec : list) {
        if (!rec.is_object()) throw json::type_error::create(302, "a cover must be an object with \"Vec\"", &rec);
        out.Poze.push_back(rec.get<Serilizer2>());
    }
    s = std::move(out);
}

std::string ArchiveText(const Serilizer& s) { return json(s).dump(); }

bool ParseArchive(const std::string& text, Serilizer& out, std::string* error) {
    json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        if (error) *error = "not JSON";
        return false;
    }
    if (!j.is_object()) {
        if (error) *error = "not an archive object";
        return false;
    }
    try {
        out = j.get<Serilizer>();
    } catch (const json::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    return true;
}

}  // namespace zel::game
