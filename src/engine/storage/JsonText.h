#pragma once
// Reading JSON text from outside (scene files, settings, preferences, driver-script values): every failure
// of the JSON library comes back as a reason, never as an exception, and nesting deeper than any file of
// ours needs is refused before it is parsed, so no later walk over the value (writing it back, copying it,
// loading a scene from it) can run out of stack.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace zel::jsontext {

// Deeper than any file the game writes or ships (scenes nest a few dozen levels at most).
constexpr int kMaxDepth = 256;

// The deepest nesting of arrays and objects in `text` (strings are skipped), counted without parsing.
int Depth(std::string_view text);

// The parsed value, or the reason it is none (not JSON, a number no double holds, too deep, ...); the
// error has no context: the caller knows which file or value the text came from.
Result<nlohmann::json> Parse(std::string_view text, int maxDepth = kMaxDepth);

// Where in `text` the parse fails: the "name" strings of the enclosing objects joined with '/' (as a
// scene's node path) and the innermost key. Empty when the text parses or nothing encloses the fault.
struct Where {
    std::string names;
    std::string key;
};
Where Locate(std::string_view text);

}  // namespace zel::jsontext
