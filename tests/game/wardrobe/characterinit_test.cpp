// The wardrobe records: their creation, the reset of all five at a start, and the reset of one girl.
#include "game/wardrobe/CharacterInit.h"
#include "game/wardrobe/WardrobeDump.h"
#include "support/GameTest.h"

namespace zel::test {
namespace {

using game::CharacterInit;
using game::DumpWardrobe;

constexpr const char* kStarter = R"({"nodes": [{"name": "Wardrobe", "components": [{"type": "CharacterInit"}]}]})";
constexpr const char* kGuarded =
    R"({"nodes": [{"name": "Wardrobe", "components": [{"type": "CharacterInit", "OnlyIfEmpty": true}]}]})";

// Gives every cell of both tables a value that is nonzero for girls 0 to 4, so a reset that misses
// even one cell is caught by Fresh. The value depends on girl and position: for girl 1 the last
// IDP cell gets 1 + 3 + 15 + 1 = 20. charSelected and Initiated stay as they were.
void Scribble(int girl) {
    auto& r = CharacterInit::Of(girl);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 16; ++col) r.IDP[row][col] = girl + row + col + 1;
    for (int i = 0; i < 21; ++i) r.IDR[i] = girl + i + 1;
}
// A single leftover value in either table, or a set charSelected or Initiated, makes the record
// count as not reset.
bool Fresh(int girl) {
    auto& r = CharacterInit::Of(girl);
    for (auto& row : r.IDP)
        for (int v : row)
            if (v) return false;
    for (int v : r.IDR)
        if (v) return false;
    return r.charSelected == 0 && !r.Initiated;
}

TEST_F(GameTest, HolderStartsWithFiveEmptyEntriesAndFirstGirl) {
    EXPECT_EQ(CharacterInit::CC, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(CharacterInit::Find(i), nullptr);
    EXPECT_EQ(CharacterInit::Find(-1), nullptr);
    EXPECT_EQ(CharacterInit::Find(5), nullptr);
}

TEST_F(GameTest, EveryStartResetsAllFiveAndKeepsTheCurrentGirl) {
    LoadText(kStarter);
    Step();
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(CharacterInit::Find(i), nullptr);
        EXPECT_TRUE(Fresh(i));
        Scribble(i);
    }
    // Moved off 0, its first value, because a start that put it back to 0 would otherwise go
    // unnoticed.
    CharacterInit::CC = 3;
    LoadText(kStarter);
    Step();
    EXPECT_EQ(CharacterInit::CC, 3);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Fresh(i)) << i;
}

TEST_F(GameTest, GuardedStartFillsOnlyEmptyEntries) {
    LoadText(kGuarded);
    Step();
    for (int i = 0; i < 5; ++i) ASSERT_NE(CharacterInit::Find(i), nullptr);
    // Only this entry is marked, so the second guarded start has to leave it alone for the checks
    // below to hold.
    Scribble(1);
    LoadText(kGuarded);
    Step();
    EXPECT_FALSE(Fresh(1));
    EXPECT_EQ(CharacterInit::Of(1).IDP[3][15], 1 + 3 + 15 + 1);
}

TEST_F(GameTest, ResetCharTouchesOnlyThatGirl) {
    LoadText(kStarter);
    Step();
    for (int i = 0; i < 5; ++i) Scribble(i);
    for (int n = 0; n < 5; ++n) {
        CharacterInit::ResetChar(n);
        EXPECT_TRUE(Fresh(n));
        // Girls after n have not had their turn yet, so they still hold Scribble's marks: IDR[20]
        // is other + 20 + 1, which is 22 for girl 1.
        for (int other = n + 1; other < 5; ++other) EXPECT_EQ(CharacterInit::Of(other).IDR[20], other + 21);
        Scribble(n);
    }
}

TEST_F(GameTest, WardrobeDumpShowsRowsAndCover) {
    LoadText(kStarter);
    Step();
    CharacterInit::Of(2).IDP[0][3] = 5;
    CharacterInit::Of(2).IDR[20] = 2;
    CharacterInit::CC = 2;
    auto w = DumpWardrobe();
    EXPECT_EQ(w["CC"], 2);
    EXPECT_EQ(w["Caracter"][2]["IDP"][0][3], 5);
    EXPECT_EQ(w["Caracter"][2]["IDP"].size(), 4u);
    EXPECT_EQ(w["Caracter"][2]["IDR"][20], 2);
    EXPECT_EQ(w["Caracter"][2]["IDR"].size(), 21u);
}

}  // namespace
}  // namespace zel::test
