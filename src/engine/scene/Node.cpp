/*
 * Keeps the node tree and derives from it what a node cannot tell alone: whether it is active,
 * where it sits and which world it belongs to. These answers come from walking the parent links at
 * each call, so none is cached and a change at a parent shows in its whole subtree at once.
 * Changes to the tree, to activity or to the components bump Activity::serial, while moves bump
 * only Appearance::serial. Deactivation, destruction and newly attached components are passed on
 * to the world when the tree is in one.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"

namespace zel {

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::SetActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    Activity::Changed();
    if (!on) {
        if (World* w = GetWorld()) w->StopTasksBelow(this);
    }
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    // A child keeps no world link of its own: GetWorld climbs to the root, so a former root must
    // drop its link here.
    child->parent_ = this;
    child->world_ = nullptr;
    Activity::Changed();
    children_.push_back(std::move(child));
    return children_.back().get();
}

std::unique_ptr<Node> Node::DetachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto out = std::move(*it);
    children_.erase(it);
    Activity::Changed();
    out->parent_ = nullptr;
    return out;
}

int Node::IndexInParent() const {
    if (!parent_) return -1;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

Node* Node::ChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

std::string Node::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

Vec3 Node::WorldScale() const {
    Vec3 s = scale_;
    for (const Node* p = parent_; p; p = p->parent_) {
        s.x *= p->scale_.x;
        s.y *= p->scale_.y;
        s.z *= p->scale_.z;
    }
    return s;
}

Vec3 Node::WorldPosition() const {
    if (!parent_) return position_;
    Vec3 pw = parent_->WorldPosition();
    Vec3 ps = parent_->WorldScale();
    // A parent at x 100 with scale 2 puts a child with local x 10 at 120. Depth is added without
    // scaling.
    return {pw.x + position_.x * ps.x, pw.y + position_.y * ps.y, pw.z + position_.z};
}

void Node::SetWorldPosition(Vec3 p) {
    if (!parent_) {
        Appearance::Set(position_, p);
        return;
    }
    Vec3 pw = parent_->WorldPosition();
    Vec3 ps = parent_->WorldScale();
    // Inverse of WorldPosition: 120 under that parent gives (120 - 100) / 2 = 10. An axis scaled
    // to 0 has no inverse, so its local coordinate becomes 0 instead of a division by zero.
    Appearance::Set(position_,
                    Vec3{ps.x != 0 ? (p.x - pw.x) / ps.x : 0, ps.y != 0 ? (p.y - pw.y) / ps.y : 0, p.z - pw.z});
}

float Node::WorldAlpha() const {
    float a = 1;
    for (const Node* n = this; n; n = n->parent_) a *= n->alpha_;
    return a;
}

Component* Node::GetComponentByTypeName(const std::string& type) const {
    for (auto& c : components_)
        if (c->Type() && c->Type()->name == type) return c.get();
    return nullptr;
}

Component* Node::AttachComponent(std::unique_ptr<Component> c) {
    c->node_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    Activity::Changed();
    // The node link and the list entry are in place before the world adopts the component, which
    // may run its creation step at once.
    if (World* w = GetWorld()) w->AdoptComponent(raw);
    return raw;
}

void Node::Destroy() {
    // A repeated call returns here, so a node enters the world's toDestroy_ list only once.
    if (pendingDestroy_) return;
    pendingDestroy_ = true;
    Activity::Changed();
    if (World* w = GetWorld()) {
        w->StopTasksBelow(this);
        w->toDestroy_.push_back(this);
    }
}

bool Node::PendingDestroyInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->pendingDestroy_) return true;
    return false;
}

World* Node::GetWorld() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->world_;
}

}  // namespace zel
