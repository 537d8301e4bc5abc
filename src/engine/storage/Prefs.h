#pragma once
// The preferences store: small key-value settings in a JSON file in the data folder, written at once and
// atomically on every change. A file that cannot be read is logged, kept aside as ".bad" and read as empty.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Result.h"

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
    // Each set writes the file; a failed write is logged and returned, the value is kept in memory.
    Status SetFloat(const std::string& key, float v);
    Status SetInt(const std::string& key, int v);
    Status SetString(const std::string& key, const std::string& v);
    void DeleteKey(const std::string& key);
    // The outcome of the last write (ok before any), for callers that tell the player about a change
    // that was kept in memory only.
    const Status& LastWrite() const { return lastWrite_; }
    const std::string& File() const { return file_; }
    // A preferences file's text: the stored object, or the reason it is none (not JSON, not an object,
    // nested deeper than any settings need).
    static Result<nlohmann::json> Parse(const std::string& text);

private:
    Status Save();
    std::string file_;
    nlohmann::json data_ = nlohmann::json::object();
    Status lastWrite_;
};

}  // namespace zel
