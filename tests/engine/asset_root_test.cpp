// Where the game looks for its assets: the folder given, the variable, an installed layout beside the
// executable, a build tree's assets folder, and last the build's own asset root.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AssetRoot.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

class AssetRootOrder : public GameTest {
protected:
    // A folder that holds a game's assets (scenes/index.json is what marks one).
    std::string MakeRoot(const std::string& dir) {
        fs::create_directories(dir + "/scenes");
        WriteText(dir + "/scenes/index.json", "[]");
        return dir;
    }
};

TEST_F(AssetRootOrder, EachPlaceWinsOverTheOnesAfterIt) {
    const std::string installed = tmp + "/usr/share/zelvorin", beside = tmp + "/usr/bin/assets";
    struct Case {
        const char* what;
        std::string given, environment;
        bool hasInstalled, hasBeside;
        std::string want;
    };
    const Case cases[] = {
        {"the folder given wins", "/given", "/env", true, true, "/given"},
        {"then the variable", "", "/env", true, true, "/env"},
        {"then the installed layout", "", "", true, true, fs::path(installed).lexically_normal().string()},
        {"then a build tree's assets folder", "", "", false, true, beside},
        {"the build's own root only when nothing else is there", "", "", false, false, "/build/assets"},
    };
    for (const Case& c : cases) {
        fs::remove_all(tmp + "/usr");
        fs::create_directories(tmp + "/usr/bin");
        if (c.hasInstalled) MakeRoot(installed);
        if (c.hasBeside) MakeRoot(beside);
        app::AssetRootPlaces p{c.given, c.environment, tmp + "/usr/bin", "../share/zelvorin", "/build/assets"};
        EXPECT_EQ(app::FindAssetRoot(p), c.want) << c.what;
    }
}

TEST_F(AssetRootOrder, FoldersWithoutTheSceneListAreNotTakenForAssets) {
    // An empty share/zelvorin (a half-removed install) or an unrelated "assets" folder is passed over.
    fs::create_directories(tmp + "/usr/share/zelvorin/scenes");
    fs::create_directories(tmp + "/usr/bin/assets/Sprites");
    app::AssetRootPlaces p{"", "", tmp + "/usr/bin", "../share/zelvorin", "/build/assets"};
    EXPECT_EQ(app::FindAssetRoot(p), "/build/assets");
    // With no executable folder known, the build's root is all there is.
    p.executableDir.clear();
    EXPECT_EQ(app::FindAssetRoot(p), "/build/assets");
}

}  // namespace
}  // namespace zel::test
