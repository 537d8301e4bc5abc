#pragma once
// Files the game writes are replaced atomically: a temporary file in the same folder, flushed and synced,
// renamed over the old one, then the folder synced. A crash at any moment leaves the old or the new file.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace zel::storage {

// Every failure below is an Error whose text says what failed, with the path, and whose context is the
// path the caller gave.
Status AtomicWrite(const std::string& path, std::string_view data);
// Called with the path after every atomic write, removal or rename that changed a file (none is installed by
// default). A platform whose files live in memory until copied out (a browser's storage) uses it to copy
// them out; an empty function removes it.
void SetAfterWriteHook(std::function<void(const std::string& path)> hook);
// The whole file, or the reason it cannot be read.
// Anything but a regular file (a folder, FIFO, socket or device) is unreadable, found without waiting.
Result<std::string> ReadFile(const std::string& path);
// The same checks, for a reader that streams: an open descriptor of a regular file (the caller closes it),
// or the reason.
Result<int> OpenForReading(const std::string& path);
bool Exists(const std::string& path);
// Where a damaged file is kept aside: path + suffix, or the first free path + suffix + ".N" (N from 2) when
// earlier copies are already kept there, so no kept copy is ever replaced.
std::string FreeAsidePath(const std::string& path, const std::string& suffix);
Status Remove(const std::string& path);
Status Rename(const std::string& from, const std::string& to);
Status MakeDirs(const std::string& dir);
// One separator between folder and name.
std::string Join(const std::string& dir, const std::string& name);

// An exclusive advisory lock (flock) on a lock file, held while the object lives, so that two copies of
// the game on one data folder take turns at a file's read-modify-write. The lock file itself is never
// removed (removing it would let two copies lock two different files).
class FileLock {
public:
    FileLock() = default;
    explicit FileLock(int fd) : fd_(fd) {}
    FileLock(FileLock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    FileLock& operator=(FileLock&& o) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
// Takes the lock on `lockPath` (made when missing; refused when it is not a regular file), waiting up to
// `waitMilliseconds` for another process to let it go; after that, or when the file cannot be made, the
// reason ("... is busy in another copy of the game").
Result<FileLock> Lock(const std::string& lockPath, int waitMilliseconds = 5000);
// The same without waiting: a FileLock that is not Held() when another process has it.
Result<FileLock> TryLock(const std::string& lockPath);
// Removes the temporary files that AtomicWrite leaves of `path` when it is killed mid-write
// ("path.tmp-PID-N"). Only for a caller that holds the file's lock: no other copy can be writing them.
void RemoveStaleTemporaries(const std::string& path);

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
