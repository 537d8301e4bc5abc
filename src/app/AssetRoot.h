#pragma once
// Where the game finds its pictures, sounds, scenes and settings.
#include <filesystem>
#include <string>

namespace zel::app {

struct AssetRootPlaces {
    std::string given;                    // --asset-root
    std::string environment;              // ZELVORIN_ASSET_ROOT
    std::filesystem::path executableDir;  // folder of the running game; empty when unknown
    std::string installed;                // installed data folder, relative to the executable's folder
    std::string build;                    // the asset root of the build the game was compiled in
};

// The first of: the folder given on the command line, the environment variable, the installed data folder
// beside the game (bin/../share/zelvorin), an "assets" folder right beside the game (a build tree), and
// last the build's own asset root, a fallback for development. A candidate found on disk counts only when
// it holds scenes/index.json; the given folder and the variable are taken as they are, so that a wrong
// one is reported instead of silently replaced.
std::string FindAssetRoot(const AssetRootPlaces& places);

// The places of this process: the executable from /proc/self/exe and the folders compiled in.
AssetRootPlaces CurrentAssetRootPlaces(const std::string& given);

}  // namespace zel::app
