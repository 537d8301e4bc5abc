#pragma once
// The dump: the whole observable state of a run as JSON (scene, frame, time, every node depth-first with
// its components' state, class-wide state, and sections the game adds, such as "wardrobe").
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Result.h"

namespace zel {

class World;
class Node;
class Component;

nlohmann::json DumpWorld(const World& world);
nlohmann::json DumpNode(const Node& node);
nlohmann::json DumpComponent(const Component& c);
// Adds a top-level section to every dump.
void AddDumpSection(const std::string& name, std::function<nlohmann::json()> fn);

// Looks up a dotted key ("Image.sprite", "position.y", "Caracter.2.IDP.0.3") in a node's dump or a section:
// the value there (inside `obj`), or which part of the key is not there.
Result<const nlohmann::json*> LookupKey(const nlohmann::json& obj, const std::string& key);

}  // namespace zel
