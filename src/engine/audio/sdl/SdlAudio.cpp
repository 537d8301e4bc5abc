/*
 * MakeSdlAudio yields a null pointer, so callers must check the result.
 */
#include "engine/audio/Audio.h"
namespace zel {
std::unique_ptr<Audio> MakeSdlAudio() { return nullptr; }
}  // namespace zel
