/*
 * Chooses the asset folder from candidate places in a fixed order, the places being gathered
 * separately from the running process.
 */
#include "app/AssetRoot.h"

#include <cstdlib>

namespace zel::app {

namespace {
bool HoldsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "scenes" / "index.json", ec);
}
}  // namespace

std::string FindAssetRoot(const AssetRootPlaces& p) {
    // An explicit path or the environment's is returned unchecked, so a wrong one does not fall
    // through to later places.
    if (!p.given.empty()) return p.given;
    if (!p.environment.empty()) return p.environment;
    if (!p.executableDir.empty()) {
        if (!p.installed.empty()) {
            // From /opt/x/bin, "../share/x" gives /opt/x/share/x; an absolute installed path
            // replaces executableDir altogether.
            auto installed = (p.executableDir / p.installed).lexically_normal();
            if (HoldsAssets(installed)) return installed.string();
        }
        auto beside = p.executableDir / "assets";
        if (HoldsAssets(beside)) return beside.string();
    }
    return p.build.empty() ? std::string("assets") : p.build;
}

AssetRootPlaces CurrentAssetRootPlaces(const std::string& given) {
    AssetRootPlaces p;
    p.given = given;
    if (const char* env = std::getenv("ZELVORIN_ASSET_ROOT"); env) p.environment = env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link can't be read, executableDir stays empty and FindAssetRoot skips both places
    // relative to it.
    if (!ec) p.executableDir = exe.parent_path();
#ifdef ZEL_INSTALLED_ASSET_DIR
    p.installed = ZEL_INSTALLED_ASSET_DIR;
#endif
#ifdef ZEL_DEFAULT_ASSET_ROOT
    p.build = ZEL_DEFAULT_ASSET_ROOT;
#endif
    return p;
}

}  // namespace zel::app
