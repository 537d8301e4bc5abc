// The surprise look: a random outfit within the outfit rules, locked categories kept, every item of every
// category within reach, the same look for the same seed; on the screen, the locks on the tabs, one
// sparkle, the Next button revealed and one undo step.
#include <array>
#include <random>
#include <set>

#include "DressupTest.h"
#include "engine/core/Random.h"
#include "engine/ui/ParticleEffect.h"
#include "game/dressup/SurpriseLook.h"
#include "game/history/UndoHistory.h"

namespace zel::test {
namespace {

using game::SurpriseLook;

// The outfit rules every look keeps: one lower garment at most, never a dress with a blouse, items within
// the strip.
void ExpectWithinTheRules(const int* R, const std::string& where) {
    int lower = 0;
    for (int c : {3, 5, 6, 7}) lower += R[c] != 0;
    EXPECT_LE(lower, 1) << where;
    EXPECT_FALSE(R[3] != 0 && R[4] != 0) << where;
    for (int c = 1; c <= 11; ++c) {
        EXPECT_GE(R[c], 0) << where;
        EXPECT_LE(R[c], 12) << where;
    }
}

// A look within the rules, picked at random, to start a surprise from.
std::array<int, 16> AnyLook(std::mt19937& rng) {
    std::array<int, 16> row{};
    auto item = [&] { return int(rng() % 13); };
    for (int c : {1, 2, 8, 9, 10, 11}) row[static_cast<size_t>(c)] = item();
    const int lower = std::array{0, 3, 5, 6, 7}[rng() % 5];
    if (lower) row[static_cast<size_t>(lower)] = 1 + int(rng() % 12);
    if (lower != 3) row[4] = item();
    row[0] = int(rng() % 3);
    row[12] = int(rng() % 7);
    return row;
}

TEST(Surprise, ManySeedsKeepTheRulesAndTheLocksAndReachEveryItem) {
    std::mt19937 rng(12);
    // seen[c][n]: item n of category c was put on by some surprise.
    std::array<std::set<int>, 12> seen;
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        std::array<bool, 12> locked{};
        for (int c = 1; c <= 11; ++c) locked[static_cast<size_t>(c)] = rng() % 4 == 0;
        const std::array<int, 16> start = AnyLook(rng);
        std::array<int, 16> row = start;
        Random::Seed(seed);
        SurpriseLook::Dress(row.data(), locked, 12);
        const std::string where = "seed " + std::to_string(seed);
        ExpectWithinTheRules(row.data(), where);
        for (int c = 1; c <= 11; ++c) {
            if (locked[static_cast<size_t>(c)])
                EXPECT_EQ(row[static_cast<size_t>(c)], start[static_cast<size_t>(c)]) << where << ", locked " << c;
            else
                seen[static_cast<size_t>(c)].insert(row[static_cast<size_t>(c)]);
        }
        // Pose and decor are no part of a look's clothes.
        EXPECT_EQ(row[0], start[0]) << where;
        EXPECT_EQ(row[12], start[12]) << where;
        // Nothing locked: she always ends up dressed (a hairstyle and one lower garment or a dress).
        if (std::none_of(locked.begin(), locked.end(), [](bool b) { return b; })) {
            EXPECT_NE(row[1], 0) << where;
            EXPECT_NE(row[3] + row[5] + row[6] + row[7], 0) << where;
        }
        // The same seed from the same look gives the same look.
        std::array<int, 16> again = start;
        Random::Seed(seed);
        SurpriseLook::Dress(again.data(), locked, 12);
        EXPECT_EQ(again, row) << where;
    }
    for (int c = 1; c <= 11; ++c)
        for (int n = 1; n <= 12; ++n)
            EXPECT_TRUE(seen[static_cast<size_t>(c)].count(n)) << "category " << c << " item " << n;
}

class SurpriseScreen : public DressupTest {};

TEST_F(SurpriseScreen, LockedDressAndShoesStayAndTheSurpriseIsOneStepWithOneSparkle) {
    SetCells({{3, 5}, {9, 2}, {1, 4}});
    Load("Dressup");
    Step();
    auto* look = C<SurpriseLook>("Canvas/Surprise");
    Tap("Canvas/TabView/Tabs/Tab3/Lock");
    TapTab(9);
    Tap("Canvas/TabView/Tabs/Tab9/Lock");
    EXPECT_TRUE(look->IsLocked(3));
    EXPECT_TRUE(look->IsLocked(9));
    EXPECT_EQ(C<Image>("Canvas/TabView/Tabs/Tab9/Lock")->Sprite(), "Sprites/ui/lock-on");
    EXPECT_EQ(C<Image>("Canvas/TabView/Tabs/Tab4/Lock")->Sprite(), "Sprites/ui/lock-off");
    auto* history = C<game::UndoHistory>("Canvas/History");
    EXPECT_EQ(history->UndoCount(), 0u) << "a lock is no change of her look";
    N("Canvas/Next")->SetActive(false);

    std::set<int> hair;
    for (int k = 0; k < 6; ++k) {
        Tap("Canvas/Surprise");
        EXPECT_EQ(Row()[3], 5);
        EXPECT_EQ(Row()[9], 2);
        EXPECT_EQ(Row()[4], 0) << "no blouse over the kept dress";
        hair.insert(Row()[1]);
        // What she wears is what is drawn.
        EXPECT_EQ(Layer(5)->Sprite(), kDress + "rochii/E-rochie5");
        const int hairColour = game::CharacterInit::Current().COL[0][0];
        EXPECT_EQ(Layer(9)->Sprite(), kDress + "coafuri/E-coafura" + std::to_string(Row()[1]) +
                                          (hairColour ? "~" + std::to_string(hairColour) : ""));
        EXPECT_EQ(game::CharacterInit::Current().COL[0][2], 0) << "the locked dress keeps its colour";
        Wait(1.0);
    }
    EXPECT_GT(hair.size(), 1u) << "the unlocked hairstyle changes";
    EXPECT_EQ(history->UndoCount(), 6u) << "each surprise is one step";
    EXPECT_TRUE(N("Canvas/Next")->ActiveSelf()) << "she is dressed: Next is shown";
    // The sparkles of the last surprise have landed; the next one plays one.
    Tap("Canvas/Surprise");
    int playing = 0;
    for (int k = 1; k <= 8; ++k)
        playing += C<ParticleEffect>("Canvas/Sparkles/Sparkle" + std::to_string(k))->IsPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1) << "one sparkle per surprise";
}

TEST_F(SurpriseScreen, TheLocksLastForTheVisit) {
    Load("Dressup");
    Step();
    Tap("Canvas/TabView/Tabs/Tab1/Lock");
    EXPECT_TRUE(C<SurpriseLook>("Canvas/Surprise")->IsLocked(1));
    Tap("Canvas/TabView/Tabs/Tab1/Lock");
    EXPECT_FALSE(C<SurpriseLook>("Canvas/Surprise")->IsLocked(1)) << "a second tap opens it again";
    Tap("Canvas/TabView/Tabs/Tab1/Lock");
    Load("Dressup");
    Step();
    EXPECT_FALSE(C<SurpriseLook>("Canvas/Surprise")->IsLocked(1)) << "a new visit starts unlocked";
    EXPECT_EQ(C<Image>("Canvas/TabView/Tabs/Tab1/Lock")->Sprite(), "Sprites/ui/lock-off");
}

}  // namespace
}  // namespace zel::test
