#pragma once
// The wardrobe state of the five girls, held for the whole run in CharacterInit's class-wide fields.
// A scene that carries a CharacterInit (the start screen) gives all five fresh records when it starts.
#include <array>
#include <memory>

#include "engine/scene/Registry.h"

namespace zel::game {

// One girl: her looks (row 0 being edited, rows 1-3 the photo slots; column 0 pose, 1-11 clothing,
// 12-15 walls, floor, lights, confetti) and the cover record being made.
class TCharacter {
public:
    int IDP[4][16] = {};
    int charSelected = 0;
    bool Initiated = false;
    int IDR[21] = {};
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
