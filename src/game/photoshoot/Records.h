#pragma once
// Guarded access to the wardrobe records for the photo screen's components: a screen opened before the
// start screen filled the records (or asked for a girl or row out of range) gets no record, not a crash.
#include <string>

#include "engine/core/Log.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game::photo {

// Girl `cc`'s record, or nullptr when the index is out of range or the records are not filled yet.
inline TCharacter* PeekRecord(int cc) {
    if (cc < 0 || cc > 4 || !CharacterInit::Personaje) return nullptr;
    return CharacterInit::Personaje->Caracter[static_cast<size_t>(cc)].get();
}

// The same, but a missing record is logged, naming `who`.
inline TCharacter* RecordOf(int cc, const char* who) {
    if (cc < 0 || cc > 4) {
        Log::Error(std::string(who) + ": no girl " + std::to_string(cc) + " (0-4)");
        return nullptr;
    }
    TCharacter* rec = PeekRecord(cc);
    if (!rec) Log::Error(std::string(who) + ": the wardrobe records are not filled yet");
    return rec;
}

}  // namespace zel::game::photo
