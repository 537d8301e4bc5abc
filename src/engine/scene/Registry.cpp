/*
 * Turns JSON values from scene files into typed fields and operation bindings, and looks up
 * component types by name or C++ type. The codecs check the shape of a value and report a mistake
 * through LoadContext::Fail, which throws, so the code after a check can rely on it. A binding
 * loads in two steps: component, operation and argument are checked against the registry at once,
 * while the target path goes to LoadContext::defer and becomes a handle when the loader runs the
 * deferred step. Invoke then resolves that handle at each call.
 */
#include "engine/scene/TypeBuilder.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace zel {

std::string ArgTypeName(ArgType t) {
    switch (t) {
        case ArgType::None: return "no argument";
        case ArgType::Int: return "a whole number";
        case ArgType::Float: return "a number";
        case ArgType::Bool: return "true or false";
        case ArgType::String: return "a string";
    }
    return "?";
}

std::string ArgText(const Arg& a) {
    struct V {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const {
            // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
            std::ostringstream o;
            o << v;
            return o.str();
        }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        // Dumping through JSON adds the quotes and escapes what is inside them.
        std::string operator()(const std::string& v) const { return json(v).dump(); }
    };
    return std::visit(V{}, a);
}

void LoadContext::Fail(const std::string& key, const std::string& message) const {
    throw LoadError(file + ": node '" + nodePath + "': key '" + key + "': " + message);
}

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(const std::string& n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

namespace {
// Reads one element of a colour or vector. The check comes before the codec so that a wrong
// element is reported in the same words for all of them.
float Unit(const json& v, LoadContext& c, const std::string& key) {
    if (!v.is_number()) c.Fail(key, "expected numbers");
    float f = 0;
    Codec<float>::Load(v, f, c, key);
    return f;
}
}  // namespace

void Codec<Color>::Load(const json& j, Color& v, LoadContext& c, const std::string& key) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Alpha starts at 255, so the six-digit form is opaque.
        unsigned r = 0, g = 0, b = 0, a = 255;
        int n = 0;
        // The count of fields read tells whether the digits parsed: "#ff8000" gives 3, with r 255,
        // g 128 and b 0, stored as 1, about 0.502 and 0.
        if (s.size() == 7 && s[0] == '#') n = std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b);
        else if (s.size() == 9 && s[0] == '#')
            n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
        // A string with the wrong length or no leading '#' leaves n at 0 and fails here too.
        if (n < 3) c.Fail(key, "expected a colour like \"#ffccdd\" or [r, g, b, a]");
        v = {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        c.Fail(key, "expected a colour like \"#ffccdd\" or [r, g, b, a]");
    v.r = Unit(j[0], c, key);
    v.g = Unit(j[1], c, key);
    v.b = Unit(j[2], c, key);
    v.a = j.size() == 4 ? Unit(j[3], c, key) : 1.0f;
}

void Codec<Vec2>::Load(const json& j, Vec2& v, LoadContext& c, const std::string& key) {
    if (!j.is_array() || j.size() != 2) c.Fail(key, "expected [x, y]");
    v.x = Unit(j[0], c, key);
    v.y = Unit(j[1], c, key);
}

void Codec<Vec3>::Load(const json& j, Vec3& v, LoadContext& c, const std::string& key) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) c.Fail(key, "expected [x, y] or [x, y, z]");
    v.x = Unit(j[0], c, key);
    v.y = Unit(j[1], c, key);
    // A missing z reads as 0. That suits a position; the scene loader puts 1 in its place for a
    // scale.
    v.z = j.size() == 3 ? Unit(j[2], c, key) : 0.0f;
}

bool Binding::Invoke() const {
    // The operation stays null until a binding has been loaded, so a default one does nothing and
    // logs nothing.
    if (!op) return false;
    Component* c = Target();
    if (!c) {
        // The target went away while the button stayed (its node was destroyed): the press calls nothing.
        Log::Warn("binding " + Text() + " not called: its target is gone");
        return false;
    }
    op->call(c, arg);
    return true;
}

std::string Binding::Text() const { return targetPath + ":" + component + "." + operation + "(" + ArgText(arg) + ")"; }

void Codec<Binding>::Load(const json& j, Binding& v, LoadContext& c, const std::string& key) {
    if (!j.is_object()) c.Fail(key, "expected {\"target\": PATH, \"call\": \"Component.Operation\", \"arg\": value}");
    for (auto& [k, _] : j.items())
        if (k != "target" && k != "call" && k != "arg") c.Fail(key, "unknown binding key '" + k + "'");
    if (!j.contains("target") || !j["target"].is_string()) c.Fail(key, "binding needs a \"target\" node path");
    if (!j.contains("call") || !j["call"].is_string()) c.Fail(key, "binding needs \"call\": \"Component.Operation\"");
    std::string call = j["call"].get<std::string>();
    // The first dot splits the name: "Menu.Open" has it at 4 and gives "Menu" and "Open". A dot at
    // either end would leave one half empty and is refused.
    auto dot = call.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size())
        c.Fail(key, "\"call\" must be \"Component.Operation\", got \"" + call + "\"");
    v.targetPath = j["target"].get<std::string>();
    v.component = call.substr(0, dot);
    v.operation = call.substr(dot + 1);
    ZEL_ASSERT(c.registry != nullptr, "a binding is read with the registry of the world it loads into");
    const TypeInfo* type = c.registry->Find(v.component);
    if (!type) c.Fail(key, "unknown component '" + v.component + "'");
    const OpInfo* op = type->FindOp(v.operation);
    if (!op) c.Fail(key, "'" + v.component + "' has no operation '" + v.operation + "'");
    // The argument must fit the operation exactly (a whole number may stand for a number).
    if (!j.contains("arg") || j["arg"].is_null()) {
        // A missing argument and an explicit null are treated alike: both fit only an operation
        // that takes none.
        if (op->arg != ArgType::None)
            c.Fail(key, "'" + call + "' takes " + ArgTypeName(op->arg) + " but no \"arg\" is given");
        v.arg = std::monostate{};
    } else {
        const json& a = j["arg"];
        switch (op->arg) {
            case ArgType::None: c.Fail(key, "'" + call + "' takes no argument");
            case ArgType::Int:
                // The test is on the JSON type, not the value, so 2.0 is refused here although it
                // is whole.
                if (!a.is_number_integer()) c.Fail(key, "'" + call + "' takes a whole number, got " + a.dump());
                {
                    int n = 0;
                    Codec<int>::Load(a, n, c, key);
                    v.arg = n;
                }
                break;
            case ArgType::Float:
                // Integers pass this test too, so 2 is stored as the float 2.
                if (!a.is_number()) c.Fail(key, "'" + call + "' takes a number, got " + a.dump());
                {
                    float f = 0;
                    Codec<float>::Load(a, f, c, key);
                    v.arg = f;
                }
                break;
            case ArgType::Bool:
                if (!a.is_boolean()) c.Fail(key, "'" + call + "' takes true or false, got " + a.dump());
                v.arg = a.get<bool>();
                break;
            case ArgType::String:
                if (!a.is_string()) c.Fail(key, "'" + call + "' takes a string, got " + a.dump());
                v.arg = a.get<std::string>();
                break;
        }
    }
    v.op = op;
    // The deferred step writes through this pointer, so the binding must stay at the same address
    // until the loader has resolved its references.
    Binding* slot = &v;
    std::string typeName = v.component;
    // The target may not be built yet, so its component is looked up only when this runs. It
    // returns an error text, empty on success, which the loader turns into a LoadError with this
    // binding's file, node and key. The first component of the named type on the node is the one
    // bound.
    c.defer(key, v.targetPath, [slot, typeName](Node* n) {
        Component* target = n->GetComponentByTypeName(typeName);
        if (!target) return "node '" + n->Path() + "' has no " + typeName;
        slot->target = target->HandleId();
        return std::string();
    });
}

ComponentRegistry& ComponentRegistry::Global() {
    // Built at the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static ComponentRegistry r;
    return r;
}

// The registry keeps ownership of what it returns. Loaded components and bindings hold on to these
// pointers, so the registry must outlive them.
const TypeInfo* ComponentRegistry::Find(const std::string& name) const {
    for (auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

const TypeInfo* ComponentRegistry::FindByType(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

void ComponentRegistry::ResetAllStatics() const {
    for (auto& t : types_)
        if (t->resetStatics) t->resetStatics();
}

// Reads the current values into one object per type, keyed by type name. Types without statics are
// left out rather than listed empty.
json ComponentRegistry::DumpStatics() const {
    json out = json::object();
    for (auto& t : types_) {
        if (t->statics.empty()) continue;
        json& o = out[t->name];
        for (auto& [name, fn] : t->statics) o[name] = fn();
    }
    return out;
}

}  // namespace zel
