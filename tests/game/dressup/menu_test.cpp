// Character choice on the menu screen: the ring of girls, the name plate, the t-shirt and the reset.
#include "DressupTest.h"

namespace zel::test {
namespace {

// Indexed by CharacterInit::CC, so the order must match the order of the girls' records.
const char* kPlates[5] = {"Sprites/butoane&co/RazaroLS", "Sprites/butoane&co/VuzeLS", "Sprites/butoane&co/RurazLS",
                          "Sprites/butoane&co/ZodLS", "Sprites/butoane&co/RurozaLS"};

class Menu : public DressupTest {
protected:
    void Open() {
        Load("Menu");
        Step();
    }
    // Takes the zero-based index, 0 to 4, while the figure pictures count from 1: cc 4 expects
    // "pers5" and the fifth plate. Checking the record index, the figure and the plate together
    // catches one of them lagging behind.
    void ExpectShown(int cc) {
        EXPECT_EQ(game::CharacterInit::CC, cc);
        EXPECT_EQ(Layer(0)->Sprite(), kDress + "pers" + std::to_string(cc + 1));
        EXPECT_EQ(C<Image>("Canvas/NamePlate")->Sprite(), kPlates[cc]);
    }
};

// The steps cross the seam in both directions: Prev from 0 gives 4, and Next from 4 gives 0.
TEST_F(Menu, PressesWalkTheRingBothWays) {
    Open();
    ExpectShown(0);
    struct {
        const char* button;
        int expect;
    } steps[] = {{"Canvas/Prev", 4}, {"Canvas/Prev", 3}, {"Canvas/Next", 4}, {"Canvas/Next", 0}, {"Canvas/Next", 1},
                 {"Canvas/Next", 2}, {"Canvas/Next", 3}, {"Canvas/Next", 4}, {"Canvas/Next", 0}, {"Canvas/Prev", 4}};
    for (auto& s : steps) {
        Tap(s.button);
        ExpectShown(s.expect);
    }
}

TEST_F(Menu, FivePressesReturnToTheStartingGirlInEitherDirection) {
    for (const char* button : {"Canvas/Next", "Canvas/Prev"})
        for (int start = 0; start < 5; ++start) {
            // Set before the screen is loaded, so the menu has to open on this girl instead of
            // going back to the first.
            game::CharacterInit::CC = start;
            Open();
            for (int i = 0; i < 5; ++i) Tap(button);
            ExpectShown(start);
        }
}

TEST_F(Menu, SteppingKeepsEveryLookAndDrawsIt) {
    // Girl 2 wears trousers and no blouse: her t-shirt shows with the trousers.
    SetCells({{6, 3}, {9, 1}}, 1);
    // These girl arguments are zero-based, so this is the third girl, reached by the second press
    // of Next. Her dress and the second girl's trousers are both drawn on layer 5, which must
    // change its picture between them.
    SetCells({{3, 4}}, 2);
    Open();
    Tap("Canvas/Next");
    EXPECT_TRUE(N("Canvas/Girl/TShirt")->ActiveSelf());
    EXPECT_EQ(Layer(11)->Sprite(), kDress + "bluze/pers2-tshirt");
    EXPECT_EQ(Layer(5)->Sprite(), kDress + "pantaloni/E-pantaloni3");
    EXPECT_TRUE(Layer(5)->IsEnabled());
    EXPECT_FALSE(N("Canvas/Girl/Extra")->ActiveSelf());
    Tap("Canvas/Next");
    // A dress hides the t-shirt.
    EXPECT_FALSE(N("Canvas/Girl/TShirt")->ActiveSelf());
    EXPECT_EQ(Layer(5)->Sprite(), kDress + "rochii/E-rochie4");
    Tap("Canvas/Prev");
    Tap("Canvas/Prev");
    // Walking past the girls and back must not write to their records.
    EXPECT_EQ(Row(1)[6], 3);
    EXPECT_EQ(Row(1)[9], 1);
    EXPECT_EQ(Row(2)[3], 4);
}

// A value in column 3 (dress) or 4 (blouse) hides the t-shirt. Trousers in column 6 and the values
// in columns 5, 11 and 12 leave it showing.
TEST_F(Menu, TShirtFollowsOnlyDressAndBlouse) {
    struct {
        std::map<int, int> cells;
        bool tshirt;
    } cases[] = {
        {{}, true}, {{{6, 2}}, true}, {{{5, 1}, {11, 2}, {12, 4}}, true}, {{{4, 1}}, false}, {{{3, 1}}, false}};
    for (auto& c : cases) {
        game::CharacterInit::ResetChar(0);
        SetCells(c.cells, 0);
        Open();
        EXPECT_EQ(N("Canvas/Girl/TShirt")->ActiveSelf(), c.tshirt);
    }
}

TEST_F(Menu, ResetStartsOnlyTheCurrentGirlOver) {
    for (int g = 0; g < 5; ++g) {
        // Dress g + 1 differs from girl to girl, so a reset that hit the wrong record or copied
        // one over another would show. The second row and IDR are filled too, because the reset
        // has to clear more than the first row.
        SetCells({{0, 2}, {3, g + 1}, {9, 2}, {12, 5}}, g);
        Row(g, 1)[0] = 1;
        game::CharacterInit::Of(g).IDR[16] = 3;
    }
    game::CharacterInit::CC = 2;
    Open();
    EXPECT_FALSE(N("Canvas/Girl/TShirt")->ActiveSelf());
    Tap("Canvas/Reset");
    ExpectShown(2);
    for (int col = 0; col < 16; ++col) EXPECT_EQ(Row(2)[col], 0);
    EXPECT_EQ(Row(2, 1)[0], 0);
    EXPECT_EQ(game::CharacterInit::Of(2).IDR[16], 0);
    for (int g : {0, 1, 3, 4}) {
        EXPECT_EQ(Row(g)[3], g + 1);
        EXPECT_EQ(Row(g, 1)[0], 1);
        EXPECT_EQ(game::CharacterInit::Of(g).IDR[16], 3);
    }
    EXPECT_TRUE(N("Canvas/Girl/TShirt")->ActiveSelf());
    // Hairstyle 0 is still a picture, her own hair, so layer 9 goes back to "coafura0" while the
    // clothing layers below are switched off.
    EXPECT_EQ(Layer(9)->Sprite(), kDress + "coafuri/pers3-coafura0");
    for (int l : {1, 2, 4, 5, 6, 7, 10}) EXPECT_FALSE(Layer(l)->IsEnabled()) << l;
}

// Uses GameTest directly, because DressupTest would fill the records itself and hide whether the
// menu does. The second visit must find them filled and keep them: girl 0 still has her 3 and girl
// 1 is still the current one.
TEST_F(GameTest, MenuOpenedFirstFillsRecordsAndComingBackKeepsLooks) {
    Load("Menu");
    Step();
    ASSERT_NE(game::CharacterInit::FindCurrent(), nullptr);
    game::CharacterInit::Current().IDP[0][6] = 3;
    Tap("Canvas/Next");
    Load("Dressup");
    Step();
    Load("Menu");
    Step();
    EXPECT_EQ(game::CharacterInit::CC, 1);
    EXPECT_EQ(game::CharacterInit::Of(0).IDP[0][6], 3);
}

}  // namespace
}  // namespace zel::test
