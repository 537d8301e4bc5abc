#include "game/wardrobe/SerilizeElements.h"

#include <algorithm>
#include <iterator>

#include <algorithm>
#include <deque>

#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Services.h"
#include "engine/scene/TypeBuilder.h"
#include "game/wardrobe/CharacterInit.h"
#include "game/wardrobe/SerilizerJson.h"

namespace zel::game {

namespace {

void Toast(const std::string& text) {
    if (text.empty()) return;
    if (auto* g = GetServices().gallery) g->ShowToast(Tr(text), GalleryHelper::ToastLength::Short);
}

// What this copy changed, oldest first, for the undo history; `gJournalBase` counts the edits forgotten
// from its front, so a mark stays valid while the journal is trimmed.
std::deque<ArchiveEdit> gJournal;
uint64_t gJournalBase = 0;
constexpr size_t kJournalKept = 1024;

void Record(const std::vector<ArchiveEdit>& edits) {
    for (const ArchiveEdit& e : edits) gJournal.push_back(e);
    while (gJournal.size() > kJournalKept) {
        gJournal.pop_front();
        ++gJournalBase;
    }
}

void Insert(Serilizer& a, std::vector<ArchiveEdit>& edits, size_t index, Serilizer2 record) {
    index = std::min(index, a.Poze.size());
    edits.push_back({ArchiveEdit::Kind::Insert, index, record});
    a.Poze.insert(a.Poze.begin() + static_cast<std::ptrdiff_t>(index), std::move(record));
}

void Erase(Serilizer& a, std::vector<ArchiveEdit>& edits, size_t index) {
    edits.push_back({ArchiveEdit::Kind::Erase, index, a.Poze[index]});
    a.Poze.erase(a.Poze.begin() + static_cast<std::ptrdiff_t>(index));
}

// Where `record` is: at `near` when it is there, else the same cover nearest to it; none when it is gone.
std::optional<size_t> Find(const Serilizer& a, size_t near, const Serilizer2& record) {
    std::optional<size_t> best;
    size_t bestDistance = 0;
    for (size_t i = 0; i < a.Poze.size(); ++i) {
        if (!a.Poze[i].SameCover(record)) continue;
        const size_t distance = i > near ? i - near : near - i;
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

std::string SerilizeElements::ArchivePath() { return storage::Join(storage::DataDir(), kFileName); }
std::string SerilizeElements::LockPath() { return ArchivePath() + ".lock"; }

void SerilizeElements::Start() {
    DataPath = ArchivePath();
    TidyTemporaries();
}

void SerilizeElements::TidyTemporaries() {
    // Only while holding the lock: a copy that is writing holds it, so what is left then is litter.
    auto lock = storage::TryLock(LockPath());
    if (lock && lock->Held()) storage::RemoveStaleTemporaries(ArchivePath());
}

uint64_t SerilizeElements::JournalMark() { return gJournalBase + gJournal.size(); }

std::vector<ArchiveEdit> SerilizeElements::JournalSince(uint64_t mark) {
    std::vector<ArchiveEdit> out;
    for (uint64_t i = std::max(mark, gJournalBase) - gJournalBase; i < gJournal.size(); ++i)
        out.push_back(gJournal[static_cast<size_t>(i)]);
    return out;
}

void SerilizeElements::ResetStatics() {
    gJournal.clear();
    gJournalBase = 0;
}

Status SerilizeElements::Modify(const std::string& path, Serilizer& base, const Change& change, bool removeWhenEmpty) {
    auto lock = storage::Lock(path + ".lock");
    if (!lock) return lock.error();
    storage::RemoveStaleTemporaries(path);
    // `base` becomes the archive on disk (a failed write leaves it so); the change works on a copy.
    std::string aside;
    if (Status r = ReadBase(path, base, aside); !r) return r;
    // A change that writes nothing puts a damaged file it moved aside back in its place.
    auto putBack = [&] {
        if (!aside.empty() && !storage::Exists(path)) (void)storage::Rename(aside, path);
    };
    Serilizer next = base;
    std::vector<ArchiveEdit> edits;
    if (Status r = change(next, edits); !r) {
        putBack();
        return r;
    }
    if (!edits.empty()) {
        Status r = removeWhenEmpty && next.Poze.empty() ? storage::Remove(path) : Write(path, next);
        if (!r) {
            putBack();
            return r;
        }
        Record(edits);
    }
    base = std::move(next);
    return {};
}

Status SerilizeElements::Write(const std::string& path, const Serilizer& s) {
    // The text is made before the file is touched; the old file stays whole until the new one replaces it.
    return WriteText(path, ArchiveText(s));
}

Status SerilizeElements::WriteText(const std::string& path, const std::string& text) {
    Status r = storage::AtomicWrite(path, text);
    if (!r) Log::Error("magazine archive not written: " + r.error().text);
    return r;
}

Status SerilizeElements::ReadBase(const std::string& path, Serilizer& base, std::string& aside) {
    aside.clear();
    ArchiveFile read = ReadArchiveFile(path);
    const std::string& readError = read.error().text;
    switch (KindOf(read)) {
        case ArchiveRead::Ok: base = std::move(*read); break;
        case ArchiveRead::Empty:
            // An empty file is no archive: the add goes on from the base, as for a missing one.
            break;
        case ArchiveRead::Damaged: {
            // Kept aside before it is replaced, so nothing the player had is destroyed: renamed, which
            // costs the same for a huge file as for a small one (reading or copying it would not).
            aside = storage::FreeAsidePath(path, SerilizeElements::kBadSuffix);
            Status kept = storage::Rename(path, aside);
            if (!kept) {
                aside.clear();
                return Error{"the damaged archive could not be kept aside: " + kept.error().text, path};
            }
            Log::Warn("magazine archive '" + path + "' does not parse (" + readError + "); kept as '" + aside + "'");
            break;
        }
        case ArchiveRead::Unreadable:
            if (storage::Exists(path)) {
                // There but unreadable: move it aside whole rather than write over what could not be read.
                aside = storage::FreeAsidePath(path, SerilizeElements::kBadSuffix);
                Status moved = storage::Rename(path, aside);
                if (!moved) {
                    aside.clear();
                    return Error{"the unreadable archive could not be moved aside: " + moved.error().text, path};
                }
                Log::Warn("magazine archive unreadable (" + readError + "); moved to '" + aside + "'");
            }
            break;
    }
    return {};
}

Result<SerilizeElements::CoversAdded> SerilizeElements::AddCovers(const std::vector<Serilizer2>& covers) {
    Serilizer base;
    int fitted = 0, left = 0, there = 0;
    auto change = [&](Serilizer& archive, std::vector<ArchiveEdit>& edits) -> Status {
        // The new covers, each once, in their own order; when they do not all fit, the newest of them.
        std::vector<const Serilizer2*> fresh;
        there = 0;
        for (const Serilizer2& cover : covers) {
            // Already on the shelf: the same values in the same colours.
            auto same = [&cover](const Serilizer2& s) { return s.SameCover(cover); };
            auto sameFresh = [&cover](const Serilizer2* s) { return s->SameCover(cover); };
            if (std::none_of(archive.Poze.begin(), archive.Poze.end(), same) &&
                std::none_of(fresh.begin(), fresh.end(), sameFresh))
                fresh.push_back(&cover);
            else
                ++there;
        }
        const size_t room = kMaxCovers > archive.Poze.size() ? kMaxCovers - archive.Poze.size() : 0;
        const size_t skip = fresh.size() > room ? fresh.size() - room : 0;
        for (size_t i = skip; i < fresh.size(); ++i) Insert(archive, edits, archive.Poze.size(), *fresh[i]);
        fitted = static_cast<int>(fresh.size() - skip);
        left = static_cast<int>(skip);
        return {};
    };
    if (Status r = Modify(ArchivePath(), base, change, false); !r) {
        Log::Error("covers not added: " + r.error().text);
        return r.error();
    }
    return CoversAdded{fitted, left, there};
}

Status SerilizeElements::AddElement() {
    if (DataPath.empty()) DataPath = ArchivePath();
    auto fail = [this](Error why) {
        Log::Error("cover not stored: " + why.text);
        Toast(FailedMessage);
        return Status(std::move(why));
    };
    const int cc = CharacterInit::CC;
    TCharacter* girl = CharacterInit::FindCurrent();
    if (!girl) return fail({"there is no current girl's record to store", {}});

    Serilizer2 record;
    // At most the oldest cover goes. Seriz becomes the archive really on disk: after a failed write it
    // is the one read (or kept) at the start of this add.
    bool dropped = false;
    auto change = [&](Serilizer& archive, std::vector<ArchiveEdit>& edits) -> Status {
        girl->IDR[cover::kGirl] = cc;
        record.Vec.assign(girl->IDR, girl->IDR + Serilizer2::kValues);
        // Her colours go with the cover only when she wears any: otherwise it is written as it always was.
        record.SetColours(girl->IDRCol, Serilizer2::kColours);
        if (archive.Poze.size() >= kMaxCovers) {
            Erase(archive, edits, 0);
            dropped = true;
        }
        Insert(archive, edits, archive.Poze.size(), record);
        return {};
    };
    Status r = Modify(DataPath, Seriz, change, false);
    if (!r) return fail(r.error());
    // The player is told when the oldest cover was dropped, not only that hers was stored.
    Toast(dropped && !StoredMessage.empty() ? MadeRoomMessage : StoredMessage);
    return r;
}

Status SerilizeElements::SaveData(const Serilizer& S) {
    if (DataPath.empty()) DataPath = ArchivePath();
    auto lock = storage::Lock(DataPath + ".lock");
    if (!lock) return lock.error();
    return Write(DataPath, S);
}

std::optional<Serilizer> SerilizeElements::LoadData() {
    ArchiveFile read = ReadArchiveFile(ArchivePath());
    if (!read) return std::nullopt;
    return std::move(*read);
}

namespace {
// The archive as it is now for a change that needs one: a file that cannot be read or parsed stops it.
Status ReadForChange(const std::string& path, Serilizer& out) {
    ArchiveFile read = ReadArchiveFile(path);
    const std::string& error = read.error().text;
    switch (KindOf(read)) {
        case ArchiveRead::Ok: out = std::move(*read); return {};
        case ArchiveRead::Unreadable: return Error{error, path};
        case ArchiveRead::Empty: return Error{"the archive '" + path + "' is empty", path};
        case ArchiveRead::Damaged: return Error{"the archive '" + path + "' does not parse: " + error, path};
    }
    return {};
}
}  // namespace

Status SerilizeElements::DeleteElement(int ID) {
    const std::string path = ArchivePath();
    auto fail = [&path](Error why) {
        Log::Error("cover not deleted: " + why.text);
        return Status(Error{std::move(why.text), path});
    };
    auto lock = storage::Lock(LockPath());
    if (!lock) return fail(lock.error());
    Serilizer s;
    if (Status r = ReadForChange(path, s); !r) return fail(r.error());
    if (ID < 0 || static_cast<size_t>(ID) >= s.Poze.size())
        return fail(
            {"there is no cover " + std::to_string(ID) + " in an archive of " + std::to_string(s.Poze.size()), path});
    std::vector<ArchiveEdit> edits;
    Erase(s, edits, static_cast<size_t>(ID));
    if (Status r = Write(path, s); !r) return r;
    Record(edits);
    return {};
}

Result<bool> SerilizeElements::DeleteCover(size_t shown, const Serilizer2& record) {
    const std::string path = ArchivePath();
    auto fail = [](Error why) {
        Log::Error("cover not deleted: " + why.text);
        return Result<bool>(std::move(why));
    };
    auto lock = storage::Lock(LockPath());
    if (!lock) return fail(lock.error());
    // No file: another copy deleted the last cover, this one with it.
    if (!storage::Exists(path)) return false;
    Serilizer s;
    if (Status r = ReadForChange(path, s); !r) return fail(r.error());
    std::optional<size_t> at = Find(s, shown, record);
    if (!at) return false;
    std::vector<ArchiveEdit> edits;
    Erase(s, edits, *at);
    // The last cover takes the file with it, inside the lock: a cover another copy stores next is then
    // the first of a new archive, never removed with the old one.
    Status r = s.Poze.empty() ? storage::Remove(path) : Write(path, s);
    if (!r) return fail(r.error());
    Record(edits);
    return true;
}

Result<void, SerilizeElements::EditError> SerilizeElements::ApplyEdits(const std::vector<ArchiveEdit>& edits,
                                                                       bool inverse) {
    if (edits.empty()) return {};
    const std::string path = ArchivePath();
    bool tooMany = false;
    auto change = [&](Serilizer& archive, std::vector<ArchiveEdit>& done) -> Status {
        const size_t before = archive.Poze.size();
        auto apply = [&](const ArchiveEdit& e, bool insert) {
            if (insert) {
                Insert(archive, done, e.index, e.record);
            } else if (auto at = Find(archive, e.index, e.record)) {
                Erase(archive, done, *at);
            }
        };
        if (inverse) {
            for (auto it = edits.rbegin(); it != edits.rend(); ++it) apply(*it, it->kind == ArchiveEdit::Kind::Erase);
        } else {
            for (const ArchiveEdit& e : edits) apply(e, e.kind == ArchiveEdit::Kind::Insert);
        }
        if (archive.Poze.size() > kMaxCovers && archive.Poze.size() > before) {
            // Another copy filled the shelf meanwhile: nothing is dropped to make room.
            tooMany = true;
            return Error{"the shelf is full", path};
        }
        return {};
    };
    Serilizer base;
    if (Status r = Modify(path, base, change, true); !r) {
        Log::Error("the magazine archive could not be changed back: " + r.error().text);
        return EditError{r.error(), tooMany};
    }
    return {};
}

namespace {
// The scene file's "Seriz": an archive in the form of the archive file.
void LoadSeriz(SerilizeElements& s, const json& j, LoadContext& ctx) {
    auto read = ArchiveFromJson(j);
    if (!read) ctx.Fail("Seriz", "expected an archive {\"Poze\":[{\"Vec\":[...]}]}: " + read.error().text);
    s.Seriz = std::move(*read);
}
}  // namespace

void SerilizeElements::Describe(TypeBuilder<SerilizeElements>& t) {
    t.Custom("Seriz", LoadSeriz, [](const SerilizeElements& s) { return json(s.Seriz); })
        .Field("StoredMessage", &SerilizeElements::StoredMessage)
        .Field("FailedMessage", &SerilizeElements::FailedMessage)
        .Field("MadeRoomMessage", &SerilizeElements::MadeRoomMessage)
        .State("DataPath", [](const SerilizeElements& s) { return json(s.DataPath); })
        .Op("SaveDataAddElement", &SerilizeElements::SaveDataAddElement)
        .ResetStatics(&SerilizeElements::ResetStatics)
        .StaticState("archive", [] {
            auto s = LoadData();
            return s ? json(*s) : json(nullptr);
        });
}

}  // namespace zel::game
