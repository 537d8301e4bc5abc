/*
 * Owns the tree of live nodes and drives it frame by frame: it swaps scenes, runs component hooks,
 * resumes tasks, makes delayed calls and removes destroyed nodes. Two counters tie the steps
 * together. The phase stamp, raised by BeginFrame, RunStarts and RunEndOfFrame, tells waits begun
 * in this frame from older ones, and Activity::serial tells whether cached lists and checks still
 * hold. BeginFrame, where used, must come before RunStarts, and RunTasks relies on the frame start
 * they set. While any task or delayed call runs, entries are only marked dead; CleanupTasks erases
 * them once running_ is back to zero.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/Storage.h"

namespace zel {

namespace {
// The world constructed last. A world clears this on destruction only if it is still the current
// one, so destroying an older world leaves a newer one in place.
World* gCurrent = nullptr;

// Empty parts are dropped, so "/A//B/" gives A and B, and "" or "/" gives an empty list.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string p; std::getline(ss, p, '/');)
        if (!p.empty()) parts.push_back(p);
    return parts;
}

// True for `top` itself as well as for its descendants; a null `n` is below nothing.
bool IsBelow(const Node* n, const Node* top) {
    for (; n; n = n->Parent())
        if (n == top) return true;
    return false;
}
}  // namespace

int64_t TaskPhaseStamp() { return gCurrent ? gCurrent->PhaseStamp() : 0; }
double TaskGameTime() { return Time::time; }

// Rethrows the exception in flight to learn its type, then logs it and swallows it, so that one
// failing task doesn't unwind into the loop that resumed it and stop the others.
void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("task ended by an error: ") + e.what());
    } catch (...) {
        Log::Error("task ended by an unknown error");
    }
}

World::World(ComponentRegistry& registry) : registry_(registry) { gCurrent = this; }

// Tasks go first, while the components they belong to still exist. OnDestroy then runs over the
// whole tree before any root is freed, with this world still current.
World::~World() {
    for (auto& t : tasks_) t->dead = true;
    tasks_.clear();
    invokes_.clear();
    for (auto& r : roots_) DestroyNow(r.get());
    roots_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

World* World::Current() { return gCurrent; }

const EngineContext* ContextOf(const Node* node) {
    World* world = node ? node->GetWorld() : nullptr;
    return world ? world->Context() : nullptr;
}

void World::SetScenesDir(const std::string& dir) { scenesDir_ = dir; }

// The position of a name in the "scenes" array is its build index. Whatever goes wrong, the caller
// sees a LoadError that names the file.
void World::LoadBuildList() {
    std::string file = storage::Join(scenesDir_, "index.json");
    auto text = storage::ReadFile(file);
    if (!text) throw LoadError(file + ": cannot read: " + text.error().text);
    auto j = jsontext::Parse(*text);
    if (!j) throw LoadError(file + ": not valid JSON: " + j.error().text);
    try {
        buildList_.clear();
        for (auto& s : j->at("scenes")) buildList_.push_back(s.get<std::string>());
    } catch (const std::exception& e) {
        throw LoadError(file + ": a build list is {\"scenes\": [names...]}: " + e.what());
    }
}

int World::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

// The loader builds the complete new tree before ReplaceScene touches the old one, so a file that
// fails to load throws and leaves the running scene as it was. A scene outside the build list
// loads too, with index -1.
void World::LoadSceneImmediate(const std::string& name) {
    SceneLoader loader(registry_, scenesDir_);
    auto roots = loader.LoadFile(name + ".json");
    ReplaceScene(std::move(roots), name, BuildIndexOf(name));
}

void World::LoadSceneFromText(const std::string& name, const std::string& text) {
    SceneLoader loader(registry_, scenesDir_);
    auto roots = loader.LoadText(name, text);
    ReplaceScene(std::move(roots), name, BuildIndexOf(name));
}

// Ready at the next ProcessSceneLoad, even within this frame. There is one pending slot, so the
// last request wins.
void World::LoadScene(const std::string& name) { pending_ = Pending{name, -1, frame_}; }

// Waits for at least one EndFrame: requested in frame 10, it is ready from frame 11. The index is
// checked only when the load is processed.
void World::LoadSceneAsync(int buildIndex) { pending_ = Pending{"", buildIndex, frame_ + 1}; }

std::string World::PendingSceneName() const {
    if (!pending_) return "";
    if (!pending_->name.empty()) return pending_->name;
    if (pending_->index < 0 || pending_->index >= static_cast<int>(buildList_.size())) return "";
    return buildList_[static_cast<size_t>(pending_->index)];
}

void World::ProcessSceneLoad() {
    if (!pending_ || frame_ < pending_->readyFrame) return;
    // A held load stays pending, so a later request still replaces it as it would any pending one.
    if (loadGate_) {
        // An index out of range gives an empty name and skips the gate, so the error below is
        // reported instead of being held back.
        std::string target = PendingSceneName();
        if (!target.empty() && !loadGate_(target)) return;
    }
    // The slot is emptied before loading, so a scene requested by an Awake of the new scene stays
    // pending instead of being wiped afterwards.
    Pending p = *pending_;
    pending_.reset();
    std::string name = p.name;
    if (name.empty()) {
        if (p.index < 0 || p.index >= static_cast<int>(buildList_.size())) {
            lastLoadError_ = "no scene with build index " + std::to_string(p.index);
            Log::Error(lastLoadError_);
            return;
        }
        name = buildList_[static_cast<size_t>(p.index)];
    }
    try {
        LoadSceneImmediate(name);
    } catch (const std::exception& e) {
        lastLoadError_ = e.what();
        Log::Error(std::string("scene load failed: ") + e.what());
    }
}

void World::ReplaceScene(std::vector<std::unique_ptr<Node>> roots, const std::string& name, int index) {
    // Nodes already marked for destruction go first; otherwise toDestroy_ would keep pointers to
    // nodes freed by the swap, and a marked root could be carried over.
    FlushDestroyed();
    ++sceneSerial_;
    std::vector<std::unique_ptr<Node>> keep;
    for (auto& r : roots_) {
        if (r->SurvivesSceneChange()) keep.push_back(std::move(r));
        else
            DestroyNow(r.get());
    }
    // The old roots that were not kept are freed here, after all of them have had their OnDestroy.
    roots_ = std::move(keep);
    Activity::Changed();
    CleanupTasks();
    std::vector<Node*> fresh;
    for (auto& r : roots) {
        r->world_ = this;
        fresh.push_back(r.get());
        roots_.push_back(std::move(r));
    }
    sceneName_ = name;
    sceneIndex_ = index;
    // Creation steps in file order.
    std::vector<Component*> created;
    // Collects a node's components before those of its children. The flat list is complete before
    // the first Awake, so components that an Awake adds don't disturb the loop.
    std::function<void(Node*)> collect = [&](Node* n) {
        for (auto& c : n->components_) created.push_back(c.get());
        for (auto& ch : n->children_) collect(ch.get());
    };
    for (Node* r : fresh) collect(r);
    for (Component* c : created) {
        if (!c->type_) c->type_ = registry_.FindByType(typeid(*c));
        unstarted_.push_back(c);
    }
    Activity::Changed();
    // By now every new root is in the world and the scene name is set, so an Awake can look up
    // nodes that come later in the file. Awake runs on inactive nodes too; only Start waits for
    // activity.
    for (Component* c : created) {
        // Set before the call and checked here, so each component gets Awake once even if
        // something else has woken it meanwhile.
        if (c->awoken_) continue;
        c->awoken_ = true;
        c->Awake();
    }
}

// For a component added to a live tree: Awake runs inside this call, while Start waits for a
// RunStarts pass that finds it enabled and active.
void World::AdoptComponent(Component* c) {
    if (!c->type_) c->type_ = registry_.FindByType(typeid(*c));
    unstarted_.push_back(c);
    Activity::Changed();
    c->awoken_ = true;
    c->Awake();
}

std::vector<Node*> World::Roots() const {
    std::vector<Node*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

Node* World::CreateRoot(const std::string& name) {
    auto n = std::make_unique<Node>(name);
    n->world_ = this;
    roots_.push_back(std::move(n));
    Activity::Changed();
    return roots_.back().get();
}

// Tries each root with the first name in turn, but below a root follows only the first matching
// child. With two roots A, "A/B" is found under the second if the first has no B; with two
// children B under one A, "A/B/C" looks only in the first B. With activeOnly, every node on the
// path must be switched on.
static Node* FindImpl(const std::vector<std::unique_ptr<Node>>& roots, const std::string& path, bool activeOnly) {
    auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    for (auto& r : roots) {
        if (r->Name() != parts[0] || r->PendingDestroy()) continue;
        if (activeOnly && !r->ActiveSelf()) continue;
        Node* cur = r.get();
        for (size_t i = 1; cur && i < parts.size(); ++i) {
            Node* next = nullptr;
            for (auto& ch : cur->Children()) {
                if (ch->Name() != parts[i] || ch->PendingDestroy()) continue;
                if (activeOnly && !ch->ActiveSelf()) continue;
                next = ch.get();
                break;
            }
            cur = next;
        }
        if (cur) return cur;
    }
    return nullptr;
}

Node* World::Find(const std::string& path) const { return FindImpl(roots_, path, true); }
Node* World::FindAny(const std::string& path) const { return FindImpl(roots_, path, false); }

// Visits parents before children, including inactive nodes and those marked for destruction. `fn`
// must not add or remove nodes, as the child lists are being iterated.
void World::ForEachNode(const std::function<void(Node*)>& fn) const {
    std::function<void(Node*)> walk = [&](Node* n) {
        fn(n);
        for (auto& c : n->Children()) walk(c.get());
    };
    for (auto& r : roots_) walk(r.get());
}

// The walk can't be cut short, so `found` keeps the first match in tree order and later ones are
// ignored.
Node* World::FindByName(const std::string& name) const {
    Node* found = nullptr;
    ForEachNode([&](Node* n) {
        if (!found && n->Name() == name && n->ActiveInHierarchy() && !n->PendingDestroyInHierarchy()) found = n;
    });
    return found;
}

Node* World::FindWithTag(const std::string& tag) const {
    Node* found = nullptr;
    ForEachNode([&](Node* n) {
        if (!found && n->Tag() == tag && n->ActiveInHierarchy() && !n->PendingDestroyInHierarchy()) found = n;
    });
    return found;
}

// The mark goes on the root because ReplaceScene looks only at roots; the whole tree around `node`
// is therefore kept.
void World::DontDestroyOnLoad(Node* node) {
    while (node->Parent()) node = node->Parent();
    node->SetSurvivesSceneChange(true);
}

// Marks the start of the frame early, so that waits begun between here and RunStarts count as this
// frame's. If phase_ goes from 4 to 5, waits stamped 4 may resume in RunTasks and those stamped 5
// or more may not. Without this call RunStarts sets the mark itself.
void World::BeginFrame() {
    frameStartPhase_ = ++phase_;
    frameBegun_ = true;
}

void World::RunStarts() {
    if (!frameBegun_) frameStartPhase_ = ++phase_;
    else
        ++phase_;
    frameBegun_ = false;
    // Nothing switched on, added or started since the last pass found nothing to start: nothing can start.
    if (startsSerial_ == Activity::serial) return;
    const int64_t serial = Activity::serial;
    // A copy, since Start may add components; those wait for a later pass. Components that can't
    // start yet stay in unstarted_.
    auto list = unstarted_;
    for (Component* c : list) {
        if (c->started_) continue;
        Node* n = c->node_;
        if (!n || n->PendingDestroyInHierarchy() || !n->ActiveInHierarchy() || !c->enabled_) continue;
        c->started_ = true;
        unstarted_.erase(std::find(unstarted_.begin(), unstarted_.end(), c));
        // Makes ListUpdates build its list again, so the component gets its Update, and keeps this
        // pass from being recorded as one that found nothing.
        Activity::Changed();
        c->Start();
    }
    // Only a pass that started nothing and saw nothing change vouches for the next frame.
    if (serial == Activity::serial) startsSerial_ = serial;
}

bool World::AnyToStart() const {
    for (const Component* c : unstarted_) {
        const Node* n = c->node_;
        if (!c->started_ && n && c->enabled_ && !n->PendingDestroyInHierarchy() && n->ActiveInHierarchy()) return true;
    }
    return false;
}

void World::ListUpdates() const {
    // The components with a step of their own, in tree order, listed again only after a change of activity.
    if (updatesSerial_ == Activity::serial) return;
    updates_.clear();
    std::function<void(Node*)> walk = [&](Node* n) {
        // An inactive or doomed node cuts off its whole subtree, so ancestors need no separate
        // check.
        if (!n->ActiveSelf() || n->PendingDestroy()) return;
        for (auto& c : n->components_)
            if (c->started_ && c->enabled_ && !c->noUpdate_) updates_.push_back(c.get());
        for (auto& ch : n->children_) walk(ch.get());
    };
    for (auto& r : roots_) walk(r.get());
    updatesSerial_ = Activity::serial;
}

void World::RunUpdates() {
    ListUpdates();
    // A copy: a step may change the tree under the loop. While nothing was switched off, added or destroyed,
    // everything listed is still switched on and in an active tree, as it was listed.
    updating_ = updates_;
    const int64_t listed = updatesSerial_;
    for (Component* c : updating_) {
        Node* n = c->node_;
        if (Activity::serial != listed && (!c->enabled_ || n->PendingDestroyInHierarchy() || !n->ActiveInHierarchy()))
            continue;
        c->Update();
    }
}

// An invalid or already finished task is dropped. The entry lives on the heap, so `e` stays good
// when the first step starts more tasks and tasks_ grows.
void World::StartTask(Component* owner, Task task) {
    if (!task.Valid() || task.Done()) return;
    auto entry = std::make_unique<TaskEntry>(TaskEntry{owner, std::move(task)});
    TaskEntry* e = entry.get();
    tasks_.push_back(std::move(entry));
    // The new owner has not been checked for activity, so the next ResumeWhere must look at every
    // task again.
    tasksCheckedSerial_ = -1;
    // The first step runs at once, inside the call that started the task.
    ++running_;
    e->task.GetHandle().resume();
    --running_;
    if (e->task.Done()) e->dead = true;
    CleanupTasks();
}

// Resumes each waiting task that `due` accepts. A task whose owner is inactive or marked for
// destruction is ended, not paused: switching the node on again doesn't bring it back.
void World::ResumeWhere(const std::function<bool(const Task::promise_type&)>& due) {
    if (tasks_.empty()) return;
    // A task resumed here may resume others through this again (its own scene load, say): only the
    // outermost pass uses the kept list.
    std::vector<TaskEntry*> nested;
    std::vector<TaskEntry*>& list = running_ == 0 ? resuming_ : nested;
    list.clear();
    for (auto& t : tasks_) list.push_back(t.get());
    const int64_t serial = Activity::serial;
    const bool checked = tasksCheckedSerial_ == serial;
    ++running_;
    for (TaskEntry* e : list) {
        // Must come before the owner is read: a dead entry can outlive its component while
        // running_ holds back the cleanup.
        if (e->dead) continue;
        Node* n = e->owner->node_;
        if ((!checked || Activity::serial != serial) &&
            (!n || !n->ActiveInHierarchy() || n->PendingDestroyInHierarchy())) {
            e->dead = true;
            continue;
        }
        auto& p = e->task.GetHandle().promise();
        if (!due(p)) continue;
        // Cleared before resuming, so that a wait the task begins during this step is not
        // overwritten.
        p.wait = WaitKind::None;
        e->task.GetHandle().resume();
        if (e->task.Done()) e->dead = true;
    }
    --running_;
    // Every task was found in an active tree that has not changed since, and none was added meanwhile: the
    // next pass need not look again.
    if (running_ == 0 && Activity::serial == serial && list.size() == tasks_.size()) tasksCheckedSerial_ = serial;
    CleanupTasks();
}

void World::CleanupTasks() {
    if (running_ > 0) return;
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](auto& t) { return t->dead; }), tasks_.end());
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return i.dead; }), invokes_.end());
}

void World::RunTasks() {
    const int64_t frameStart = frameStartPhase_;
    const double now = Time::time;
    ResumeWhere([&](const Task::promise_type& p) {
        // Waits begun in this frame are left for a later one, so a task waiting for the next frame
        // can't run twice in the same frame.
        if (p.waitStamp >= frameStart) return false;
        if (p.wait == WaitKind::NextFrame) return true;
        // The small tolerance absorbs rounding: a wait of 0.2 begun at 0.1 ends at
        // 0.30000000000000004 and is still due when the clock reads 0.3.
        if (p.wait == WaitKind::Seconds) return now >= p.resumeAt - 1e-9;
        return false;
    });
    // Delayed calls by name.
    size_t count = invokes_.size();
    ++running_;
    for (size_t i = 0; i < count; ++i) {
        if (invokes_[i].dead || invokes_[i].stamp >= frameStart || now < invokes_[i].due - 1e-9) continue;
        // Marked before the call, so a nested pass doesn't make it again. Unlike tasks, delayed
        // calls don't need an active owner.
        invokes_[i].dead = true;
        Component* c = invokes_[i].owner;
        std::string op = invokes_[i].op;
        if (const OpInfo* info = c->type_ ? c->type_->FindOp(op) : nullptr) info->call(c, Arg{});
    }
    --running_;
    CleanupTasks();
}

void World::RunEndOfFrame() {
    // If phase_ was 7, this pass is 8: waits stamped 7 are due, while one stamped 8 during the
    // pass stays for the next.
    const int64_t stamp = ++phase_;
    ResumeWhere([&](const Task::promise_type& p) { return p.wait == WaitKind::EndOfFrame && p.waitStamp < stamp; });
}

// The operation is checked now, so a wrong name is logged at the call and RunTasks can pass an
// empty Arg. Even a delay of 0 waits until the next frame when asked for during this one.
void World::InvokeLater(Component* owner, const std::string& op, double seconds) {
    const OpInfo* info = owner->type_ ? owner->type_->FindOp(op) : nullptr;
    if (!info || info->arg != ArgType::None) {
        Log::Error("Invoke: " + (owner->type_ ? owner->type_->name : std::string("component")) + " has no operation '" +
                   op + "' without arguments");
        return;
    }
    invokes_.push_back(InvokeEntry{owner, op, Time::time + seconds, phase_});
}

// Ends the tasks of `node` and everything under it; delayed calls are left alone. It may be called
// from one of those tasks, whose entry then stays until the running step returns.
void World::StopTasksBelow(Node* node) {
    for (auto& t : tasks_)
        if (!t->dead && IsBelow(t->owner->node_, node)) t->dead = true;
    CleanupTasks();
}

// Removes the world's claims on a component about to be freed. Tasks and calls are only marked,
// leaving the erasing to the caller's CleanupTasks.
void World::ForgetComponent(Component* c) {
    for (auto& t : tasks_)
        if (t->owner == c) t->dead = true;
    for (auto& i : invokes_)
        if (i.owner == c) i.dead = true;
    unstarted_.erase(std::remove(unstarted_.begin(), unstarted_.end(), c), unstarted_.end());
}

// How many game seconds may pass before something here needs a frame, at most Time::kStill. With a
// task due in 2 s and a delayed call in 0.5 s the answer is 0.5; anything overdue gives 0.
double World::StillFor() const {
    // Something to start wants the next frame; a stale list of steps is made again here, as the next
    // frame would make it.
    if (pending_ || (startsSerial_ != Activity::serial && AnyToStart())) return 0;
    ListUpdates();
    const double now = Time::time;
    double still = Time::kStill;
    for (const auto& t : tasks_) {
        if (t->dead) continue;
        const auto& p = t->task.GetHandle().promise();
        if (p.wait == WaitKind::Seconds) still = std::min(still, p.resumeAt - now);
        else if (p.wait == WaitKind::NextFrame)
            still = std::min(still, p.stillFor);
        else
            return 0;
    }
    for (const auto& i : invokes_)
        if (!i.dead) still = std::min(still, i.due - now);
    for (const Component* c : updates_) {
        const Node* n = c->node_;
        // A class found to have no step of its own stays listed until the list is made again.
        if (c->noUpdate_ || !c->enabled_ || n->PendingDestroyInHierarchy() || !n->ActiveInHierarchy()) continue;
        still = std::min(still, c->StillFor());
        if (still <= 0) return 0;
    }
    return std::max(still, 0.0);
}

size_t World::TaskCount() const {
    size_t n = 0;
    for (auto& t : tasks_)
        if (!t->dead) ++n;
    return n;
}

// Runs the hooks, children before parents, but frees nothing; the caller removes the node.
// ForgetComponent follows OnDestroy so that tasks or calls started inside the hook are dropped
// too.
void World::DestroyNow(Node* n) {
    for (auto& ch : n->children_) DestroyNow(ch.get());
    for (auto& c : n->components_) {
        c->OnDestroy();
        ForgetComponent(c.get());
    }
}

void World::FlushDestroyed() {
    if (toDestroy_.empty()) return;
    std::vector<Node*> top;
    for (Node* n : toDestroy_) {
        bool covered = false;
        // Keeps only the topmost marked nodes, each once. If A and its child B are both queued, B
        // is skipped, since DestroyNow on A reaches it and its OnDestroy would otherwise run
        // twice.
        for (Node* p = n->Parent(); p; p = p->Parent())
            if (p->PendingDestroy()) covered = true;
        if (!covered && std::find(top.begin(), top.end(), n) == top.end()) top.push_back(n);
    }
    toDestroy_.clear();
    for (Node* n : top) DestroyNow(n);
    ++running_;
    --running_;
    CleanupTasks();
    // Nodes leave the tree only after every OnDestroy has run, so a hook can still reach the other
    // nodes being destroyed.
    for (Node* n : top) {
        if (Node* p = n->Parent()) {
            p->DetachChild(n);
        } else {
            auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == n; });
            if (it != roots_.end()) roots_.erase(it);
        }
    }
    Activity::Changed();
}

// Advancing frame_ is what lets a load requested by LoadSceneAsync become ready.
void World::EndFrame() {
    ++frame_;
    ++Time::frameCount;
}

}  // namespace zel
