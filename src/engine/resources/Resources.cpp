// Minimal placeholder until the real loader lands: sizes from the PNG header, no decoding.
#include "engine/resources/Resources.h"

#include <fstream>

#include "engine/storage/Storage.h"

namespace zel {
SpriteData::~SpriteData() = default;
Resources::Resources(std::string root, size_t budget) : root_(std::move(root)), budget_(budget) {}
std::string Resources::PictureFile(const std::string& path) const { return storage::Join(root_, path + ".png"); }
std::shared_ptr<const SpriteData> Resources::Sprite(const std::string&) { return nullptr; }
bool Resources::SpriteSize(const std::string& path, int& w, int& h) {
    auto it = sizes_.find(path);
    if (it == sizes_.end()) {
        std::ifstream in(PictureFile(path), std::ios::binary);
        unsigned char hdr[24] = {};
        std::pair<int, int> s{-1, -1};
        if (in.read(reinterpret_cast<char*>(hdr), 24))
            s = {(hdr[16] << 24) | (hdr[17] << 16) | (hdr[18] << 8) | hdr[19], (hdr[20] << 24) | (hdr[21] << 16) | (hdr[22] << 8) | hdr[23]};
        it = sizes_.emplace(path, s).first;
    }
    w = it->second.first;
    h = it->second.second;
    return w > 0;
}
std::string Resources::SoundFile(const std::string& path) const {
    for (const char* ext : {".wav", ".ogg"}) {
        std::string f = storage::Join(root_, path + ext);
        if (storage::Exists(f)) return f;
    }
    return "";
}
void Resources::ClearCache() {}
}  // namespace zel
