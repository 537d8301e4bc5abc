#pragma once
// What a component's header needs from the component registry, without the JSON library: the type-name
// macro, the load error, operation arguments and bindings, and the names of the builder and the registry.
// A component's .cpp, where its Describe is written, includes engine/scene/TypeBuilder.h (field codecs,
// the builder, the registry itself).
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/Types.h"
#include "engine/scene/Component.h"

namespace zel {

template <class T>
class TypeBuilder;
class ComponentRegistry;
struct OpInfo;

// Puts the type's name on a component class; the class also provides
//   static void Describe(zel::TypeBuilder<ClassName>& t);
#define ZEL_COMPONENT(T)                         \
public:                                          \
    static constexpr const char* kTypeName = #T; \
    static const void* StaticTypeToken() {       \
        static const char token = 0;             \
        return &token;                           \
    }                                            \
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

// A button or slider binding: {"target": PATH, "call": "Component.Operation", "arg": value}. The target is
// held by its handle and looked up each time the binding fires: one that is gone by then is refused (logged)
// and nothing is called.
struct Binding {
    std::string targetPath;
    std::string component;
    std::string operation;
    Arg arg;
    ComponentId target;
    const OpInfo* op = nullptr;
    // The target if it is still there, else null.
    Component* Target() const { return ComponentTable::Resolve(target); }
    // Calls the operation on the target; false (and nothing called) when the target is gone.
    bool Invoke() const;
    std::string Text() const;  // "TARGETPATH:Component.Operation(arg)"
};

}  // namespace zel
