#pragma once
// The category tabs of the dress-up screen: keeps the selected category, swaps the tab pictures,
// refreshes the item strip and reveals the screen's Next button once the player has looked around.
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "game/history/Undoable.h"

namespace zel::game {

class SelectMenuScript : public Component, public Undoable {
    ZEL_COMPONENT(SelectMenuScript)
public:
    // Tab picture stems (entry k for the tab of category k+1) and the selected / unselected suffixes.
    std::vector<std::string> NumeButoane;
    std::string TerminatieOn;
    std::string TerminatieOff;
    // The item strip, and whether choosing a category redraws it (1) or only the tabs change.
    Node* Chenar = nullptr;
    int IdFunction = 1;
    // The screen's Next button, inactive until revealed.
    Node* ButtonNext = nullptr;

    // The selected category 1-11 (read by LoadCloths and ElementeMenu), and the reveal counter.
    static inline int CurrentMenu = 1;
    static inline int Nr = 0;

    void ChangeSelected(int ID);
    void ReloadHeighlights();

    // The category chosen when a step was made: an undo shows that tab and its strip again. This is no
    // category choice of the player's, so the Next button's counter does not move.
    UndoState SaveUndoState() const override;
    void RestoreUndoState(const UndoState& state) override;

    void Awake() override;
    void Start() override;
    static void Describe(TypeBuilder<SelectMenuScript>& t);
    static void ResetStatics();

private:
    void SetTab(int category, const std::string& suffix);
    void RevealNextIfDue();
    void DecodeCategoryAhead(int category) const;
};

}  // namespace zel::game
