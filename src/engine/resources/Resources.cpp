#include "engine/resources/Resources.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/core/AssetLog.h"
#include "engine/core/Log.h"
#include "engine/resources/Colourways.h"
#include "pngio/Png.h"

namespace zel {

SpriteData::~SpriteData() {
    if (surface) SDL_FreeSurface(surface);
}

namespace {

// Opens a file through SDL_RWops (the form that also reads from an Android package); null when absent.
// On a file system only a regular file is opened, without waiting: a FIFO or a device under the asset
// root must neither hold the game at open() nor become its controlling terminal.
SDL_RWops* OpenFile(const std::string& file) {
#if defined(__ANDROID__)
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
#else
    SDL_RWops* rw = nullptr;
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    if (fd >= 0) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (std::FILE* f = ::fdopen(fd, "rb")) rw = SDL_RWFromFP(f, SDL_TRUE);
        else
            ::close(fd);
    }
#endif
    // A missing file is a normal answer here, not an error for the next SDL_GetError reader.
    if (!rw) SDL_ClearError();
    else
        AssetLog::Opened(file);
    return rw;
}

bool FileExists(const std::string& file) {
    SDL_RWops* rw = OpenFile(file);
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

// Hands the bytes of an open SDL_RWops to the PNG decoder.
png::Reader RwReader(SDL_RWops* rw) {
    return [rw](void* into, size_t size) { return SDL_RWread(rw, into, 1, size); };
}

// What a PNG's header says, without decoding the picture; the error's context is the file.
Result<png::Header> ReadPngHeader(const std::string& file) {
    SDL_RWops* rw = OpenFile(file);
    if (!rw) return Error{"cannot open " + file, file};
    auto header = png::ReadHeader(RwReader(rw));
    SDL_RWclose(rw);
    if (!header) return Error{header.error().text, file};
    return header;
}

// The smallest rectangle holding every pixel with non-zero alpha; empty when the picture is fully clear.
IRect OpaqueBounds(const png::Image& im) {
    int minX = im.width, minY = im.height, maxX = -1, maxY = -1;
    for (int y = 0; y < im.height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(im.pixels.data() + size_t(y) * size_t(im.width) * 4);
        int first = -1, last = -1;
        for (int x = 0; x < im.width; ++x)
            if (row[x] >> 24) {
                first = x;
                break;
            }
        if (first < 0) continue;
        for (int x = im.width - 1; x >= first; --x)
            if (row[x] >> 24) {
                last = x;
                break;
            }
        if (first < minX) minX = first;
        if (last > maxX) maxX = last;
        if (y < minY) minY = y;
        maxY = y;
    }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

PictureSource gPictureSource = nullptr;

// A decoded picture as a sprite: its opaque part in the canvas format.
Result<std::shared_ptr<SpriteData>> FromImage(const png::Image& im, const std::string& file) {
    auto data = std::make_shared<SpriteData>();
    data->width = im.width;
    data->height = im.height;
    data->opaque = OpaqueBounds(im);
    if (!data->opaque.Empty()) {
        // Only the opaque part is kept, in the canvas format.
        const IRect& o = data->opaque;
        data->surface = SDL_CreateRGBSurfaceWithFormat(0, o.w, o.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!data->surface) return Error{"out of memory for picture " + file, file};
        for (int y = 0; y < o.h; ++y)
            std::memcpy(static_cast<uint8_t*>(data->surface->pixels) + size_t(y) * size_t(data->surface->pitch),
                        im.pixels.data() + (size_t(o.y + y) * size_t(im.width) + size_t(o.x)) * 4, size_t(o.w) * 4);
        SDL_SetSurfaceBlendMode(data->surface, SDL_BLENDMODE_BLEND);
        data->bytes = size_t(data->surface->pitch) * size_t(data->surface->h);
    }
    data->bytes += sizeof(SpriteData);
    return data;
}

// Decodes an open picture file into a sprite; the error's text is the line the log carries, its context
// the file.
Result<std::shared_ptr<SpriteData>> Decode(SDL_RWops* rw, const std::string& file) {
    auto decoded = png::Decode(RwReader(rw), png::Layout::NativeArgb);
    if (!decoded) {
        // The texts the log has always carried for these two cases.
        return Error{
            "cannot decode picture " + file + ": " +
                (decoded.error().text == png::kNotPng ? "Unsupported image format" : "Error reading the PNG file."),
            file};
    }
    return FromImage(*decoded, file);
}

// The sprite of a picture file; null when the file is absent, and also (with a line in the log) when it
// cannot be decoded.
std::shared_ptr<SpriteData> Load(const std::string& file) {
    if (png::Image held; gPictureSource && gPictureSource(file, held)) {
        AssetLog::Opened(file);
        if (auto sprite = FromImage(held, file)) return *sprite;
    }
    SDL_RWops* rw = OpenFile(file);
    if (!rw) return nullptr;
    auto sprite = Decode(rw, file);
    SDL_RWclose(rw);
    if (sprite) return *sprite;
    Log::Warn(sprite.error().text);
    return nullptr;
}

}  // namespace

void Resources::SetPictureSource(PictureSource source) { gPictureSource = source; }

Resources::Resources(std::string assetRoot, size_t budgetBytes) : root_(std::move(assetRoot)), budget_(budgetBytes) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string Resources::PictureFile(const std::string& path) const { return root_ + "/" + path + ".png"; }

std::string Resources::SoundFile(const std::string& path) const {
    if (path.empty()) return "";
    for (const char* ext : {".wav", ".ogg"}) {
        std::string file = root_ + "/" + path + ext;
        if (FileExists(file)) return file;
    }
    return "";
}

std::shared_ptr<const SpriteData> Resources::Sprite(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto it = cache_.find(path); it != cache_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.pos);
        return it->second.data;
    }
    // A path already known to name no picture costs a lookup, not a file system probe, every frame.
    if (auto s = sizes_.find(path); s != sizes_.end() && s->second.first < 0) return nullptr;

    // A colourway ("BASE~k") is its picture recoloured at load: a pure function of the path, so an
    // evicted one is simply made again (engine/resources/Colourways.h).
    std::string base;
    int way = 0;
    const bool recoloured = colourway::SplitPath(path, base, way);
    auto data = Load(PictureFile(recoloured ? base : path));
    if (data && recoloured) colourway::Recolour(*data, root_ + "/" + base, Colourways(base), way);
    if (!data) {
        sizes_[path] = {-1, -1};
        return nullptr;
    }
    sizes_[path] = {data->width, data->height};
    // A picture larger than the whole budget is handed out but not kept.
    if (data->bytes > budget_) return data;
    Trim(data->bytes);
    lru_.push_front(path);
    cache_[path] = Entry{data, lru_.begin()};
    bytes_ += data->bytes;
    return data;
}

std::shared_ptr<const SpriteData> Resources::Cached(const std::string& path) const {
    auto it = cache_.find(path);
    return it == cache_.end() ? nullptr : it->second.data;
}

void Resources::Trim(size_t incoming) {
    if (trimming_) return;
    trimming_ = true;
    // From the least recently used end, passing over pictures held elsewhere (on screen).
    for (auto it = lru_.end(); OverBudget(incoming) && it != lru_.begin();) {
        --it;
        auto victim = cache_.find(*it);
        if (victim->second.data.use_count() > 1 || victim->second.ahead) continue;
        bytes_ -= victim->second.data->bytes;
        cache_.erase(victim);
        it = lru_.erase(it);
    }
    if (OverBudget(incoming) && trimmer_) trimmer_(incoming);
    trimming_ = false;
}

bool Resources::SpriteSize(const std::string& path, int& w, int& h) {
    if (path.empty()) return false;
    auto it = sizes_.find(path);
    if (it == sizes_.end()) {
        int pw = -1, ph = -1;
        std::string base;
        int way = 0;
        // A colourway has its picture's size.
        if (auto header = ReadPngHeader(PictureFile(colourway::SplitPath(path, base, way) ? base : path))) {
            pw = header->width;
            ph = header->height;
        } else {
            // No header we can read; the decoder is the judge.
            auto data = Sprite(path);
            if (data) {
                pw = data->width;
                ph = data->height;
            }
        }
        it = sizes_.insert_or_assign(path, std::pair{pw, ph}).first;
    }
    if (it->second.first < 0) return false;
    w = it->second.first;
    h = it->second.second;
    return true;
}

std::optional<colourway::Table> Resources::Colourways(const std::string& path) {
    std::string base = path;
    int way = 0;
    colourway::SplitPath(path, base, way);
    auto it = tables_.find(base);
    if (it == tables_.end()) it = tables_.emplace(base, colourway::ReadTable(root_ + "/" + base)).first;
    return it->second;
}

void Resources::DecodeAhead(const std::string& path) {
    if (path.empty()) return;
    ahead_.remove(path);
    ahead_.push_back(path);
    while (ahead_.size() > kAheadQueue) ahead_.pop_front();
}

bool Resources::DecodeNextAhead() {
    while (!ahead_.empty()) {
        std::string path = std::move(ahead_.front());
        ahead_.pop_front();
        // Already decoded (drawn meanwhile, or before it was named): kept as the newest; the next one.
        if (auto it = cache_.find(path); it != cache_.end()) {
            Keep(it->second, path);
            continue;
        }
        if (auto s = sizes_.find(path); s != sizes_.end() && s->second.first < 0) continue;
        Sprite(path);
        if (auto it = cache_.find(path); it != cache_.end()) Keep(it->second, path);
        return true;
    }
    return false;
}

void Resources::Keep(Entry& entry, const std::string& path) {
    if (aheadAllowance_ == 0) return;
    if (entry.ahead) {
        kept_.remove(path);
    } else {
        entry.ahead = true;
        keptBytes_ += entry.data->bytes;
    }
    kept_.push_back(path);
    // Past the allowance the oldest kept are ordinary again (the newest is always kept), and the budget
    // may let them go.
    bool released = false;
    while (keptBytes_ > aheadAllowance_ && kept_.size() > 1) {
        const std::string oldest = std::move(kept_.front());
        kept_.pop_front();
        Entry& e = cache_.at(oldest);
        e.ahead = false;
        keptBytes_ -= e.data->bytes;
        released = true;
    }
    if (released) Trim();
}

void Resources::ClearCache() {
    ahead_.clear();
    kept_.clear();
    keptBytes_ = 0;
    cache_.clear();
    lru_.clear();
    sizes_.clear();
    tables_.clear();
    bytes_ = 0;
}

void Resources::ForgetMissing() {
    std::erase_if(sizes_, [](const auto& entry) { return entry.second.first < 0; });
    std::erase_if(tables_, [](const auto& entry) { return !entry.second; });
}

}  // namespace zel
