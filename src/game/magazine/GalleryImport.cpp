#include "game/magazine/GalleryImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace zel::game {

namespace {

namespace fs = std::filesystem;

// Our recipe sits right after the picture's header; nothing past this is needed to find it.
constexpr size_t kMaxHeadBytes = 1u << 20;
// An album with more pictures than this is read only this far.
constexpr size_t kMaxPictures = 4096;

bool IsJpegName(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".jpg" || ext == ".jpeg";
}

// The head of a regular file, read without following a link at its last step; false when it is not one.
bool ReadHead(const fs::path& file, std::vector<unsigned char>& out) {
    out.clear();
    // O_NONBLOCK and O_NOCTTY: a FIFO or a terminal in the album must neither hold the game nor become
    // its controlling terminal before fstat turns it away.
    int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    out.resize(std::min<size_t>(kMaxHeadBytes, size_t(st.st_size)));
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    close(fd);
    out.resize(got);
    return true;
}

}  // namespace

AlbumScan ScanAlbum(const std::string& album) {
    AlbumScan scan;
    std::error_code ec;
    const fs::path root = fs::canonical(album, ec);
    if (ec || !fs::is_directory(root, ec)) return scan;
    // The album lies inside the folder that holds it (the pictures folder, which the player may have
    // named, a link included): an album that is itself a link out of there is not read.
    const fs::path holder =
        fs::canonical(fs::path(album).parent_path().empty() ? "." : fs::path(album).parent_path(), ec);
    if (ec || root.parent_path() != holder) {
        Log::Warn("gallery import: the album '" + album + "' leads out of its pictures folder; not read");
        return scan;
    }
    std::vector<fs::path> names;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end && names.size() < kMaxPictures; it.increment(ec))
        if (IsJpegName(it->path())) names.push_back(it->path());
    std::sort(names.begin(), names.end());
    std::vector<unsigned char> head;
    for (const fs::path& name : names) {
        std::error_code e;
        const fs::file_status link = fs::symlink_status(name, e);
        if (e || fs::is_directory(link)) continue;
        ++scan.pictures;
        fs::path file = name;
        if (fs::is_symlink(link)) {
            // Followed only to a file of the album itself.
            fs::path target = fs::canonical(name, e);
            if (e || target.parent_path() != root) {
                Log::Warn("gallery import: '" + name.string() + "' leads out of the album; skipped");
                ++scan.skipped;
                continue;
            }
            file = target;
        }
        RecipeError why = RecipeError::None;
        std::optional<CoverRecipe> recipe;
        RecipeColours colours{};
        if (ReadHead(file, head)) recipe = ReadCoverRecipe(head, &why, &colours);
        if (!recipe) {
            Log::Info("gallery import: '" + name.filename().string() +
                      "' skipped: " + (why == RecipeError::None ? "not a readable file" : RecipeErrorText(why)));
            ++scan.skipped;
            continue;
        }
        scan.recipes.push_back(*recipe);
        scan.colours.push_back(colours);
    }
    return scan;
}

}  // namespace zel::game
