#include "game/history/UndoHistory.h"

#include <sys/stat.h>

#include <cstring>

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

bool SameRecord(const std::optional<TCharacter>& a, const std::optional<TCharacter>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return std::memcmp(a->IDP, b->IDP, sizeof a->IDP) == 0 && std::memcmp(a->IDR, b->IDR, sizeof a->IDR) == 0 &&
           a->charSelected == b->charSelected && a->Initiated == b->Initiated;
}

bool SameText(const std::shared_ptr<const std::string>& a, const std::shared_ptr<const std::string>& b) {
    if (a == b) return true;
    return a && b && *a == *b;
}

void SetShown(Node* n, bool shown) {
    if (n && n->ActiveSelf() != shown) n->SetActive(shown);
}

}  // namespace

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
    for (size_t i = 0; i < 5; ++i)
        if (TCharacter* rec = CharacterInit::Find(static_cast<int>(i))) s.records[i] = *rec;
    s.CC = CharacterInit::CC;
    if (Archive) ReadArchive(s);
    for (Undoable* u : ScreenParts()) s.screen.emplace_back(u, u->SaveUndoState());
    return s;
}

void UndoHistory::ReadArchive(Snapshot& s) const {
    const std::string path = SerilizeElements::ArchivePath();
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        ArchiveSeen now;
        now.valid = true;
        now.device = st.st_dev;
        now.inode = st.st_ino;
        now.size = static_cast<unsigned long long>(st.st_size);
        now.mtimeSeconds = st.st_mtim.tv_sec;
        now.mtimeNanoseconds = st.st_mtim.tv_nsec;
        if (seen_.valid && seen_.device == now.device && seen_.inode == now.inode && seen_.size == now.size &&
            seen_.mtimeSeconds == now.mtimeSeconds && seen_.mtimeNanoseconds == now.mtimeNanoseconds) {
            s.archive = seen_.text;
            s.archiveKnown = true;
            return;
        }
        if (auto text = storage::ReadFile(path)) {
            now.text = std::make_shared<const std::string>(std::move(*text));
            seen_ = std::move(now);
            s.archive = seen_.text;
            s.archiveKnown = true;
            return;
        }
    }
    seen_ = ArchiveSeen{};
    s.archive = nullptr;
    s.archiveKnown = !storage::Exists(path);
}

bool UndoHistory::SameModel(const Snapshot& a, const Snapshot& b) {
    for (size_t i = 0; i < 5; ++i)
        if (!SameRecord(a.records[i], b.records[i])) return false;
    return a.archiveKnown == b.archiveKnown && SameText(a.archive, b.archive);
}

bool UndoHistory::Restore(const Snapshot& s) {
    // The archive first: when it cannot be written, nothing else is touched and the step stays.
    if (Archive && s.archiveKnown) {
        const std::string path = SerilizeElements::ArchivePath();
        Snapshot now;
        ReadArchive(now);
        if (!SameText(now.archive, s.archive)) {
            Status r = s.archive ? storage::AtomicWrite(path, *s.archive) : storage::Remove(path);
            if (!r) {
                Log::Error("undo: the magazine archive could not be put back: " + r.error().text);
                if (auto* g = GetServices().gallery; g && !FailedMessage.empty())
                    g->ShowToast(FailedMessage, GalleryHelper::ToastLength::Short);
                return false;
            }
        }
    }
    for (size_t i = 0; i < 5; ++i) {
        if (!s.records[i]) continue;
        auto& slot = CharacterInit::Personaje->Caracter[i];
        if (!slot) slot = std::make_shared<TCharacter>();
        *slot = *s.records[i];
    }
    if (s.CC >= 0 && s.CC <= 4) CharacterInit::CC = s.CC;
    for (Undoable* u : ScreenParts()) {
        UndoState state;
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
        pending_.push_back({Snapshot{}, true});
        return;
    }
    pending_.push_back({Take(), false});
}

void UndoHistory::AfterPress(Button&) {
    if (pending_.empty()) return;
    Pending p = std::move(pending_.back());
    pending_.pop_back();
    if (p.ignored) return;
    Snapshot now = Take();
    if (SameModel(p.before, now)) return;
    Step step;
    step.archiveChanged = !SameText(p.before.archive, now.archive) || p.before.archiveKnown != now.archiveKnown;
    step.before = std::move(p.before);
    step.after = std::move(now);
    Push(std::move(step));
}

void UndoHistory::Push(Step step) {
    const bool deleted = step.archiveChanged;
    redo_.clear();
    undo_.push_back(std::move(step));
    while (MaxSteps > 0 && undo_.size() > static_cast<size_t>(MaxSteps)) undo_.pop_front();
    RefreshButtons();
    ShowShelfUndo(deleted);
}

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
    if (!Restore(back ? from.back().before : from.back().after)) return;
    to.push_back(std::move(from.back()));
    from.pop_back();
    RefreshButtons();
    ShowShelfUndo(false);
}

void UndoHistory::RefreshButtons() {
    if (UndoButton) UndoButton->interactable = CanUndo();
    if (RedoButton) RedoButton->interactable = CanRedo();
}

void UndoHistory::Update() {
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
        .State("undoSteps", [](const UndoHistory& h) { return json(h.UndoCount()); })
        .State("redoSteps", [](const UndoHistory& h) { return json(h.RedoCount()); })
        .Op("Undo", &UndoHistory::Undo)
        .Op("Redo", &UndoHistory::Redo);
}

}  // namespace zel::game
