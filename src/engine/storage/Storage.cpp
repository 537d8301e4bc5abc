#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core/AssetLog.h"

namespace zel::storage {

namespace {
std::atomic<int> gFault{0};
std::string gDataDir;
std::string gPicturesDir;
std::function<void(const std::string&)> gAfterWrite;

// "what 'shown': reason", about the caller's file `context`.
Error Errno(const std::string& what, const std::string& shown, const std::string& context) {
    return {what + " '" + shown + "': " + std::strerror(errno), context};
}
Error Errno(const std::string& what, const std::string& path) { return Errno(what, path, path); }

std::string DirOf(const std::string& path) {
    auto p = std::filesystem::path(path).parent_path();
    return p.empty() ? "." : p.string();
}

bool Fault(FailAt stage) { return gFault.load() == static_cast<int>(stage); }
}  // namespace

void InjectWriteFault(FailAt stage) { gFault = static_cast<int>(stage); }

void SetAfterWriteHook(std::function<void(const std::string& path)> hook) { gAfterWrite = std::move(hook); }

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

Status AtomicWrite(const std::string& path, std::string_view data) {
    const std::string dir = DirOf(path);
    // A unique temporary name in the same folder, so the rename stays on one file system.
    static std::atomic<unsigned> counter{0};
    std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (Fault(FailAt::Create)) return Error{"cannot create '" + tmp + "': injected fault", path};
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Errno("cannot create", tmp, path);
    auto fail = [&](Error why) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return Status(std::move(why));
    };
    size_t done = 0;
    while (done < data.size()) {
        if (Fault(FailAt::Write)) return fail({"cannot write '" + tmp + "': injected fault (disk full)", path});
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(Errno("cannot write", tmp, path));
        }
        done += static_cast<size_t>(n);
    }
    if (Fault(FailAt::Sync)) return fail({"cannot sync '" + tmp + "': injected fault", path});
    if (::fsync(fd) != 0) return fail(Errno("cannot sync", tmp, path));
    if (::close(fd) != 0) {
        Error why = Errno("cannot close", tmp, path);
        ::unlink(tmp.c_str());
        return why;
    }
    if (Fault(FailAt::Rename)) {
        ::unlink(tmp.c_str());
        return Error{"cannot replace '" + path + "': injected fault", path};
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Error why = Errno("cannot replace", path);
        ::unlink(tmp.c_str());
        return why;
    }
    // The rename itself is durable only once the folder is synced.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    if (gAfterWrite) gAfterWrite(path);
    return {};
}

Result<int> OpenForReading(const std::string& path) {
    // O_NONBLOCK: a FIFO or a device in place of a file must not hold the game at open(); the type is
    // then checked on the open file itself, so nothing can be swapped in between the look and the read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Errno("cannot open", path);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        Error why = Errno("cannot look at", path);
        ::close(fd);
        return why;
    }
    // A folder, FIFO, socket or device is not a file: it must not pass for an empty one or be waited on.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Error{"'" + path + "' is not a file", path};
    }
    // Back to blocking reads: a regular file never waits, and some file systems dislike O_NONBLOCK.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    AssetLog::Opened(path);
    return fd;
}

Result<std::string> ReadFile(const std::string& path) {
    auto opened = OpenForReading(path);
    if (!opened) return opened.error();
    const int fd = *opened;
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            Error why = Errno("read error on", path);
            ::close(fd);
            return why;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string FreeAsidePath(const std::string& path, const std::string& suffix) {
    std::string aside = path + suffix;
    for (long n = 2; Exists(aside); ++n) aside = path + suffix + "." + std::to_string(n);
    return aside;
}

Status Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        if (errno != ENOENT) return Errno("cannot delete", path);
        return {};
    }
    if (gAfterWrite) gAfterWrite(path);
    return {};
}

Status Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Errno("cannot rename", from);
    if (gAfterWrite) gAfterWrite(to);
    return {};
}

Status MakeDirs(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return Error{"cannot create folder '" + dir + "': " + ec.message(), dir};
    return {};
}

FileLock& FileLock::operator=(FileLock&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

FileLock::~FileLock() {
    // Closing the descriptor lets the lock go, also when the process is killed.
    if (fd_ >= 0) ::close(fd_);
}

namespace {
// The lock file's descriptor: O_NOFOLLOW and the type check keep a link or a FIFO in its place from being
// followed or waited on.
Result<int> OpenLockFile(const std::string& lockPath) {
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return Errno("cannot open the lock file", lockPath);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Error{"the lock file '" + lockPath + "' is not a file", lockPath};
    }
    return fd;
}
}  // namespace

Result<FileLock> TryLock(const std::string& lockPath) {
    auto fd = OpenLockFile(lockPath);
    if (!fd) return fd.error();
    FileLock lock(*fd);
    while (::flock(*fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return FileLock{};
        return Errno("cannot lock", lockPath);
    }
    return lock;
}

Result<FileLock> Lock(const std::string& lockPath, int waitMilliseconds) {
    // Polled rather than blocking, so a copy that is stopped while it holds the lock costs a bounded wait
    // and a clear failure instead of a frozen game.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        auto lock = TryLock(lockPath);
        if (!lock || lock->Held()) return lock;
        if (std::chrono::steady_clock::now() >= until)
            return Error{"'" + lockPath + "' is busy in another copy of the game", lockPath};
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    const std::string prefix = p.filename().string() + ".tmp-";
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
    }
}

void SetDataDir(const std::string& dir) { gDataDir = dir; }
const std::string& DataDir() { return gDataDir; }
void SetPicturesDir(const std::string& dir) { gPicturesDir = dir; }
const std::string& PicturesDir() { return gPicturesDir; }

std::string DefaultPicturesDir() {
    const char* home = std::getenv("HOME");
    std::string h = home ? home : ".";
    const char* cfg = std::getenv("XDG_CONFIG_HOME");
    std::string dirs = cfg && *cfg ? std::string(cfg) + "/user-dirs.dirs" : h + "/.config/user-dirs.dirs";
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env) return env;
    if (auto text = ReadFile(dirs)) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            const std::string key = "XDG_PICTURES_DIR=";
            if (line.rfind(key, 0) != 0) continue;
            std::string v = line.substr(key.size());
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            if (v.rfind("$HOME", 0) == 0) v = h + v.substr(5);
            if (!v.empty()) return v;
        }
    }
    return h + "/Pictures";
}

}  // namespace zel::storage
