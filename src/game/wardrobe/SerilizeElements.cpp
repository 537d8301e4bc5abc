#include "game/wardrobe/SerilizeElements.h"

#include <algorithm>
#include <filesystem>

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
    if (auto* g = GetServices().gallery) g->ShowToast(text, GalleryHelper::ToastLength::Short);
}

// Temporary files of writes that a crash interrupted ("Saves.json.tmp-PID-N"): never read, only litter.
void RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    const std::string prefix = p.filename().string() + ".tmp-";
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
    }
}

}  // namespace

std::string SerilizeElements::ArchivePath() { return storage::Join(storage::DataDir(), kFileName); }

void SerilizeElements::Start() {
    DataPath = ArchivePath();
    RemoveStaleTemporaries(DataPath);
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

Status SerilizeElements::ReadBase(const std::string& path, Serilizer& base) {
    ArchiveFile read = ReadArchiveFile(path);
    const std::string& readError = read.error().text;
    switch (KindOf(read)) {
        case ArchiveRead::Ok: base = std::move(*read); break;
        case ArchiveRead::Empty:
            // An empty file is no archive: the add goes on from the base, as for a missing one.
            break;
        case ArchiveRead::Damaged: {
            // Keep the damaged text aside before it is replaced, so nothing the player had is destroyed.
            auto text = storage::ReadFile(path);
            if (!text) return Error{"the damaged archive could not be kept aside: " + text.error().text, path};
            const std::string aside = storage::FreeAsidePath(path, SerilizeElements::kBadSuffix);
            Status kept = storage::AtomicWrite(aside, *text);
            if (!kept) return Error{"the damaged archive could not be kept aside: " + kept.error().text, path};
            Log::Warn("magazine archive '" + path + "' does not parse (" + readError + "); kept as '" + aside + "'");
            break;
        }
        case ArchiveRead::Unreadable:
            if (storage::Exists(path)) {
                // There but unreadable: move it aside whole rather than write over what could not be read.
                const std::string aside = storage::FreeAsidePath(path, SerilizeElements::kBadSuffix);
                Status moved = storage::Rename(path, aside);
                if (!moved)
                    return Error{"the unreadable archive could not be moved aside: " + moved.error().text, path};
                Log::Warn("magazine archive unreadable (" + readError + "); moved to '" + aside + "'");
            }
            break;
    }
    return {};
}

Status SerilizeElements::AddCovers(const std::vector<Serilizer2>& covers, int& added, int* already) {
    added = 0;
    if (already) *already = 0;
    const std::string path = ArchivePath();
    Serilizer next;
    if (Status r = ReadBase(path, next); !r) {
        Log::Error("covers not added: " + r.error().text);
        return r;
    }
    for (const Serilizer2& cover : covers) {
        auto same = [&cover](const Serilizer2& s) { return s.Vec == cover.Vec; };
        if (std::any_of(next.Poze.begin(), next.Poze.end(), same)) {
            if (already) ++*already;
            continue;
        }
        if (next.Poze.size() >= kMaxCovers) next.Poze.erase(next.Poze.begin());
        next.Poze.push_back(cover);
        ++added;
    }
    if (added == 0) return {};
    Status r = Write(path, next);
    if (!r) added = 0;
    return r;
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
    if (Status r = ReadBase(DataPath, Seriz); !r) return fail(r.error());

    girl->IDR[20] = cc;
    record.Vec.assign(girl->IDR, girl->IDR + Serilizer2::kValues);

    // The new text is made from Seriz without copying it: a failed write leaves Seriz as the archive that
    // is really on disk. At most the oldest cover goes.
    const size_t drop = Seriz.Poze.size() >= kMaxCovers ? 1 : 0;
    Status r = WriteText(DataPath, ArchiveText(Seriz.Poze, drop, &record));
    if (!r) return fail(r.error());
    if (drop) Seriz.Poze.erase(Seriz.Poze.begin());
    Seriz.Poze.push_back(std::move(record));
    // The player is told when the oldest cover was dropped, not only that hers was stored.
    Toast(drop && !StoredMessage.empty() ? MadeRoomMessage : StoredMessage);
    return r;
}

Status SerilizeElements::SaveData(const Serilizer& S) {
    if (DataPath.empty()) DataPath = ArchivePath();
    return Write(DataPath, S);
}

std::optional<Serilizer> SerilizeElements::LoadData() {
    ArchiveFile read = ReadArchiveFile(ArchivePath());
    if (!read) return std::nullopt;
    return std::move(*read);
}

Status SerilizeElements::DeleteElement(int ID) {
    const std::string path = ArchivePath();
    auto fail = [&path](std::string why) {
        Log::Error("cover not deleted: " + why);
        return Status(Error{std::move(why), path});
    };
    ArchiveFile read = ReadArchiveFile(path);
    const std::string& error = read.error().text;
    switch (KindOf(read)) {
        case ArchiveRead::Ok: break;
        case ArchiveRead::Unreadable: return fail(error);
        case ArchiveRead::Empty: return fail("the archive '" + path + "' is empty");
        case ArchiveRead::Damaged: return fail("the archive '" + path + "' does not parse: " + error);
    }
    Serilizer& s = *read;
    if (ID < 0 || static_cast<size_t>(ID) >= s.Poze.size())
        return fail("there is no cover " + std::to_string(ID) + " in an archive of " + std::to_string(s.Poze.size()));
    s.Poze.erase(s.Poze.begin() + ID);
    return Write(path, s);
}

namespace {
// The scene file's "Seriz": an archive in the form of the archive file.
void LoadSeriz(SerilizeElements& s, const json& j, LoadContext& ctx) {
    try {
        s.Seriz = j.get<Serilizer>();
    } catch (const json::exception& e) {
        ctx.Fail("Seriz", std::string("expected an archive {\"Poze\":[{\"Vec\":[...]}]}: ") + e.what());
    }
}
}  // namespace

void SerilizeElements::Describe(TypeBuilder<SerilizeElements>& t) {
    t.Custom("Seriz", LoadSeriz, [](const SerilizeElements& s) { return json(s.Seriz); })
        .Field("StoredMessage", &SerilizeElements::StoredMessage)
        .Field("FailedMessage", &SerilizeElements::FailedMessage)
        .Field("MadeRoomMessage", &SerilizeElements::MadeRoomMessage)
        .State("DataPath", [](const SerilizeElements& s) { return json(s.DataPath); })
        .Op("SaveDataAddElement", &SerilizeElements::SaveDataAddElement)
        .StaticState("archive", [] {
            auto s = LoadData();
            return s ? json(*s) : json(nullptr);
        });
}

}  // namespace zel::game
