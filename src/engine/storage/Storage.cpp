#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>

namespace zel::storage {

namespace {
std::atomic<int> gFault{0};
std::string gDataDir;
std::string gPicturesDir;

std::string Errno(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

std::string DirOf(const std::string& path) {
    auto p = std::filesystem::path(path).parent_path();
    return p.empty() ? "." : p.string();
}

bool Fault(FailAt stage) { return gFault.load() == static_cast<int>(stage); }
}  // namespace

void InjectWriteFault(FailAt stage) { gFault = static_cast<int>(stage); }

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

Result AtomicWrite(const std::string& path, std::string_view data) {
    const std::string dir = DirOf(path);
    // A unique temporary name in the same folder, so the rename stays on one file system.
    static std::atomic<unsigned> counter{0};
    std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (Fault(FailAt::Create)) return {false, "cannot create '" + tmp + "': injected fault"};
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return {false, Errno("cannot create", tmp)};
    auto fail = [&](const std::string& why) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return Result{false, why};
    };
    size_t done = 0;
    while (done < data.size()) {
        if (Fault(FailAt::Write)) return fail("cannot write '" + tmp + "': injected fault (disk full)");
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(Errno("cannot write", tmp));
        }
        done += static_cast<size_t>(n);
    }
    if (Fault(FailAt::Sync)) return fail("cannot sync '" + tmp + "': injected fault");
    if (::fsync(fd) != 0) return fail(Errno("cannot sync", tmp));
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return {false, Errno("cannot close", tmp)};
    }
    if (Fault(FailAt::Rename)) {
        ::unlink(tmp.c_str());
        return {false, "cannot replace '" + path + "': injected fault"};
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string why = Errno("cannot replace", path);
        ::unlink(tmp.c_str());
        return {false, why};
    }
    // The rename itself is durable only once the folder is synced.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

int OpenForReading(const std::string& path, std::string* error) {
    // O_NONBLOCK: a FIFO or a device in place of a file must not hold the game at open(); the type is
    // then checked on the open file itself, so nothing can be swapped in between the look and the read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = Errno("cannot open", path);
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        if (error) *error = Errno("cannot look at", path);
        ::close(fd);
        return -1;
    }
    // A folder, FIFO, socket or device is not a file: it must not pass for an empty one or be waited on.
    if (!S_ISREG(st.st_mode)) {
        if (error) *error = "'" + path + "' is not a file";
        ::close(fd);
        return -1;
    }
    // Back to blocking reads: a regular file never waits, and some file systems dislike O_NONBLOCK.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::optional<std::string> ReadFile(const std::string& path, std::string* error) {
    int fd = OpenForReading(path, error);
    if (fd < 0) return std::nullopt;
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = Errno("read error on", path);
            ::close(fd);
            return std::nullopt;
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

Result Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return {false, Errno("cannot delete", path)};
    return {};
}

Result Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return {false, Errno("cannot rename", from)};
    return {};
}

Result MakeDirs(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return {false, "cannot create folder '" + dir + "': " + ec.message()};
    return {};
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
