#pragma once
// The component registry: every component type describes itself once (fields with their scene-file names,
// public operations callable by name, class-wide state for the dump, and a reset of that state for tests).
// Scene files, button bindings, delayed calls and the dump all go through these descriptions.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Types.h"
#include "engine/scene/Component.h"

namespace zel {

using json = nlohmann::json;

// Puts the type's name on a component class; the class also provides
//   static void Describe(zel::TypeBuilder<ClassName>& t);
#define ZEL_COMPONENT(T)                                  \
public:                                                   \
    static constexpr const char* kTypeName = #T;          \
    static const void* StaticTypeToken() {                \
        static const char token = 0;                      \
        return &token;                                    \
    }                                                     \
    const void* TypeToken() const override { return StaticTypeToken(); }

// A scene file, binding or reference that cannot be used; the message names file, node path and key.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The one argument an operation may take.
enum class ArgType { None, Int, Float, Bool, String };
using Arg = std::variant<std::monostate, int, float, bool, std::string>;
std::string ArgTypeName(ArgType t);
std::string ArgText(const Arg& a);  // 5, 0.5, true, "text"; empty for none

// Context handed to field loaders while a scene file is read.
class LoadContext {
public:
    std::string file;
    std::string nodePath;
    Node* self = nullptr;
    // Resolves a node path once the whole scene is built; `set` returns an error text or "".
    std::function<void(const std::string& key, const std::string& path,
                       std::function<std::string(Node*)> set)>
        defer;
    [[noreturn]] void Fail(const std::string& key, const std::string& message) const;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component*, const json&, LoadContext&)> load;
    std::function<json(const Component*)> dump;
};

struct OpInfo {
    std::string name;
    ArgType arg = ArgType::None;
    std::function<void(Component*, const Arg&)> call;
};

class TypeInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    std::vector<std::pair<std::string, std::function<json()>>> statics;
    std::function<void()> resetStatics;

    const FieldInfo* FindField(const std::string& n) const;
    const OpInfo* FindOp(const std::string& n) const;
};

// ---- field codecs: how a field type is read from a scene file and written to the dump ----

template <class V, class Enable = void>
struct Codec;

template <>
struct Codec<int> {
    static void Load(const json& j, int& v, LoadContext& c, const std::string& key) {
        if (!j.is_number_integer()) c.Fail(key, "expected a whole number");
        if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                   : (j.get<int64_t>() < std::numeric_limits<int>::min() ||
                                      j.get<int64_t>() > std::numeric_limits<int>::max()))
            c.Fail(key, "whole number out of range");
        v = j.get<int>();
    }
    static json Dump(const int& v) { return v; }
};
template <>
struct Codec<float> {
    static void Load(const json& j, float& v, LoadContext& c, const std::string& key) {
        if (!j.is_number()) c.Fail(key, "expected a number");
        if (std::fabs(j.get<double>()) > double(std::numeric_limits<float>::max())) c.Fail(key, "number out of range");
        v = j.get<float>();
    }
    static json Dump(const float& v) { return v; }
};
template <>
struct Codec<double> {
    static void Load(const json& j, double& v, LoadContext& c, const std::string& key) {
        if (!j.is_number()) c.Fail(key, "expected a number");
        v = j.get<double>();
    }
    static json Dump(const double& v) { return v; }
};
template <>
struct Codec<bool> {
    static void Load(const json& j, bool& v, LoadContext& c, const std::string& key) {
        if (!j.is_boolean()) c.Fail(key, "expected true or false");
        v = j.get<bool>();
    }
    static json Dump(const bool& v) { return v; }
};
template <>
struct Codec<std::string> {
    static void Load(const json& j, std::string& v, LoadContext& c, const std::string& key) {
        if (!j.is_string()) c.Fail(key, "expected a string");
        v = j.get<std::string>();
    }
    static json Dump(const std::string& v) { return v; }
};
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Load(const json& j, E& v, LoadContext& c, const std::string& key) {
        int n = 0;
        Codec<int>::Load(j, n, c, key);
        v = static_cast<E>(n);
    }
    static json Dump(const E& v) { return static_cast<int>(v); }
};
template <>
struct Codec<Color> {
    // [r, g, b] or [r, g, b, a] with 0..1 values, or "#rrggbb" / "#rrggbbaa".
    static void Load(const json& j, Color& v, LoadContext& c, const std::string& key);
    static json Dump(const Color& v) { return json::array({v.r, v.g, v.b, v.a}); }
};
template <>
struct Codec<Vec2> {
    static void Load(const json& j, Vec2& v, LoadContext& c, const std::string& key);
    static json Dump(const Vec2& v) { return json::array({v.x, v.y}); }
};
template <>
struct Codec<Vec3> {
    static void Load(const json& j, Vec3& v, LoadContext& c, const std::string& key);
    static json Dump(const Vec3& v) { return json::array({v.x, v.y, v.z}); }
};
template <class V>
struct Codec<std::vector<V>> {
    static void Load(const json& j, std::vector<V>& v, LoadContext& c, const std::string& key) {
        if (!j.is_array()) c.Fail(key, "expected an array");
        // Sized once before the elements load: reference fields keep element addresses for later resolution.
        v.assign(j.size(), V{});
        for (size_t i = 0; i < j.size(); ++i)
            Codec<V>::Load(j[i], v[i], c, key + "[" + std::to_string(i) + "]");
    }
    static json Dump(const std::vector<V>& v) {
        json out = json::array();
        for (auto& e : v) out.push_back(Codec<V>::Dump(e));
        return out;
    }
};
// A node reference: a path ("Canvas/Menu/Strip" from the scene root, "./Child", "../Sibling") or null.
template <>
struct Codec<Node*> {
    static void Load(const json& j, Node*& v, LoadContext& c, const std::string& key) {
        v = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) c.Fail(key, "expected a node path or null");
        Node** slot = &v;
        c.defer(key, j.get<std::string>(), [slot](Node* n) {
            *slot = n;
            return std::string();
        });
    }
    static json Dump(Node* const& v) { return v ? json(v->Path()) : json(nullptr); }
};
// A component reference: the component of that type on the node at the path.
template <class T>
struct Codec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Load(const json& j, T*& v, LoadContext& c, const std::string& key) {
        v = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) c.Fail(key, "expected a node path or null");
        T** slot = &v;
        c.defer(key, j.get<std::string>(), [slot](Node* n) {
            *slot = n->GetComponent<T>();
            if (!*slot) return std::string("node '") + n->Path() + "' has no " + T::kTypeName;
            return std::string();
        });
    }
    static json Dump(T* const& v) { return v && v->GetNode() ? json(v->GetNode()->Path()) : json(nullptr); }
};

// A button or slider binding: {"target": PATH, "call": "Component.Operation", "arg": value}.
struct Binding {
    std::string targetPath;
    std::string component;
    std::string operation;
    Arg arg;
    Component* target = nullptr;
    const OpInfo* op = nullptr;
    void Invoke() const;
    std::string Text() const;  // "TARGETPATH:Component.Operation(arg)"
};
template <>
struct Codec<Binding> {
    static void Load(const json& j, Binding& v, LoadContext& c, const std::string& key);
    static json Dump(const Binding& v) { return v.Text(); }
};

// ---- building a type description ----

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class V>
    TypeBuilder& Field(const char* name, V T::*member) {
        std::string key = name;
        info_.fields.push_back(FieldInfo{
            key,
            [member, key](Component* c, const json& j, LoadContext& ctx) {
                Codec<V>::Load(j, static_cast<T*>(c)->*member, ctx, key);
            },
            [member](const Component* c) { return Codec<V>::Dump(static_cast<const T*>(c)->*member); }});
        return *this;
    }
    // A field read from the scene file but not shown in the dump.
    template <class V>
    TypeBuilder& LoadOnly(const char* name, V T::*member) {
        std::string key = name;
        info_.fields.push_back(FieldInfo{key,
                                         [member, key](Component* c, const json& j, LoadContext& ctx) {
                                             Codec<V>::Load(j, static_cast<T*>(c)->*member, ctx, key);
                                         },
                                         nullptr});
        return *this;
    }
    // A field with its own reader and writer (either may be null).
    TypeBuilder& Custom(const char* name, std::function<void(T&, const json&, LoadContext&)> load,
                        std::function<json(const T&)> dump) {
        FieldInfo f;
        f.name = name;
        if (load) f.load = [load](Component* c, const json& j, LoadContext& ctx) { load(*static_cast<T*>(c), j, ctx); };
        if (dump) f.dump = [dump](const Component* c) { return dump(*static_cast<const T*>(c)); };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // Observable state that is not a scene-file field.
    TypeBuilder& State(const char* name, std::function<json(const T&)> dump) { return Custom(name, nullptr, dump); }

    TypeBuilder& Op(const char* name, void (T::*fn)()) {
        info_.ops.push_back(OpInfo{name, ArgType::None, [fn](Component* c, const Arg&) { (static_cast<T*>(c)->*fn)(); }});
        return *this;
    }
    TypeBuilder& Op(const char* name, void (T::*fn)(int)) {
        info_.ops.push_back(OpInfo{name, ArgType::Int,
                                   [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(std::get<int>(a)); }});
        return *this;
    }
    TypeBuilder& Op(const char* name, void (T::*fn)(float)) {
        info_.ops.push_back(OpInfo{name, ArgType::Float, [fn](Component* c, const Arg& a) {
                                       (static_cast<T*>(c)->*fn)(std::get<float>(a));
                                   }});
        return *this;
    }
    TypeBuilder& Op(const char* name, void (T::*fn)(bool)) {
        info_.ops.push_back(OpInfo{name, ArgType::Bool,
                                   [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(std::get<bool>(a)); }});
        return *this;
    }
    TypeBuilder& Op(const char* name, void (T::*fn)(const std::string&)) {
        info_.ops.push_back(OpInfo{name, ArgType::String, [fn](Component* c, const Arg& a) {
                                       (static_cast<T*>(c)->*fn)(std::get<std::string>(a));
                                   }});
        return *this;
    }
    // An operation whose C++ form returns something (a task, say) or takes another shape.
    TypeBuilder& OpCustom(const char* name, ArgType arg, std::function<void(T&, const Arg&)> fn) {
        info_.ops.push_back(OpInfo{name, arg, [fn](Component* c, const Arg& a) { fn(*static_cast<T*>(c), a); }});
        return *this;
    }

    template <class V>
    TypeBuilder& Static(const char* name, V* ptr) {
        info_.statics.emplace_back(name, [ptr]() { return Codec<V>::Dump(*ptr); });
        return *this;
    }
    TypeBuilder& StaticState(const char* name, std::function<json()> dump) {
        info_.statics.emplace_back(name, std::move(dump));
        return *this;
    }
    // Returns the class-wide state to its first-use values (tests call every type's reset).
    TypeBuilder& ResetStatics(std::function<void()> fn) {
        info_.resetStatics = std::move(fn);
        return *this;
    }

private:
    TypeInfo& info_;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Global();

    template <class T>
    void Register() {
        if (Find(T::kTypeName)) return;
        auto info = std::make_unique<TypeInfo>();
        info->name = T::kTypeName;
        info->type = typeid(T);
        info->create = [] { return std::unique_ptr<Component>(new T()); };
        TypeBuilder<T> b(*info);
        T::Describe(b);
        byType_[info->type] = info.get();
        types_.push_back(std::move(info));
    }
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* FindByType(std::type_index t) const;
    const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return types_; }
    void ResetAllStatics() const;
    json DumpStatics() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace zel
