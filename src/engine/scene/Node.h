#pragma once
// A scene node: name, tag, active flag, parent, children by index, local transform, layout size, components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/scene/Look.h"

namespace zel {

class Component;
class World;
// The concrete class of a component (see Component::TypeToken).
const void* ComponentTypeToken(const Component* c);

// Counts the changes that can change which components take part in a frame's passes: a node switched on
// or off, added, moved or marked for destruction, a component added, switched on or off, or started. The
// passes that walk the whole tree for that keep their lists while it stands still (a still frame walks
// nothing it does not need). Each is a change of what is drawn too.
struct Activity {
    static inline int64_t serial = 1;
    static void Changed() {
        ++serial;
        Appearance::Changed();
    }
};

class Node {
public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }

    // Activation. Deactivating a node stops the stepped tasks of every component below it.
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool on);

    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Child by index; nullptr when out of range.
    Node* Child(int index) const;
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node* AddChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> DetachChild(Node* child);
    int IndexInParent() const;
    // Direct child by name (active or not).
    Node* ChildByName(const std::string& name) const;
    // Path from its scene root ("Canvas/Menu/Strip").
    std::string Path() const;

    // Transform. World space is canvas pixels, origin bottom-left, y up; a node's position is its centre.
    const Vec3& LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 p) { Appearance::Set(position_, p); }
    const Vec3& LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 s) { Appearance::Set(scale_, s); }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    Vec3 WorldScale() const;
    // Layout rectangle size (0 means: the size of the node's sprite, if it has one).
    const Vec2& Size() const { return size_; }
    void SetSize(Vec2 s) { Appearance::Set(size_, s); }
    // Group transparency that multiplies everything drawn at and below this node (animators drive it).
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { Appearance::Set(alpha_, a); }
    float WorldAlpha() const;

    // Components, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    template <class T>
    T* GetComponent() const {
        // Components are concrete classes named with ZEL_COMPONENT: match the class exactly and cheaply
        // (this runs for every node on every frame).
        if constexpr (requires { T::StaticTypeToken(); }) {
            const void* token = T::StaticTypeToken();
            for (auto& c : components_)
                if (ComponentTypeToken(c.get()) == token) return static_cast<T*>(c.get());
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const;
    Component* GetComponentByTypeName(const std::string& type) const;
    // Adds a component created in code; its creation step runs at once when the node is in a live world.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c);

    // Destruction is deferred to the end of the frame.
    void Destroy();
    bool PendingDestroy() const { return pendingDestroy_; }
    bool PendingDestroyInHierarchy() const;

    // Marks a root node to survive scene changes.
    bool SurvivesSceneChange() const { return survives_; }
    void SetSurvivesSceneChange(bool on) { survives_ = on; }

    World* GetWorld() const;
    void SetWorld(World* w) { world_ = w; }

private:
    friend class World;
    friend class SceneLoader;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool pendingDestroy_ = false;
    bool survives_ = false;
    Node* parent_ = nullptr;
    World* world_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{};
    Vec3 scale_{1, 1, 1};
    Vec2 size_{};
    float alpha_ = 1.0f;
};

template <class T>
T* Node::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>()) return t;
    return nullptr;
}

// The nearest component T on the node or one of its parents (a finger on a button's picture presses the
// button).
template <class T>
T* NearestUp(Node* n) {
    for (; n; n = n->Parent())
        if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace zel
