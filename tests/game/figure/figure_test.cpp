// The layer rules of a girl on a bare node tree, with no screen and no engine around it.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/figure/Figure.h"

namespace zel::test {
namespace {

namespace figure = game::figure;

// A girl node as prefabs/Girl.json builds it: `layers` children, each with an image.
std::unique_ptr<Node> BareGirl(int layers = 12) {
    auto girl = std::make_unique<Node>("Girl");
    for (int i = 0; i < layers; ++i) {
        // Built by appending: g++ 12's -O3 gives a false -Wrestrict on "L" + std::to_string(i).
        std::string name = "L";
        name += std::to_string(i);
        girl->AddChild(std::make_unique<Node>(name))->AddComponent<Image>();
    }
    return girl;
}

// What a player sees on a layer: nothing while it is off, else its picture.
std::string Shown(Node* girl, int layer) {
    Image* img = figure::LayerImage(girl, layer);
    return img->IsEnabled() ? img->Sprite() : "(off)";
}

// Putting items on and off one at a time must leave the girl as a full redraw of the row she ends with
// shows her: the photo tiles and the cover redraw her from the row, the dress-up screen only wears.
TEST(Figure, WearingItemByItemShowsWhatARedrawOfTheRowShows) {
    std::mt19937 rng(16);
    for (int girlNumber = 1; girlNumber <= 5; ++girlNumber) {
        int row[16] = {};
        auto worn = BareGirl();
        figure::DrawRow(worn.get(), row, nullptr, girlNumber);
        for (int tap = 0; tap < 400; ++tap) {
            const int c = std::uniform_int_distribution<int>(1, 11)(rng);
            int id = std::uniform_int_distribution<int>(1, 12)(rng);
            if (id == row[c]) id = 0;  // a tap on the worn item takes it off
            figure::Wear(worn.get(), row, nullptr, c, id, girlNumber);

            auto redrawn = BareGirl();
            figure::DrawRow(redrawn.get(), row, nullptr, girlNumber);
            for (int layer : {figure::kNecklace, figure::kTights, figure::kShoes, figure::kLower, figure::kBlouse,
                              figure::kBag, figure::kHair, figure::kCrown})
                ASSERT_EQ(Shown(worn.get(), layer), Shown(redrawn.get(), layer))
                    << "girl " << girlNumber << ", tap " << tap << " (category " << c << ", item " << id << "), layer "
                    << layer;
            // One lower garment at most in the row, and never a dress with a blouse.
            ASSERT_LE((row[3] != 0) + (row[5] != 0) + (row[6] != 0) + (row[7] != 0), 1) << "tap " << tap;
            ASSERT_FALSE(row[3] != 0 && row[4] != 0) << "tap " << tap;
        }
    }
}

TEST(Figure, GirlWithoutSomeLayersOrNoneIsDrawnWhereSheHasThem) {
    int row[16] = {};
    row[1] = 4;
    row[11] = 2;
    // A girl with only body, necklace and tights layers: the others are skipped, not written past.
    auto girl = BareGirl(3);
    figure::DrawPosedRow(girl.get(), row, nullptr, 2);
    figure::Wear(girl.get(), row, nullptr, 11, 5, 2);
    EXPECT_EQ(Shown(girl.get(), figure::kBody), std::string(figure::kRoot) + "pers2");
    EXPECT_EQ(Shown(girl.get(), figure::kNecklace), "(off)");
    EXPECT_EQ(row[11], 5);
    EXPECT_EQ(figure::LayerImage(girl.get(), figure::kHair), nullptr);
    figure::DrawRow(nullptr, row, nullptr, 2);
    figure::Wear(nullptr, row, nullptr, 4, 1, 2);
    EXPECT_EQ(row[4], 1);
}

TEST(Figure, PoseMirrorsTheGirlAndKeepsHerSize) {
    struct {
        int pose;
        float sx;
    } cases[] = {{2, -1}, {1, 1}, {0, 1}, {2, -1}};
    auto girl = BareGirl();
    girl->SetLocalScale({0.85f, 0.85f, 1});
    for (auto& c : cases) {
        int row[16] = {c.pose};
        figure::DrawPosedRow(girl.get(), row, nullptr, 1);
        EXPECT_FLOAT_EQ(girl->LocalScale().x, c.sx) << "pose " << c.pose;
        EXPECT_FLOAT_EQ(girl->LocalScale().y, 0.85f);
        EXPECT_FALSE(girl->Child(figure::kExtra)->ActiveSelf());
    }
}

}  // namespace
}  // namespace zel::test
