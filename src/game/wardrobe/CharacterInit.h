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
    static void ResetChar(int N);

    void Start() override;

    static void Describe(TypeBuilder<CharacterInit>& t);
    // First-use values: the holder with five empty entries, CC 0.
    static void ResetStatics();
    // The dump's "wardrobe" section: CC and every girl's IDP rows and IDR.
    static nlohmann::json DumpWardrobe();
};

}  // namespace zel::game
