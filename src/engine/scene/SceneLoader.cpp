/*
 * Builds node trees from JSON scene text in three stages: parse, build, resolve. BuildChildren
 * merges prefab includes, expands repeats and hands each resulting object to BuildNode, which
 * calls BuildChildren again for the node's own children. References between nodes are collected in
 * deferred_ on the way and resolved by path once the last node stands, so they may point forward.
 * A mistake throws a LoadError, and the nodes built so far are freed by their owners. A whole load
 * shares deferred_, which holds raw node pointers, so two loads on one loader must not overlap.
 */
#include "engine/scene/SceneLoader.h"

#include <set>
#include <sstream>

#include "engine/scene/TypeBuilder.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/Storage.h"

namespace zel {

namespace {
// Bounds the mutual recursion of BuildNode and BuildChildren. Roots are at depth 0, so 65 levels
// pass and the next one fails.
constexpr int kMaxDepth = 64;
// More copies than any screen needs is a mistake in the file, not a request for millions of nodes.
constexpr long long kMaxRepeat = 1000;

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& key,
                       const std::string& msg) {
    throw LoadError(file + ": node '" + path + "': key '" + key + "': " + msg);
}

std::string Substitute(const std::string& s, int i) {
    std::string out = s;
    auto rep = [&](const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text, so a replacement is never scanned again.
        // For copy 3, "Slot{i}" becomes "Slot3" and "Slot{i0}" becomes "Slot2".
        for (size_t p = out.find(from); p != std::string::npos; p = out.find(from, p + to.size()))
            out.replace(p, from.size(), to);
    };
    rep("{i0}", std::to_string(i - 1));
    rep("{i}", std::to_string(i));
    return out;
}

// Replaces {i} (1-based) and {i0} (0-based) in every string; a string that is only the placeholder
// becomes the number itself.
nlohmann::json SubstituteAll(const nlohmann::json& j, int i) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "{i}") return i;
        if (s == "{i0}") return i - 1;
        return Substitute(s, i);
    }
    if (j.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (auto& e : j) out.push_back(SubstituteAll(e, i));
        return out;
    }
    if (j.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        // Only values are substituted, keys stay as written. The walk also enters nested children,
        // so a {i} written inside an inner repeat takes the number of the outer copy.
        for (auto& [k, v] : j.items()) out[k] = SubstituteAll(v, i);
        return out;
    }
    return j;
}

// BuildNode refuses a key that is not in this set unless it starts with '_', so a new node key has
// to be added here as well as read there.
const std::set<std::string> kNodeKeys = {"name",  "tag",        "active",   "position", "size", "scale",
                                         "alpha", "components", "children", "repeat",   "step", "include"};
}  // namespace

nlohmann::json SceneLoader::ParseText(const std::string& file, const std::string& text) {
    auto doc = jsontext::Parse(text);
    if (doc) return std::move(*doc);
    // A fault in the text (a number no double holds, a missing comma...) is named by the node and key it
    // is found in, as any other mistake in a scene file is.
    jsontext::Where at = jsontext::Locate(text);
    // The text did not parse, so the place comes from Locate; a part it leaves empty is left out
    // of the message.
    std::string where;
    if (!at.names.empty()) where += "node '" + at.names + "': ";
    if (!at.key.empty()) where += "key '" + at.key + "': ";
    throw LoadError(file + ": " + where + "not valid JSON: " + doc.error().text);
}

SceneLoader::SceneLoader(ComponentRegistry& registry, std::string scenesDir)
    : registry_(registry), dir_(std::move(scenesDir)) {}

// The second argument names the including file and is empty for the scene itself. It serves only
// the messages, so that a missing or broken prefab also tells who asked for it.
nlohmann::json SceneLoader::ReadJson(const std::string& file, const std::string& from) {
    auto text = storage::ReadFile(storage::Join(dir_, file));
    if (!text) {
        const std::string& err = text.error().text;
        throw LoadError(from.empty() ? file + ": cannot read: " + err : from + ": cannot read '" + file + "': " + err);
    }
    if (from.empty()) return ParseText(file, *text);
    try {
        return ParseText(file, *text);
    } catch (const LoadError& e) {
        throw LoadError(std::string(e.what()) + " (included from " + from + ")");
    }
}

std::vector<std::unique_ptr<Node>> SceneLoader::LoadFile(const std::string& file) {
    return Build(file, ReadJson(file, ""));
}

std::vector<std::unique_ptr<Node>> SceneLoader::LoadText(const std::string& label, const std::string& text) {
    return Build(label, ParseText(label, text));
}

std::vector<std::unique_ptr<Node>> SceneLoader::Build(const std::string& label, const nlohmann::json& doc) {
    // A LoadError is not a JSON exception, so it passes through here with its own message.
    try {
        return BuildChecked(label, doc);
    } catch (const nlohmann::json::exception& e) {
        // Every value is checked where it is read; this is the net for anything that slips through.
        throw LoadError(label + ": " + e.what());
    }
}

std::vector<std::unique_ptr<Node>> SceneLoader::BuildChecked(const std::string& label, const nlohmann::json& doc) {
    // A load that threw leaves its entries behind, and their node pointers died with the
    // half-built tree, so they must go before anything is resolved.
    deferred_.clear();
    if (!doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array())
        throw LoadError(label + ": a scene file is an object with a \"nodes\" array");
    for (auto& [k, _] : doc.items())
        if (k != "nodes" && k != "name" && k[0] != '_') throw LoadError(label + ": unknown key '" + k + "'");
    std::vector<std::unique_ptr<Node>> roots;
    BuildChildren(label, doc["nodes"], nullptr, &roots, "", 0);
    // References resolve once the whole scene is built.
    for (auto& d : deferred_) {
        // Each reference is resolved from the node that wrote it, so relative paths start there.
        // The setter's error text is reported with the file and key noted when the reference was
        // read.
        Node* n = Resolve(roots, d.self, d.path);
        if (!n) Fail(d.file, d.nodePath, d.key, "no node at path '" + d.path + "'");
        std::string err = d.set(n);
        if (!err.empty()) Fail(d.file, d.nodePath, d.key, err);
    }
    deferred_.clear();
    return roots;
}

// Returns the node object with its prefab merged in, and the file that later messages should name.
// The merge goes by top-level key: {"include": F, "name": "A"} over a prefab with "name": "Box"
// and a size keeps the size and takes the name "A", while a "children" array given beside the
// include replaces the prefab's whole array.
nlohmann::json SceneLoader::Expand(const std::string& file, const nlohmann::json& j, const std::string& parentPath,
                                   int depth, std::string& sourceFile) {
    sourceFile = file;
    if (!j.is_object()) Fail(file, parentPath, "children", "a node must be an object");
    if (!j.contains("include")) return j;
    if (!j["include"].is_string()) Fail(file, parentPath, "include", "expected a prefab file name");
    // Also ends a prefab that includes itself, directly or through others. The count covers one
    // chain of includes and starts again at 0 for each node in a list; a cycle through "children"
    // is stopped by kMaxDepth instead.
    if (depth > 8) Fail(file, parentPath, "include", "prefabs nest too deep");
    std::string inc = j["include"].get<std::string>();
    nlohmann::json base = ReadJson(inc, file);
    if (!base.is_object()) Fail(inc, parentPath, "include", "a prefab file holds one node object");
    std::string innerFile;
    // The prefab's own include is expanded first, so the outermost file's keys are written last
    // and win.
    base = Expand(inc, base, parentPath, depth + 1, innerFile);
    // Keys beside "include" override the prefab's own.
    for (auto& [k, v] : j.items())
        if (k != "include") base[k] = v;
    sourceFile = innerFile;
    return base;
}

// Builds every node of one list and attaches it to the parent or, when that is null, to the roots
// vector, which must then be given.
void SceneLoader::BuildChildren(const std::string& file, const nlohmann::json& list, Node* parent,
                                std::vector<std::unique_ptr<Node>>* roots, const std::string& parentPath, int depth) {
    if (!list.is_array()) Fail(file, parentPath, "children", "expected an array of nodes");
    std::set<std::string> names;
    auto add = [&](std::unique_ptr<Node> n, const std::string& src) {
        // Paths are resolved by name, so siblings must differ or a reference would be ambiguous.
        // Names are compared after expansion: a repeat whose name holds no placeholder fails at
        // its second copy.
        if (!names.insert(n->Name()).second)
            Fail(src, parentPath.empty() ? n->Name() : parentPath + "/" + n->Name(), "name",
                 "duplicate sibling name '" + n->Name() + "'");
        if (parent) parent->AddChild(std::move(n));
        else
            roots->push_back(std::move(n));
    };
    for (auto& raw : list) {
        std::string src;
        nlohmann::json j = Expand(file, raw, parentPath, 0, src);
        if (j.contains("repeat")) {
            // The range is checked on a 64-bit value, before the count is narrowed to int; a large
            // count could otherwise wrap into the allowed range.
            if (!j["repeat"].is_number_integer() || j["repeat"].get<long long>() < 1 ||
                j["repeat"].get<long long>() > kMaxRepeat)
                Fail(src, parentPath, "repeat", "expected a count from 1 to " + std::to_string(kMaxRepeat));
            int count = j["repeat"].get<int>();
            Vec3 step{};
            if (j.contains("step")) {
                // No node exists yet, so this context carries no node and no defer, just what the
                // codec needs for reading and for its messages.
                LoadContext c{src, parentPath, nullptr, nullptr, &registry_};
                Codec<Vec3>::Load(j["step"], step, c, "step");
            }
            nlohmann::json tmpl = j;
            tmpl.erase("repeat");
            tmpl.erase("step");
            for (int i = 1; i <= count; ++i) {
                nlohmann::json one = SubstituteAll(tmpl, i);
                if (one.contains("position")) {
                    // Checked here, before the copy's offset is added, with the same message as anywhere else.
                    Vec3 p;
                    LoadContext c{src, parentPath, nullptr, nullptr, &registry_};
                    Codec<Vec3>::Load(one["position"], p, c, "position");
                    // The first copy stays in place. With position [100, 50] and step [30, 0],
                    // copy 3 lands at 100 + 30 * 2 = 160, 50. Depth comes from the position alone.
                    one["position"] = nlohmann::json::array(
                        {p.x + step.x * static_cast<float>(i - 1), p.y + step.y * static_cast<float>(i - 1), p.z});
                }
                add(BuildNode(src, one, parentPath, depth), src);
            }
        } else {
            add(BuildNode(src, j, parentPath, depth), src);
        }
    }
}

// Makes one node with its components and its whole subtree. The caller attaches it afterwards, so
// during the build the node has no parent and its path is passed down as text for the messages.
std::unique_ptr<Node> SceneLoader::BuildNode(const std::string& file, const nlohmann::json& j,
                                             const std::string& parentPath, int depth) {
    if (depth > kMaxDepth) Fail(file, parentPath, "children", "nodes nest too deep");
    // Until the name is known the node has no path of its own, so mistakes up to that point are
    // reported at the parent's path.
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        Fail(file, parentPath, "name", "every node needs a non-empty \"name\"");
    std::string name = j["name"].get<std::string>();
    // Resolve splits paths at '/', so a name holding one could never be reached.
    if (name.find('/') != std::string::npos) Fail(file, parentPath, "name", "a node name cannot hold '/'");
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    for (auto& [k, _] : j.items())
        if (!kNodeKeys.count(k) && k[0] != '_') Fail(file, path, k, "unknown node key");

    auto node = std::make_unique<Node>(name);
    LoadContext ctx{file, path, node.get(), nullptr, &registry_};
    if (j.contains("tag")) {
        std::string t;
        Codec<std::string>::Load(j["tag"], t, ctx, "tag");
        node->SetTag(t);
    }
    if (j.contains("active")) {
        bool a = true;
        Codec<bool>::Load(j["active"], a, ctx, "active");
        // Set directly, as a fresh node has no world and so no tasks that SetActive would have to
        // stop.
        node->active_ = a;
    }
    if (j.contains("position")) {
        Vec3 p;
        Codec<Vec3>::Load(j["position"], p, ctx, "position");
        node->SetLocalPosition(p);
    }
    if (j.contains("scale")) {
        Vec3 s{1, 1, 1};
        if (j["scale"].is_number()) {
            float f = 1;
            Codec<float>::Load(j["scale"], f, ctx, "scale");
            // One number scales the picture plane only: 2 gives {2, 2, 1}.
            s = {f, f, 1};
        } else {
            Codec<Vec3>::Load(j["scale"], s, ctx, "scale");
            // The codec fills a missing z with 0, which would multiply into the world scale of
            // everything below.
            if (j["scale"].size() == 2) s.z = 1;
        }
        node->SetLocalScale(s);
    }
    if (j.contains("size")) {
        Vec2 s;
        Codec<Vec2>::Load(j["size"], s, ctx, "size");
        node->SetSize(s);
    }
    if (j.contains("alpha")) {
        float a = 1;
        Codec<float>::Load(j["alpha"], a, ctx, "alpha");
        node->SetAlpha(a);
    }
    Node* self = node.get();
    // File and path are copied into each entry because the entries outlive this call. The node
    // pointer stays valid as well: handing the node to its parent moves the owning pointer, not
    // the node.
    ctx.defer = [this, file, path, self](const std::string& key, const std::string& p,
                                         std::function<std::string(Node*)> set) {
        deferred_.push_back(Deferred{file, path, key, p, self, std::move(set)});
    };
    if (j.contains("components")) {
        if (!j["components"].is_array()) Fail(file, path, "components", "expected an array");
        for (auto& cj : j["components"]) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                Fail(file, path, "components", "each component needs a \"type\"");
            std::string type = cj["type"].get<std::string>();
            const TypeInfo* info = registry_.Find(type);
            if (!info) Fail(file, path, "type", "unknown component '" + type + "'");
            auto comp = info->create();
            // Type and node are set before the fields load. GetComponentByTypeName matches on the
            // type, so without it no binding could find this component.
            comp->type_ = info;
            comp->node_ = self;
            // The JSON library keeps object keys sorted, so fields load in alphabetical order, not
            // in the order of the file. A field's loader must not count on another field being
            // read first.
            for (auto& [k, v] : cj.items()) {
                if (k == "type" || k[0] == '_') continue;
                if (k == "enabled") {
                    bool e = true;
                    Codec<bool>::Load(v, e, ctx, type + ".enabled");
                    comp->enabled_ = e;
                    continue;
                }
                const FieldInfo* f = info->FindField(k);
                // A field registered without a loader is refused like an unknown one.
                if (!f || !f->load) Fail(file, path, type + "." + k, "unknown field of " + type);
                f->load(comp.get(), v, ctx);
            }
            // Added to the list directly, since there is no world yet to adopt it. The file's
            // order becomes the component order, which decides which one a lookup by type finds
            // first.
            node->components_.push_back(std::move(comp));
        }
    }
    // The source file is passed on, so mistakes in a prefab's children name the prefab.
    if (j.contains("children")) BuildChildren(file, j["children"], self, nullptr, path, depth + 1);
    return node;
}

// Finds a node by a path that starts at a root's name, or at the referring node when it begins
// with "." or "..". From Canvas/Menu/Button, "../Strip" climbs to Menu and then takes its child
// Strip.
Node* SceneLoader::Resolve(const std::vector<std::unique_ptr<Node>>& roots, Node* self, const std::string& path) const {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string p; std::getline(ss, p, '/');) parts.push_back(p);
    // An empty path yields no parts and finds nothing. A doubled or leading slash yields an empty
    // part, which matches no node, as names cannot be empty.
    if (parts.empty()) return nullptr;
    Node* cur = nullptr;
    size_t i = 0;
    if (parts[0] == "." || parts[0] == "..") {
        cur = self;
    } else {
        for (auto& r : roots)
            if (r->Name() == parts[0]) cur = r.get();
        // The root has used up the first part; a relative path keeps index 0, because its first
        // part is still a step to take.
        i = 1;
    }
    // The walk ends as soon as a part is not found or ".." climbs past a root; the caller reports
    // the null as a path without a node.
    for (; cur && i < parts.size(); ++i) {
        if (parts[i] == ".") continue;
        if (parts[i] == "..") cur = cur->Parent();
        else
            cur = cur->ChildByName(parts[i]);
    }
    return cur;
}

}  // namespace zel
