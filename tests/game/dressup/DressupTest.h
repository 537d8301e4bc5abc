#pragma once
// Fixture for the dress-up tests: the five records filled as the start screen fills them, so a test can
// give a girl a look before her screen opens.
#include <map>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/dressup/SelectMenuScript.h"
#include "game/wardrobe/CharacterInit.h"
#include "support/GameTest.h"

namespace zel::test {

inline const std::string kDress = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
inline const std::string kStrip = "Canvas/ItemPanel/StripBox/Strip/";

class DressupTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (auto& c : game::CharacterInit::Personaje->Caracter) c = std::make_shared<game::TCharacter>();
    }
    int* Row(int girl = -1, int row = 0) {
        return game::CharacterInit::Of(girl < 0 ? game::CharacterInit::CC : girl).IDP[row];
    }
    void SetCells(const std::map<int, int>& cells, int girl = -1) {
        for (auto [col, v] : cells) Row(girl)[col] = v;
    }
    // The layer image of the girl at `girl` (child index).
    Image* Layer(int index, const std::string& girl = "Canvas/Girl") {
        Node* n = N(girl)->Child(index);
        return n ? n->GetComponent<Image>() : nullptr;
    }
    // A tap with a frame of `dt` seconds (for exact cooldown sums).
    void TapWith(const std::string& path, float dt) {
        IRect r = CanvasRect(N(path), &engine->GetResources());
        ASSERT_FALSE(r.Empty()) << path;
        Input::QueueTap(r.x + r.w / 2, r.y + r.h / 2);
        Step(1, dt);
    }
    // Taps item `id` of the dress-up strip, paging to the second page first when needed; the cooldown of
    // the item buttons is waited out first.
    void TapItem(int id) {
        Wait(0.6);
        if (id > 6 && N("Canvas/PageNext")->GetComponent<Button>()->interactable) Tap("Canvas/PageNext");
        if (id <= 6 && N("Canvas/PagePrev")->GetComponent<Button>()->interactable) Tap("Canvas/PagePrev");
        Tap(kStrip + "Item" + std::to_string(id));
    }
    // Taps the tab of category k, scrolling the tab row to its far end for the tabs beyond the screen.
    void TapTab(int k) {
        auto* right = N("Canvas/TabRight")->GetComponent<Button>();
        auto* left = N("Canvas/TabLeft")->GetComponent<Button>();
        while (k > 6 && right->interactable) Tap("Canvas/TabRight");
        while (k <= 6 && left->interactable) Tap("Canvas/TabLeft");
        Tap("Canvas/TabView/Tabs/Tab" + std::to_string(k));
    }
};

}  // namespace zel::test
