#pragma once
// Building a component type's description (TypeBuilder, used in each component's Describe) and the registry
// that holds the descriptions. Include it in the .cpp that writes Describe or registers types, never in a
// component's header.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Codec.h"
#include "engine/scene/Registry.h"

namespace zel {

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

// ---- building a type description ----

// How an operation's C++ parameter maps to the argument a binding carries (TypeBuilder::Op).
template <class P>
struct OpParam {
    static constexpr bool kTaken = false;
};
template <ArgType A, class H>
struct OpParamOf {
    static constexpr bool kTaken = true;
    static constexpr ArgType kType = A;
    using Held = H;  // the alternative of Arg that holds it
};
template <>
struct OpParam<int> : OpParamOf<ArgType::Int, int> {};
template <>
struct OpParam<float> : OpParamOf<ArgType::Float, float> {};
template <>
struct OpParam<bool> : OpParamOf<ArgType::Bool, bool> {};
template <>
struct OpParam<const std::string&> : OpParamOf<ArgType::String, std::string> {};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class V>
    TypeBuilder& Field(const char* name, V T::*member) {
        std::string key = name;
        info_.fields.push_back(
            FieldInfo{key,
                      [member, key](Component* c, const json& j, LoadContext& ctx) {
                          Codec<V>::Load(j, static_cast<T*>(c)->*member, ctx, key);
                          Appearance::Changed();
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
                                             Appearance::Changed();
                                         },
                                         nullptr});
        return *this;
    }
    // A field with its own reader and writer (either may be null).
    TypeBuilder& Custom(const char* name, std::function<void(T&, const json&, LoadContext&)> load,
                        std::function<json(const T&)> dump) {
        FieldInfo f;
        f.name = name;
        if (load)
            f.load = [load](Component* c, const json& j, LoadContext& ctx) {
                load(*static_cast<T*>(c), j, ctx);
                Appearance::Changed();
            };
        if (dump) f.dump = [dump](const Component* c) { return dump(*static_cast<const T*>(c)); };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // Observable state that is not a scene-file field.
    TypeBuilder& State(const char* name, std::function<json(const T&)> dump) { return Custom(name, nullptr, dump); }

    // A public operation, callable by name from bindings and delayed calls; its argument type comes from the
    // member function's parameter: none, int, float, bool or const std::string&.
    template <class C, class R, class... P>
    TypeBuilder& Op(const char* name, R (C::*fn)(P...)) {
        static_assert(std::is_base_of_v<C, T>, "TypeBuilder::Op: the operation must be a member of the described type");
        static_assert(std::is_void_v<R>,
                      "TypeBuilder::Op: an operation returns nothing (use OpCustom for one that returns a task)");
        static_assert(sizeof...(P) <= 1, "TypeBuilder::Op: an operation takes at most one argument");
        if constexpr (sizeof...(P) == 0) {
            info_.ops.push_back(
                OpInfo{name, ArgType::None, [fn](Component* c, const Arg&) { (static_cast<T*>(c)->*fn)(); }});
        } else if constexpr (sizeof...(P) == 1) {
            using Param = OpParam<P...>;
            static_assert(Param::kTaken,
                          "TypeBuilder::Op: an operation's argument is int, float, bool or const std::string&");
            if constexpr (Param::kTaken)
                info_.ops.push_back(OpInfo{name, Param::kType, [fn](Component* c, const Arg& a) {
                                               (static_cast<T*>(c)->*fn)(std::get<typename Param::Held>(a));
                                           }});
        }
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
