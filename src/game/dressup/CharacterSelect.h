#pragma once
// The character choice of the menu screen: steps through the five girls (the only place that changes
// the current girl), draws each in her last look with the default t-shirt, and starts a girl over.
#include <array>
#include <string>

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "game/history/Undoable.h"

namespace zel::game {

class CharacterSelect : public Component, public Undoable {
    ZEL_COMPONENT(CharacterSelect)
public:
    // Name plates by character index; fixed here, not scene data.
    std::array<std::string, 5> Names = {"Sprites/butoane&co/RazaroLS", "Sprites/butoane&co/VuzeLS",
                                        "Sprites/butoane&co/RurazLS", "Sprites/butoane&co/ZodLS",
                                        "Sprites/butoane&co/RurozaLS"};
    // The image that shows the name plate.
    Image* Name = nullptr;

    void NextCharacter();
    void PrevCharacter();
    void CharacterReset();

    // After an undo: the girl (perhaps another one) and her name plate are drawn again.
    void RestoreUndoState(const UndoState& state) override;

    void Start() override;
    static void Describe(TypeBuilder<CharacterSelect>& t);

private:
    bool IsDefault() const;
    void LoadAll();
    void ShowName();
};

}  // namespace zel::game
