/*
 * Holds the settings as one JSON object in memory and writes the whole object back after each
 * change. The constructor loads the file once; the getters then read memory only, checking type
 * and range before they convert. Setters and DeleteKey change the object first and then call Save,
 * which records the outcome. Get makes the shared store on first use, so the data folder must be
 * set before that unless Open has already chosen a file.
 */
#include "engine/storage/Prefs.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/Storage.h"

namespace zel {

namespace {
std::unique_ptr<Prefs>& Current() {
    static std::unique_ptr<Prefs> p;
    return p;
}
}  // namespace

Prefs& Prefs::Get() {
    auto& p = Current();
    if (!p) p = std::make_unique<Prefs>(storage::Join(storage::DataDir(), "prefs.json"));
    return *p;
}

// Destroys the previous shared store, so a reference from an earlier Get must not be used
// afterwards.
void Prefs::Open(const std::string& file) { Current() = std::make_unique<Prefs>(file); }

Prefs::Prefs(std::string file) : file_(std::move(file)) {
    if (!storage::Exists(file_)) return;
    auto text = storage::ReadFile(file_);
    // A read error is carried into parsed, so unreadable and malformed files take the same branch
    // below.
    auto parsed = text ? Parse(*text) : Result<nlohmann::json>(text.error());
    if (parsed) {
        data_ = std::move(*parsed);
    } else {
        // Keep the damaged file for inspection and start from defaults.
        const std::string aside = storage::FreeAsidePath(file_, ".bad");
        Log::Error("preferences '" + file_ + "' cannot be read (" + parsed.error().text + "); kept aside as " + aside +
                   ", using defaults");
        storage::Rename(file_, aside);
    }
}

Result<nlohmann::json> Prefs::Parse(const std::string& text) {
    auto j = jsontext::Parse(text);
    // The store looks up and assigns by key, and assigning by key into an array would throw.
    if (j && !j->is_object()) return Error{"not a JSON object", {}};
    return j;
}

bool Prefs::HasKey(const std::string& key) const { return data_.contains(key); }

float Prefs::GetFloat(const std::string& key, float fallback) const {
    auto it = data_.find(key);
    if (it == data_.end() || !it->is_number()) return fallback;
    // A value no float can hold (an edited or damaged file) reads as missing.
    double v = it->get<double>();
    // 1e39 is finite as a double but above the float maximum of about 3.4e38, so it gives the
    // fallback.
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max())) return fallback;
    return static_cast<float>(v);
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    auto it = data_.find(key);
    if (it == data_.end() || !it->is_number_integer()) return fallback;
    // Large unsigned values are compared before narrowing: 4294967297 is above 2147483647 and
    // gives the fallback instead of wrapping to 1.
    if (it->is_number_unsigned()) {
        auto v = it->get<uint64_t>();
        return v <= uint64_t(std::numeric_limits<int>::max()) ? int(v) : fallback;
    }
    auto v = it->get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? int(v) : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = data_.find(key);
    return it != data_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

Status Prefs::SetFloat(const std::string& key, float v) {
    data_[key] = v;
    return Save();
}
Status Prefs::SetInt(const std::string& key, int v) {
    data_[key] = v;
    return Save();
}
Status Prefs::SetString(const std::string& key, const std::string& v) {
    data_[key] = v;
    return Save();
}
void Prefs::DeleteKey(const std::string& key) {
    data_.erase(key);
    Save();
}

Status Prefs::Save() {
    auto dir = std::filesystem::path(file_).parent_path();
    if (!dir.empty()) storage::MakeDirs(dir.string());
    auto r = storage::AtomicWrite(file_, data_.dump());
    if (!r) Log::Error("preferences not saved: " + r.error().text);
    // Every save writes all settings, so a success here also covers changes that an earlier failed
    // write left in memory.
    lastWrite_ = r;
    return r;
}

}  // namespace zel
