#pragma once
// Files the game writes are replaced atomically: a temporary file in the same folder, flushed and synced,
// renamed over the old one, then the folder synced. A crash at any moment leaves the old or the new file.
#include <optional>
#include <string>
#include <string_view>

namespace zel::storage {

struct Result {
    bool ok = true;
    std::string error;  // what failed, with the path
    explicit operator bool() const { return ok; }
};

Result AtomicWrite(const std::string& path, std::string_view data);
// The whole file, or nullopt (with the reason in *error) when it cannot be read.
// Anything but a regular file (a folder, FIFO, socket or device) is unreadable, found without waiting.
std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr);
// The same checks, for a reader that streams: an open descriptor of a regular file (the caller closes it),
// or -1 with the reason in *error.
int OpenForReading(const std::string& path, std::string* error = nullptr);
bool Exists(const std::string& path);
// Where a damaged file is kept aside: path + suffix, or the first free path + suffix + ".N" (N from 2) when
// earlier copies are already kept there, so no kept copy is ever replaced.
std::string FreeAsidePath(const std::string& path, const std::string& suffix);
Result Remove(const std::string& path);
Result Rename(const std::string& from, const std::string& to);
Result MakeDirs(const std::string& dir);
// One separator between folder and name.
std::string Join(const std::string& dir, const std::string& name);

// Test hook: makes the next atomic writes fail at one stage, as a full disk or an I/O error would.
enum class FailAt { None, Create, Write, Sync, Rename };
void InjectWriteFault(FailAt stage);

// The persistent data folder (set at start-up from --data-dir or SDL's preference path).
void SetDataDir(const std::string& dir);
const std::string& DataDir();
// The pictures folder (XDG_PICTURES_DIR, ~/Pictures, or --pictures-dir).
void SetPicturesDir(const std::string& dir);
const std::string& PicturesDir();
std::string DefaultPicturesDir();

}  // namespace zel::storage
