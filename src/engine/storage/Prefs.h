#pragma once
// The preferences store: small key-value settings in a JSON file in the data folder, written at once and
// atomically on every change. A file that cannot be read is logged, kept aside as ".bad" and read as empty.
#include <nlohmann/json.hpp>
#include <string>

namespace zel {

class Prefs {
public:
    // The store of the running game (its file is <data folder>/prefs.json).
    static Prefs& Get();
    static void Open(const std::string& file);

    explicit Prefs(std::string file);
    bool HasKey(const std::string& key) const;
    // A stored value of another type reads as the fallback.
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    // Each set writes the file; false (logged) when the write failed, the value is kept in memory.
    bool SetFloat(const std::string& key, float v);
    bool SetInt(const std::string& key, int v);
    bool SetString(const std::string& key, const std::string& v);
    void DeleteKey(const std::string& key);
    const std::string& File() const { return file_; }
    // A preferences file's text: true with the stored object in `out`, or false with the reason (not JSON,
    // not an object, nested deeper than any settings need) and `out` untouched.
    static bool Parse(const std::string& text, nlohmann::json& out, std::string& error);

private:
    bool Save();
    std::string file_;
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace zel
