#pragma once
// The field codecs: how a field type is read from a scene file and written to the dump, with the context a
// loader reports errors through. Only .cpp files include this (through engine/scene/TypeBuilder.h): it
// brings in the JSON library, which component headers stay free of.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Types.h"
#include "engine/scene/Look.h"
#include "engine/scene/Registry.h"

namespace zel {

using json = nlohmann::json;

// Context handed to field loaders while a scene file is read.
class LoadContext {
public:
    std::string file;
    std::string nodePath;
    Node* self = nullptr;
    // Resolves a node path once the whole scene is built; `set` returns an error text or "".
    std::function<void(const std::string& key, const std::string& path, std::function<std::string(Node*)> set)> defer;
    // The registry the scene is built from: bindings find their component types in it.
    const ComponentRegistry* registry = nullptr;
    [[noreturn]] void Fail(const std::string& key, const std::string& message) const;
};

// The object a component adds its own observable state to (Component::DumpState): its entry in the dump.
class DumpObject {
public:
    explicit DumpObject(json& object) : object_(object) {}
    json& operator[](const char* key) { return object_[key]; }

private:
    json& object_;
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
// A drawn field (engine/scene/Look.h): read as its value; a value that differs counts as a change on screen.
template <class V>
struct Codec<Look<V>> {
    static void Load(const json& j, Look<V>& v, LoadContext& c, const std::string& key) {
        V value = v.get();
        Codec<V>::Load(j, value, c, key);
        v = value;
    }
    static json Dump(const Look<V>& v) { return Codec<V>::Dump(v.get()); }
};
template <class V>
struct Codec<std::vector<V>> {
    static void Load(const json& j, std::vector<V>& v, LoadContext& c, const std::string& key) {
        if (!j.is_array()) c.Fail(key, "expected an array");
        // Sized once before the elements load: reference fields keep element addresses for later resolution.
        v.assign(j.size(), V{});
        for (size_t i = 0; i < j.size(); ++i) Codec<V>::Load(j[i], v[i], c, key + "[" + std::to_string(i) + "]");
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

template <>
struct Codec<Binding> {
    static void Load(const json& j, Binding& v, LoadContext& c, const std::string& key);
    static json Dump(const Binding& v) { return v.Text(); }
};

}  // namespace zel
