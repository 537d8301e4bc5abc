#pragma once
// Guarded access to the wardrobe records for the photo screen's components: a screen opened before the
// start screen filled the records (or asked for a girl or row out of range) gets no record, not a crash.
#include <string>

#include "engine/core/Log.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game::photo {

// Girl `cc`'s record, or nullptr (logged, naming `who`) when the index is out of range or the records
// have not been filled yet.
inline TCharacter* RecordOf(int cc, const char* who) {
    if (cc < 0 || cc > 4) {
        Log::Error(std::string(who) + ": no girl " + std::to_string(cc) + " (0-4)");
        return nullptr;
    }
    TCharacter* rec = CharacterInit::Find(cc);
    if (!rec) Log::Error(std::string(who) + ": the wardrobe records are not filled yet");
    return rec;
}

}  // namespace zel::game::photo
