/*
 * Records button presses that change the wardrobe records or the archive as steps that can be
 * undone and redone. BeforePress takes a snapshot, AfterPress takes another and pushes a step if
 * the two differ, and Travel restores one side of a step and moves it between the two stacks. A
 * snapshot holds copies of the records, the current CC and the state of each Undoable component in
 * the world. Undo and Redo arrive by button or key, and both lead to Travel.
 */
#include "game/history/UndoHistory.h"

#include <cstring>

#include "engine/core/Catalogue.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Services.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "game/history/UndoState.h"
#include "game/history/Undoable.h"
#include "game/wardrobe/SerilizeElements.h"

namespace zel::game {

namespace {

// Two absent records are equal, and an absent one differs from a present one. A field not compared
// here is still copied into snapshots, but a change to it alone makes no step.
bool SameRecord(const std::optional<TCharacter>& a, const std::optional<TCharacter>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    // Her colours are part of her look: a colour tap is a step of its own.
    return std::memcmp(a->IDP, b->IDP, sizeof a->IDP) == 0 && std::memcmp(a->IDR, b->IDR, sizeof a->IDR) == 0 &&
           std::memcmp(a->COL, b->COL, sizeof a->COL) == 0 &&
           std::memcmp(a->IDRCol, b->IDRCol, sizeof a->IDRCol) == 0 && a->charSelected == b->charSelected &&
           a->Initiated == b->Initiated;
}

void SetShown(Node* n, bool shown) {
    if (n && n->ActiveSelf() != shown) n->SetActive(shown);
}

}  // namespace

// The button code is given this object's pointer, so it must be withdrawn before the object goes.
// `observing_` lets OnDestroy and the destructor both see to that without removing it twice.
void UndoHistory::Awake() {
    Button::AddPressObserver(this);
    observing_ = true;
    RefreshButtons();
    SetShown(ShelfUndo, false);
    SetShown(ShelfPanelUndo, false);
}

void UndoHistory::OnDestroy() {
    if (observing_) Button::RemovePressObserver(this);
    observing_ = false;
}

UndoHistory::UndoHistory() = default;

UndoHistory::~UndoHistory() {
    if (observing_) Button::RemovePressObserver(this);
}

// Undoable is a second base beside Component, so the parts are found by dynamic_cast. Nodes about
// to be destroyed are left out, and the pointers hold only as long as their components live.
std::vector<Undoable*> UndoHistory::ScreenParts() const {
    std::vector<Undoable*> parts;
    World::Current()->ForEachNode([&](Node* n) {
        if (n->PendingDestroyInHierarchy()) return;
        for (auto& c : n->Components())
            if (auto* u = dynamic_cast<Undoable*>(c.get())) parts.push_back(u);
    });
    return parts;
}

UndoHistory::Snapshot UndoHistory::Take() const {
    Snapshot s;
    // Records are copied by value, so later changes to the live ones do not reach the snapshot. A
    // record that is not found leaves its entry empty.
    for (size_t i = 0; i < 5; ++i)
        if (TCharacter* rec = CharacterInit::Find(static_cast<int>(i))) s.records[i] = *rec;
    s.CC = CharacterInit::CC;
    for (Undoable* u : ScreenParts()) s.screen.emplace_back(u, u->SaveUndoState());
    return s;
}

bool UndoHistory::SameModel(const Snapshot& a, const Snapshot& b) {
    for (size_t i = 0; i < 5; ++i)
        if (!SameRecord(a.records[i], b.records[i])) return false;
    return true;
}

bool UndoHistory::Restore(const Snapshot& s, const std::vector<ArchiveEdit>& archive, bool back) {
    // The archive first: when it cannot be written, nothing else is touched and the step stays.
    if (!archive.empty()) {
        if (auto r = SerilizeElements::ApplyEdits(archive, back); !r) {
            Log::Error("undo: the magazine archive could not be put back: " + r.error().text);
            const std::string& told = r.error().full ? FullMessage : FailedMessage;
            if (auto* g = GetServices().gallery; g && !told.empty())
                g->ShowToast(Tr(told), GalleryHelper::ToastLength::Short);
            return false;
        }
    }
    for (size_t i = 0; i < 5; ++i) {
        if (!s.records[i]) continue;
        // An existing record is overwritten in place, so whoever holds a pointer to it sees the
        // restored values; a new one is made only for an empty slot.
        auto& slot = CharacterInit::Personaje->Caracter[i];
        if (!slot) slot = std::make_shared<TCharacter>();
        *slot = *s.records[i];
    }
    if (s.CC >= 0 && s.CC <= 4) CharacterInit::CC = s.CC;
    // Screen parts come after the records and CC, so a part that redraws from those finds them
    // already restored.
    for (Undoable* u : ScreenParts()) {
        UndoState state;
        // The saved pointer is only compared, never followed. A part without an entry in the
        // snapshot is handed a default UndoState.
        for (auto& [part, saved] : s.screen)
            if (part == u) state = saved;
        u->RestoreUndoState(state);
    }
    return true;
}

bool UndoHistory::IsOwnButton(const Button& b) const {
    if (&b == UndoButton || &b == RedoButton) return true;
    for (Node* n : {ShelfUndo, ShelfPanelUndo})
        if (n && n->GetComponent<Button>() == &b) return true;
    return false;
}

void UndoHistory::BeforePress(Button& pressed) {
    if (IsOwnButton(pressed)) {
        // The entry is pushed even for an own button, because AfterPress pops one entry for every
        // call.
        pending_.push_back({Snapshot{}, 0, true});
        return;
    }
    pending_.push_back({Take(), SerilizeElements::JournalMark(), false});
}

void UndoHistory::AfterPress(Button&) {
    if (pending_.empty()) return;
    // Last in, first out, so a press nested inside another is matched with its own snapshot.
    Pending p = std::move(pending_.back());
    pending_.pop_back();
    if (p.ignored) return;
    Snapshot now = Take();
    // Only this copy's own changes: the archive edits made by this press, none by another copy.
    std::vector<ArchiveEdit> edits = Archive ? SerilizeElements::JournalSince(p.journal) : std::vector<ArchiveEdit>{};
    // A press that changed only screen state, such as the chosen tab, makes no step; that state is
    // merely carried along by steps that did change something.
    if (SameModel(p.before, now) && edits.empty()) return;
    Step step;
    step.archive = std::move(edits);
    step.before = std::move(p.before);
    step.after = std::move(now);
    Push(std::move(step));
}

void UndoHistory::Push(Step step) {
    // Read before the step is moved from below, after which its archive list could no longer be
    // relied on.
    const bool deleted = !step.archive.empty();
    // A new step makes the undone ones unreachable. With MaxSteps 3, a fourth step drops the
    // oldest; a MaxSteps of 0 or less sets no limit.
    redo_.clear();
    undo_.push_back(std::move(step));
    while (MaxSteps > 0 && undo_.size() > static_cast<size_t>(MaxSteps)) undo_.pop_front();
    RefreshButtons();
    ShowShelfUndo(deleted);
}

// At most one of the two shelf buttons is shown, depending on whether the panel is open at this
// moment. Passing false hides both and stops the timer.
void UndoHistory::ShowShelfUndo(bool afterDelete) {
    const bool panelOpen = ShelfPanel && ShelfPanel->ActiveInHierarchy();
    const bool show = afterDelete && (ShelfUndo || ShelfPanelUndo);
    SetShown(ShelfPanelUndo, show && panelOpen);
    SetShown(ShelfUndo, show && !panelOpen);
    shelfTimer_ = show ? ShelfUndoSeconds : 0.0f;
    shelfStep_ = undo_.size();
}

void UndoHistory::Undo() { Travel(undo_, redo_, true); }
void UndoHistory::Redo() { Travel(redo_, undo_, false); }

void UndoHistory::Travel(std::deque<Step>& from, std::deque<Step>& to, bool back) {
    // A press in progress (the Undo or Redo button's own) is not a step of its own.
    for (Pending& p : pending_) p.ignored = true;
    if (from.empty()) return;
    // Undoing restores the state before the step, redoing the state after it. The step changes
    // stacks only once Restore succeeds, so after a failed archive write the same step can be
    // tried again.
    if (!Restore(back ? from.back().before : from.back().after, from.back().archive, back)) return;
    to.push_back(std::move(from.back()));
    from.pop_back();
    RefreshButtons();
    ShowShelfUndo(false);
}

// Has to follow each change to either stack, as the buttons do not look at the stacks themselves.
void UndoHistory::RefreshButtons() {
    if (UndoButton) UndoButton->interactable = CanUndo();
    if (RedoButton) RedoButton->interactable = CanRedo();
}

void UndoHistory::Update() {
    // If both keys go down in the same frame, Undo wins and Redo is skipped.
    if (Input::GetKeyDown(Input::Key::Undo)) Undo();
    else if (Input::GetKeyDown(Input::Key::Redo))
        Redo();
    if (shelfTimer_ > 0.0f) {
        shelfTimer_ -= Time::deltaTime;
        // The shelf's Undo goes with its time, or as soon as the delete is no longer the last step.
        if (shelfTimer_ <= 0.0f || undo_.size() != shelfStep_) ShowShelfUndo(false);
    }
}

void UndoHistory::Describe(TypeBuilder<UndoHistory>& t) {
    t.Field("UndoButton", &UndoHistory::UndoButton)
        .Field("RedoButton", &UndoHistory::RedoButton)
        .Field("MaxSteps", &UndoHistory::MaxSteps)
        .Field("Archive", &UndoHistory::Archive)
        .Field("ShelfPanel", &UndoHistory::ShelfPanel)
        .Field("ShelfPanelUndo", &UndoHistory::ShelfPanelUndo)
        .Field("ShelfUndo", &UndoHistory::ShelfUndo)
        .Field("ShelfUndoSeconds", &UndoHistory::ShelfUndoSeconds)
        .Field("FailedMessage", &UndoHistory::FailedMessage)
        .Field("FullMessage", &UndoHistory::FullMessage)
        .State("undoSteps", [](const UndoHistory& h) { return json(h.UndoCount()); })
        .State("redoSteps", [](const UndoHistory& h) { return json(h.RedoCount()); })
        .Op("Undo", &UndoHistory::Undo)
        .Op("Redo", &UndoHistory::Redo);
}

}  // namespace zel::game
