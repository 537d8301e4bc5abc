#pragma once
// The page's sound: SDL_mixer's, with the music's first open held until the first frame is on the screen.
// Opening the start screen's OGG costs ~40 ms of a phone-speed CPU, and no one could hear it before then:
// a browser starts no sound before the first touch.
#include <memory>

#include "engine/audio/Audio.h"

namespace zel {

// Wraps the engine's audio (EngineOptions::wrapAudio). Until ReleaseWebMusic() the music asked for is only
// noted (and reported as playing); from then on every call goes straight through.
std::unique_ptr<Audio> HoldWebMusic(std::unique_ptr<Audio> inner);
// Plays what was asked for meanwhile, once; later calls do nothing.
void ReleaseWebMusic();

}  // namespace zel
