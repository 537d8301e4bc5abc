#pragma once
// The wardrobe state of the five girls, held for the whole run in CharacterInit's class-wide fields.
// A scene that carries a CharacterInit (the start screen) gives all five fresh records when it starts.
#include <array>
#include <memory>

#include "engine/scene/Registry.h"
#include "game/wardrobe/Look.h"

namespace zel::game {

// One girl: her looks (row 0 being edited, rows 1-3 the photo slots; column 0 pose, 1-11 clothing,
// 12-15 walls, floor, lights, confetti) and the cover record being made, each with a row of colourways
// beside it (one per clothing category, 0 the item's own colours). Named cells: game/wardrobe/Look.h.
class TCharacter {
public:
    int IDP[look::kRows][look::kRowCells] = {};
    int charSelected = 0;
    bool Initiated = false;
    int IDR[cover::kCells] = {};
    // COL[r] beside IDP[r]: a photo keeps the colours she wore, and the look being edited keeps a colour
    // per category whichever item of it she wears.
    int COL[look::kRows][kCategoryCount] = {};
    // The cover's colours, beside IDR: the chosen photo's row.
    int IDRCol[kCategoryCount] = {};

    LookRow Row(int r) { return LookRow(IDP[r]); }
    ColourRow Colours(int r) { return ColourRow(COL[r]); }
};

class TCharacters {
public:
    std::array<std::shared_ptr<TCharacter>, 5> Caracter{};
};

class CharacterInit : public Component {
    ZEL_COMPONENT(CharacterInit)
public:
    static inline std::shared_ptr<TCharacters> Personaje = std::make_shared<TCharacters>();
    static inline int CC = 0;

    // The current girl's record (the five entries are filled once a CharacterInit has started).
    static TCharacter& Current() { return *Personaje->Caracter[static_cast<size_t>(CC)]; }
    static TCharacter& Of(int index) { return *Personaje->Caracter[static_cast<size_t>(index)]; }
    // The record of a girl, or null while the holder is still empty (no CharacterInit has started yet)
    // or the index is outside 0-4; screens that may open first use this and draw nothing instead.
    static TCharacter* Find(int index);
    static TCharacter* FindCurrent() { return Find(CC); }
    static void ResetChar(int N);

    // Scene data. A screen that may be opened directly (a development run with --scene) carries a
    // CharacterInit with this set: it fills only entries that are still empty, so coming back to that
    // screen never wipes the girls' looks. The start screen's copy leaves it false and resets all five.
    bool OnlyIfEmpty = false;

    void Start() override;

    static void Describe(TypeBuilder<CharacterInit>& t);
    // First-use values: the holder with five empty entries, CC 0.
    static void ResetStatics();
};

}  // namespace zel::game
