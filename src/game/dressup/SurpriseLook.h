#pragma once
// The surprise look of the dress-up screen, on its surprise button: dresses the girl at random (a
// hairstyle, one lower garment or a dress, a blouse or none, and each accessory or none), always within
// the outfit rules (one lower garment, never a dress with a blouse), from the game's seeded random source.
// Each category tab carries a lock toggle; a locked category is never changed by a surprise. The locks
// last for the screen visit. A surprise plays one sparkle and reveals the Next button.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleEffect.h"

namespace zel::game {

class LoadCharacterDressup;
class SelectMenuScript;
class Message;

class SurpriseLook : public Component {
    ZEL_COMPONENT(SurpriseLook)
public:
    // The girl being dressed, the category menu (its strip's highlights follow), the speech bubble (the
    // reset button follows), the sparkle played and the screen's Next button.
    LoadCharacterDressup* Girl = nullptr;
    SelectMenuScript* Menu = nullptr;
    Message* Bubble = nullptr;
    ParticleEffect* Sparkle = nullptr;
    Node* ButtonNext = nullptr;
    // The lock toggles (each bound to ToggleLock with its category): entry k for the tab of category k+1,
    // and their pictures.
    std::vector<Button*> Locks;
    std::string LockOn = "Sprites/ui/lock-on";
    std::string LockOff = "Sprites/ui/lock-off";
    // Items in each category's strip (item numbers 1..Items).
    int Items = 12;

    // A colourway for every category that is not locked (a locked one keeps its colour).
    static void Colour(int* colours, const std::array<bool, 12>& locked);
    void Surprise();
    // Locks or unlocks category 1-11.
    void ToggleLock(int category);
    bool IsLocked(int category) const {
        return category >= 1 && category <= 11 && locked_[static_cast<size_t>(category)];
    }

    // The random look for `row` (columns 1-11 of a look), leaving locked categories as they are.
    static void Dress(int* row, const std::array<bool, 12>& locked, int items);

    void Awake() override;
    static void Describe(TypeBuilder<SurpriseLook>& t);

private:
    std::array<bool, 12> locked_{};
    void DrawLock(int category);
};

}  // namespace zel::game
