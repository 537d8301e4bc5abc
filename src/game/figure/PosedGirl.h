#pragma once
// What a photo tile or a cover asks of the girl inside it: draw a stored look with its pose. The girl
// node's drawing component (dress-up's LoadCharacterDressup, as the scene files place it) answers, so
// that a look drawn before the node first starts is the one it keeps. Found with
// `girl->GetComponent<figure::PosedGirl>()`.
namespace zel::game::figure {

class PosedGirl {
public:
    // Row `Nr` (1-3: the photos) of girl `CC`'s wardrobe record.
    virtual void LoadAllSelected(int Nr, int CC) = 0;
    // A row held elsewhere (a cover record's photo values) with its colour row (null: own colours), drawn
    // as girl CC.
    virtual void DrawPosedRow(const int* row, const int* colours, int CC) = 0;

protected:
    ~PosedGirl() = default;
};

}  // namespace zel::game::figure
