#pragma once
// Base of every component: lifecycle hooks, stepped tasks and delayed calls by operation name.
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"

namespace zel {

class TypeInfo;
class Gui;
class DrawSink;    // engine/render/DrawList.h
class DumpObject;  // engine/scene/Codec.h

class Component {
public:
    Component() : id_(ComponentTable::Issue(this)) {}
    virtual ~Component() { ComponentTable::Release(id_); }
    // A component is one object in one place: its handle names it and nothing else.
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Its handle in the component table: kept across frames instead of the pointer, resolved when used
    // (null once the component is gone).
    ComponentId HandleId() const { return id_; }

    Node* GetNode() const { return node_; }
    // The scene node's name, for log lines.
    const std::string& Name() const;
    template <class T>
    T* GetComponent() const {
        return node_ ? node_->GetComponent<T>() : nullptr;
    }

    // Switched on or off (a switched-off component gets no per-frame step; for an image: not drawn;
    // for a button: ignores presses).
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool on) {
        if (enabled_ != on) Activity::Changed();
        enabled_ = on;
    }

    // Lifecycle, run by the world: Awake when the scene is built (file order), Start once on the first
    // frame the node is active in the hierarchy, Update every frame while active, OnGui in the interface
    // pass, OnDestroy when the node is destroyed.
    virtual void Awake() {}
    virtual void Start() {}
    // The base forms do nothing and note that they were reached: a class without a step of its own is then
    // left out of every later frame's passes (a still frame walks only what can change).
    virtual void Update() { noUpdate_ = true; }
    virtual void OnGui(Gui&) { noGui_ = true; }
    virtual void OnDestroy() {}
    // How many seconds of game time this component's Update could be left out and change nothing but its
    // own countdowns (which one later step with the whole time passed brings up to date), as long as nothing
    // else changes: the window loop sleeps through such still time. 0, the base's answer, asks for every
    // frame; a component that only reacts to what others change answers Time::kStill.
    virtual double StillFor() const { return 0; }

    // Drawing: for each active node, in tree order, the renderer has the node's drawing components emit
    // what they show, those of a lower stage first (equal stages in component order), the first of each
    // type only. A component whose stage is DrawStage::kNone (-1, the base's) is not asked.
    virtual int DrawOrder() const { return -1; }
    virtual void Emit(DrawSink&) {}

    // Observable state beyond the described fields, for the dump.
    virtual void DumpState(DumpObject& out) const;

    // Starts a stepped task owned by this component; its first step runs at once, inside this call.
    void StartCoroutine(Task task);
    // Calls one of this component's no-argument operations by name after `seconds` of game time.
    void Invoke(const std::string& operation, double seconds);

    const TypeInfo* Type() const { return type_; }
    // Identifies the concrete class (ZEL_COMPONENT provides it), so finding a component by type is a pointer
    // comparison rather than a run-time cast.
    virtual const void* TypeToken() const { return nullptr; }
    bool Started() const { return started_; }
    // Whether the interface pass can skip this component (its class draws nothing there).
    bool SkipsGui() const { return noGui_; }

protected:
    // A component with nothing to do takes itself out of the per-frame steps (off) until something gives
    // it work again (on): an idle one costs a still frame nothing.
    void SetStepping(bool on) {
        if (noUpdate_ != on) return;
        noUpdate_ = !on;
        Activity::Changed();
    }

private:
    friend class Node;
    friend class World;
    friend class SceneLoader;
    const ComponentId id_;
    Node* node_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool noUpdate_ = false;
    bool noGui_ = false;
};

}  // namespace zel
