#pragma once
// Draws one girl as a stack of picture layers from her wardrobe record and puts items on and off (with
// the layer rules of game/figure); it sits on the girl of the dress-up screen and on the girls inside
// the photo tiles and the cover.
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "game/figure/PosedGirl.h"
#include "game/history/Undoable.h"

namespace zel::game {

class LoadCharacterDressup : public Component, public Undoable, public figure::PosedGirl {
    ZEL_COMPONENT(LoadCharacterDressup)
public:
    // Sparkle effects 0-7 played when an item is put on; nodes that only show a stored row leave them empty.
    std::vector<ParticleEffect*> Particles = std::vector<ParticleEffect*>(8, nullptr);

    // Puts item `id` of the current category on the current girl (row 0), or takes it off when worn. The
    // item comes in the colour she chose for the category: a colour stays with the category, so she can
    // try every dress in the blue she picked.
    void LoadCloths(int id);
    // Colourway `way` (1-8 as the swatches number them: 1 the item's own colours) for the current
    // category of the current girl: the worn item is recoloured at once, with the wear's sparkle. Without
    // an item worn the colour is kept for the next one (the hair colour also colours her own hairstyle).
    void LoadColour(int way);
    // Full redraw of the current girl's look being edited; no effect, the node's scale is kept.
    void LoadAll();
    // The dress-up screen's reset: the current girl's look being edited back to a fresh one (her photos
    // and cover stay), then a full redraw.
    void ResetLook();
    // Full redraw of row `Nr` of girl `CC` with that row's pose (photo tiles, covers).
    void LoadAllSelected(int Nr, int CC) override;
    // The same for a row held elsewhere (a cover record's photo values), drawn as girl CC.
    void DrawPosedRow(const int* row, const int* colours, int CC) override;

    // The girl being dressed (the one with her effects) is drawn again from her look after an undo.
    void RestoreUndoState(const UndoState& state) override;

    void Start() override;
    static void Describe(TypeBuilder<LoadCharacterDressup>& t);

private:
    void PlayEffect(int k);
    // A stored row drawn here before this node's first start (a photo tile or cover switched on and drawn
    // at once) must not be replaced by the look being edited when the node then starts.
    bool drewStoredRow_ = false;
};

}  // namespace zel::game
