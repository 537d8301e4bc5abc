#pragma once
// The world: the scene roots, the build list, scene loading (by name at once, by build index a frame
// later), nodes that survive scene changes, finding nodes, the task scheduler and delayed calls, and the
// order of one frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"

namespace zel {

class ComponentRegistry;
class Component;
struct EngineContext;

class World {
public:
    explicit World(ComponentRegistry& registry);
    ~World();
    static World* Current();
    // The component types this world's scenes are built from (bindings and the dump's statics use it).
    const ComponentRegistry& Registry() const { return registry_; }

    // What the engine lends this world's elements (engine/scene/EngineContext.h); null for a world made
    // without an engine (tests), where they act as with no engine running.
    void SetContext(const EngineContext* context) { context_ = context; }
    const EngineContext* Context() const { return context_; }

    // Scene files live in `scenesDir`; index.json lists the build order.
    void SetScenesDir(const std::string& dir);
    const std::string& ScenesDir() const { return scenesDir_; }
    // Reads index.json; throws LoadError.
    void LoadBuildList();
    const std::vector<std::string>& BuildList() const { return buildList_; }
    int BuildIndexOf(const std::string& name) const;

    // Replaces the scene now (driver start-up and tests); throws LoadError.
    void LoadSceneImmediate(const std::string& name);
    // Game requests: by name before the next frame, by build index on a later frame.
    void LoadScene(const std::string& name);
    void LoadSceneAsync(int buildIndex);
    bool SceneLoadPending() const { return pending_.has_value(); }
    // A gate for the game's scene requests: while it answers false for a scene, that load waits (the current
    // scene stays and runs) and is asked again every frame. A platform whose pictures arrive after the game
    // starts (a browser fetching them) holds the screens that need them. Unset, every load goes on;
    // LoadSceneImmediate is never held.
    void SetLoadGate(std::function<bool(const std::string& sceneName)> gate) { loadGate_ = std::move(gate); }
    // The scene a held or pending request is for ("" when none).
    std::string PendingSceneName() const;
    const std::string& SceneName() const { return sceneName_; }
    int SceneIndex() const { return sceneIndex_; }
    // Counts scene replacements: a pointer into the old scene taken before a change is not to be used.
    int64_t SceneSerial() const { return sceneSerial_; }
    // Load failures of game requests (logged; the driver reports them).
    const std::string& LastLoadError() const { return lastLoadError_; }

    // Builds a scene from JSON text (tests); replaces the current scene like a load by name.
    void LoadSceneFromText(const std::string& name, const std::string& text);

    std::vector<Node*> Roots() const;
    Node* CreateRoot(const std::string& name);
    // Active nodes only, by path from the roots ("Canvas/Background/MenuClose").
    Node* Find(const std::string& path) const;
    // Any node, active or not.
    Node* FindAny(const std::string& path) const;
    Node* FindByName(const std::string& name) const;               // first active node with that name
    Node* FindWithTag(const std::string& tag) const;               // first active node with that tag
    void ForEachNode(const std::function<void(Node*)>& fn) const;  // depth-first, children in order
    void DontDestroyOnLoad(Node* node);

    // Frame phases (called by the engine in this order). BeginFrame comes before input, so that a task or
    // delayed call started by a tap (or a platform event) waits for the next frame like any other.
    void BeginFrame();
    void ProcessSceneLoad();
    void RunStarts();
    void RunUpdates();
    void RunTasks();       // next-frame and timed waits, due delayed calls
    void RunEndOfFrame();  // end-of-frame waits
    void FlushDestroyed();
    void EndFrame();  // advances the frame counter

    // Scheduler.
    void StartTask(Component* owner, Task task);
    void InvokeLater(Component* owner, const std::string& op, double seconds);
    void StopTasksBelow(Node* node);     // a node was deactivated
    void ForgetComponent(Component* c);  // a component is going away
    size_t TaskCount() const;
    // How many seconds of game time the next frames could be left out with nothing changing on screen:
    // 0 when a frame is wanted (a scene to load, something to start, a task waiting for a frame, a
    // component stepping every frame); otherwise until the first due task or delayed call and the shortest
    // Component::StillFor of the stepping components.
    double StillFor() const;
    int64_t PhaseStamp() const { return phase_; }

    // Builds and registers components added in code (AddComponent) on live nodes.
    void AdoptComponent(Component* c);

private:
    friend class Node;
    void ReplaceScene(std::vector<std::unique_ptr<Node>> roots, const std::string& name, int index);
    void DestroyNow(Node* n);
    void ResumeWhere(const std::function<bool(const Task::promise_type&)>& due);

    ComponentRegistry& registry_;
    const EngineContext* context_ = nullptr;
    std::string scenesDir_;
    std::vector<std::string> buildList_;
    std::vector<std::unique_ptr<Node>> roots_;
    std::string sceneName_;
    int sceneIndex_ = -1;
    int64_t sceneSerial_ = 0;
    struct Pending {
        std::string name;
        int index = -1;
        int64_t readyFrame = 0;
    };
    std::optional<Pending> pending_;
    std::function<bool(const std::string&)> loadGate_;
    std::string lastLoadError_;
    std::vector<Component*> unstarted_;
    // Activity::serial when RunStarts last found nothing to start, and when the update list was made.
    int64_t startsSerial_ = 0;
    // The update list is a cache of the tree (StillFor makes it again too).
    mutable int64_t updatesSerial_ = 0;
    mutable std::vector<Component*> updates_;
    std::vector<Component*> updating_;
    void ListUpdates() const;
    bool AnyToStart() const;
    std::vector<Node*> toDestroy_;
    struct TaskEntry {
        Component* owner;
        Task task;
        bool dead = false;
    };
    std::vector<std::unique_ptr<TaskEntry>> tasks_;
    // Activity::serial when every task's node was last found active (tasks on a node switched off or
    // destroyed since are stopped at their next turn); -1 once a task was added since.
    int64_t tasksCheckedSerial_ = -1;
    std::vector<TaskEntry*> resuming_;
    struct InvokeEntry {
        Component* owner;
        std::string op;
        double due;
        int64_t stamp;
        bool dead = false;
    };
    std::vector<InvokeEntry> invokes_;
    void CleanupTasks();
    int64_t phase_ = 1;
    int64_t frameStartPhase_ = 0;
    bool frameBegun_ = false;
    int running_ = 0;
    int64_t frame_ = 0;
};

// The engine context of the world `node` is in; null for no node, a node outside any world, or a world
// without an engine.
const EngineContext* ContextOf(const Node* node);

}  // namespace zel
