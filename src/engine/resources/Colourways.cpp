#include "engine/resources/Colourways.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/AssetLog.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "pngio/Png.h"

namespace zel::colourway {

namespace {

// Through SDL_RWops, the form that also reads from an Android package and the browser's file system.
bool ReadWhole(const std::string& file, std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        SDL_ClearError();
        return false;
    }
    AssetLog::Opened(file);
    const Sint64 size = SDL_RWsize(rw);
    // No map or table of the art pack comes near this; anything larger is not one of them.
    constexpr Sint64 kMaxBytes = Sint64(8) << 20;
    bool ok = size >= 0 && size <= kMaxBytes;
    if (ok) {
        out.resize(static_cast<size_t>(size));
        ok = size == 0 || SDL_RWread(rw, out.data(), 1, out.size()) == out.size();
    }
    SDL_RWclose(rw);
    return ok;
}

// Each broken colourway file is reported once, not at every redraw of the girl wearing it.
void WarnOnce(const std::string& text) {
    static std::mutex lock;
    static std::set<std::string> said;
    std::lock_guard<std::mutex> hold(lock);
    if (said.insert(text).second) Log::Warn(text);
}

}  // namespace

std::optional<Table> ReadTable(const std::string& baseFile) {
    std::vector<uint8_t> bytes;
    if (!ReadWhole(baseFile + ".colours", bytes)) return std::nullopt;
    auto table = ParseTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!table) WarnOnce("colourways: " + baseFile + ".colours is not a colourway table");
    return table;
}

void Recolour(SpriteData& sprite, const std::string& baseFile, const std::optional<Table>& table, int way) {
    if (!sprite.surface || way < 1 || way >= kCount) return;
    std::vector<uint8_t> bytes;
    if (!table || !ReadWhole(baseFile + "-mask.png", bytes)) {
        WarnOnce("colourways: no colourway table or weight map for " + baseFile + "; drawn in its own colours");
        return;
    }
    auto mask = png::DecodeMemory(bytes, png::Layout::Rgb);
    if (!mask || table->atX + mask->width > sprite.width || table->atY + mask->height > sprite.height) {
        WarnOnce("colourways: the weight map of " + baseFile + " does not fit its picture; drawn in its own colours");
        return;
    }
    const Matrix M = MatrixFor(table->colours[0], table->colours[static_cast<size_t>(way)], table->hue);
    SDL_Surface* s = sprite.surface;
    const IRect& o = sprite.opaque;
    // The part of the kept (opaque) picture the map covers, in picture coordinates.
    const int x0 = std::max(o.x, table->atX), x1 = std::min(o.x + o.w, table->atX + mask->width);
    const int y0 = std::max(o.y, table->atY), y1 = std::min(o.y + o.h, table->atY + mask->height);
    for (int y = y0; y < y1 && x0 < x1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y - o.y) * size_t(s->pitch));
        const uint8_t* w =
            mask->pixels.data() + (size_t(y - table->atY) * size_t(mask->width) + size_t(x0 - table->atX)) * 3;
        Apply(M, row + (x0 - o.x), size_t(x1 - x0), w, 3);
    }
}

}  // namespace zel::colourway
