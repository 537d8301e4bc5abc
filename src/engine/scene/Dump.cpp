/*
 * Builds the JSON dump from the top down: the world calls the node dump for each node, which calls
 * the component dump for each component. Sections registered by name are kept in one shared map,
 * and their functions run anew at every world dump, so they report the state of that moment. The
 * lookup at the end walks a finished dump by dotted key and copies none of it.
 */
#include "engine/scene/Dump.h"

#include <map>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Services.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"

namespace zel {

namespace {
// Created on first use, so a section can be registered even during static initialisation of
// another file.
std::map<std::string, std::function<nlohmann::json()>>& Sections() {
    static std::map<std::string, std::function<nlohmann::json()>> s;
    return s;
}
nlohmann::json V3(const Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
}  // namespace

// Registering a name again replaces the earlier function.
void AddDumpSection(const std::string& name, std::function<nlohmann::json()> fn) { Sections()[name] = std::move(fn); }

nlohmann::json DumpComponent(const Component& c) {
    nlohmann::json o = nlohmann::json::object();
    o["type"] = c.Type() ? c.Type()->name : std::string("?");
    o["enabled"] = c.IsEnabled();
    if (c.Type())
        for (auto& f : c.Type()->fields)
            if (f.dump) o[f.name] = f.dump(&c);
    // Wraps `o` by reference, so what DumpState writes lands beside the fields; running last, it
    // replaces a field's entry of the same name.
    DumpObject state(o);
    c.DumpState(state);
    return o;
}

nlohmann::json DumpNode(const Node& n) {
    nlohmann::json o;
    o["path"] = n.Path();
    o["active"] = n.ActiveSelf();
    o["activeInHierarchy"] = n.ActiveInHierarchy();
    o["tag"] = n.Tag();
    o["position"] = V3(n.LocalPosition());
    o["worldPosition"] = V3(n.WorldPosition());
    o["scale"] = V3(n.LocalScale());
    o["size"] = nlohmann::json::array({n.Size().x, n.Size().y});
    o["alpha"] = n.Alpha();
    o["childCount"] = n.ChildCount();
    nlohmann::json comps = nlohmann::json::array();
    for (auto& c : n.Components()) comps.push_back(DumpComponent(*c));
    o["components"] = std::move(comps);
    return o;
}

nlohmann::json DumpWorld(const World& world) {
    nlohmann::json d;
    d["scene"] = world.SceneName();
    d["buildIndex"] = world.SceneIndex();
    d["frame"] = Time::frameCount;
    d["time"] = Time::time;
    nlohmann::json nodes = nlohmann::json::array();
    world.ForEachNode([&](Node* n) { nodes.push_back(DumpNode(*n)); });
    d["nodes"] = std::move(nodes);
    d["statics"] = world.Registry().DumpStatics();
    // What the player is told right now: the toast on screen, or null.
    auto* gallery = GetServices().gallery;
    std::string toast = gallery ? gallery->CurrentToast() : std::string();
    d["toast"] = toast.empty() ? nlohmann::json(nullptr) : nlohmann::json(toast);
    // Sections come last and in name order; one named like a built-in key, such as "nodes", would
    // replace it.
    for (auto& [name, fn] : Sections()) d[name] = fn();
    return d;
}

// For "position.y", the node's own key "position" gives an array, then "y" picks element 1. An
// empty key has no parts and returns `obj` itself. The result points into `obj`, so it is valid
// only while `obj` lives unchanged.
Result<const nlohmann::json*> LookupKey(const nlohmann::json& obj, const std::string& key) {
    std::vector<std::string> parts;
    std::stringstream ss(key);
    for (std::string p; std::getline(ss, p, '.');) parts.push_back(p);
    const nlohmann::json* cur = &obj;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        // A component type name picks that component from the node's list.
        if (cur->is_object() && cur->contains("components") && !cur->contains(p)) {
            const nlohmann::json* found = nullptr;
            // The first component of the type wins; with no match the part falls through and ends
            // as a missing key.
            for (auto& c : (*cur)["components"])
                if (c.value("type", "") == p) {
                    found = &c;
                    break;
                }
            if (found) {
                cur = found;
                continue;
            }
        }
        if (cur->is_array()) {
            static const std::map<std::string, int> axes = {{"x", 0}, {"y", 1}, {"z", 2}};
            int idx = -1;
            if (axes.count(p)) idx = axes.at(p);
            else {
                try {
                    size_t used = 0;
                    idx = std::stoi(p, &used);
                    // The whole part must be a number: for "2x" stoi reads one character of two,
                    // so the index becomes -1 and is refused below.
                    if (used != p.size()) idx = -1;
                } catch (...) {
                    idx = -1;
                }
            }
            if (idx < 0 || idx >= static_cast<int>(cur->size())) {
                return Error{"no element '" + p + "' in " + cur->dump(), key};
            }
            cur = &(*cur)[static_cast<size_t>(idx)];
            continue;
        }
        if (!cur->is_object() || !cur->contains(p)) {
            return Error{"no key '" + p + "'", key};
        }
        cur = &(*cur)[p];
    }
    return cur;
}

}  // namespace zel
