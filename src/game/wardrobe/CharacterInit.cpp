/*
 * Fills and looks up the five girls' records in the shared static holder: Start and ResetChar put
 * fresh ones in, Find gives a raw pointer or null, and ResetStatics swaps in an empty holder.
 */
#include "game/wardrobe/CharacterInit.h"

#include "engine/core/Assert.h"
#include "engine/scene/TypeBuilder.h"

namespace zel::game {

void CharacterInit::ResetChar(int N) {
    ZEL_ASSERT(N >= 0 && N < 5, "ResetChar takes a character index 0-4");
    // The old record is freed once no other shared_ptr holds it, so a pointer taken earlier from
    // Find may dangle.
    Personaje->Caracter[static_cast<size_t>(N)] = std::make_shared<TCharacter>();
}

TCharacter* CharacterInit::Find(int index) {
    if (!Personaje || index < 0 || index >= 5) return nullptr;
    return Personaje->Caracter[static_cast<size_t>(index)].get();
}

void CharacterInit::Start() {
    // Every start of this scene gives all five girls fresh records; the current girl stays chosen.
    for (size_t i = 0; i < 5; ++i)
        if (!OnlyIfEmpty || !Personaje->Caracter[i]) Personaje->Caracter[i] = std::make_shared<TCharacter>();
}

void CharacterInit::ResetStatics() {
    Personaje = std::make_shared<TCharacters>();
    CC = 0;
}

void CharacterInit::Describe(TypeBuilder<CharacterInit>& t) {
    t.Field("OnlyIfEmpty", &CharacterInit::OnlyIfEmpty)
        .Static("CC", &CharacterInit::CC)
        .StaticState("filled",
                     [] {
                         // Counts the non-null entries: 0 after ResetStatics, 5 once Start has
                         // run.
                         int n = 0;
                         for (auto& c : Personaje->Caracter) n += c ? 1 : 0;
                         return json(n);
                     })
        .ResetStatics(&CharacterInit::ResetStatics);
}

}  // namespace zel::game
