#include "engine/resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace zel {

SpriteData::~SpriteData() {
    if (surface) SDL_FreeSurface(surface);
}

namespace {

// Opens a file through SDL_RWops (the form that also reads from an Android package); null when absent.
SDL_RWops* OpenFile(const std::string& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    // A missing file is a normal answer here, not an error for the next SDL_GetError reader.
    if (!rw) SDL_ClearError();
    return rw;
}

bool FileExists(const std::string& file) {
    SDL_RWops* rw = OpenFile(file);
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Width and height from a PNG's IHDR chunk, without decoding the picture.
bool ReadPngHeader(const std::string& file, int& w, int& h) {
    SDL_RWops* rw = OpenFile(file);
    if (!rw) return false;
    unsigned char head[24];
    size_t got = SDL_RWread(rw, head, 1, sizeof head);
    SDL_RWclose(rw);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (got != sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    uint32_t pw = BigEndian32(head + 16), ph = BigEndian32(head + 20);
    if (pw == 0 || ph == 0 || pw > (1u << 24) || ph > (1u << 24)) return false;
    w = int(pw);
    h = int(ph);
    return true;
}

// The smallest rectangle holding every pixel with non-zero alpha; empty when the picture is fully clear.
IRect OpaqueBounds(const SDL_Surface* s) {
    int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) {
                first = x;
                break;
            }
        if (first < 0) continue;
        for (int x = s->w - 1; x >= first; --x)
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

std::shared_ptr<SpriteData> Decode(const std::string& file) {
    SDL_RWops* rw = OpenFile(file);
    if (!rw) return nullptr;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        Log::Warn("cannot decode picture " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        Log::Warn("cannot convert picture " + file + ": " + SDL_GetError());
        return nullptr;
    }
    auto data = std::make_shared<SpriteData>();
    data->width = argb->w;
    data->height = argb->h;
    data->opaque = OpaqueBounds(argb);
    if (!data->opaque.Empty()) {
        const IRect& o = data->opaque;
        if (o.x == 0 && o.y == 0 && o.w == argb->w && o.h == argb->h) {
            data->surface = argb;
            argb = nullptr;
        } else {
            data->surface = SDL_CreateRGBSurfaceWithFormat(0, o.w, o.h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!data->surface) {
                Log::Warn("out of memory for picture " + file);
                SDL_FreeSurface(argb);
                return nullptr;
            }
            for (int y = 0; y < o.h; ++y)
                std::memcpy(static_cast<uint8_t*>(data->surface->pixels) + size_t(y) * data->surface->pitch,
                            static_cast<const uint8_t*>(argb->pixels) + size_t(o.y + y) * argb->pitch + size_t(o.x) * 4,
                            size_t(o.w) * 4);
        }
        SDL_SetSurfaceBlendMode(data->surface, SDL_BLENDMODE_BLEND);
        data->bytes = size_t(data->surface->pitch) * size_t(data->surface->h);
    }
    if (argb) SDL_FreeSurface(argb);
    data->bytes += sizeof(SpriteData);
    return data;
}

}  // namespace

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

    auto data = Decode(PictureFile(path));
    if (!data) {
        sizes_[path] = {-1, -1};
        return nullptr;
    }
    sizes_[path] = {data->width, data->height};
    // A picture larger than the whole budget is handed out but not kept.
    if (data->bytes > budget_) return data;
    while (bytes_ + data->bytes > budget_ && !lru_.empty()) {
        auto victim = cache_.find(lru_.back());
        bytes_ -= victim->second.data->bytes;
        cache_.erase(victim);
        lru_.pop_back();
    }
    lru_.push_front(path);
    cache_[path] = Entry{data, lru_.begin()};
    bytes_ += data->bytes;
    return data;
}

bool Resources::SpriteSize(const std::string& path, int& w, int& h) {
    if (path.empty()) return false;
    auto it = sizes_.find(path);
    if (it == sizes_.end()) {
        int pw = -1, ph = -1;
        if (!ReadPngHeader(PictureFile(path), pw, ph)) {
            // Not a PNG we can read the header of; the decoder is the judge (it may be another format).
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

void Resources::ClearCache() {
    cache_.clear();
    lru_.clear();
    sizes_.clear();
    bytes_ = 0;
}

}  // namespace zel
