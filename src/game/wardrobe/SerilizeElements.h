#pragma once
// The magazine archive "Saves.json" in the data folder: adds the current girl's cover (the cover editor's
// store button), reads the whole archive and removes one cover (the shelf on the menu screen).
// The file is always replaced atomically (temporary file, sync, rename, folder sync), never emptied first,
// so a crash or a failed write leaves the old archive or the new one, whole. Every change is one
// read-modify-write of the file as it is now, under an advisory lock on "Saves.json.lock" beside it, so a
// second copy of the game on the same data folder never loses a cover this one stored, or the reverse.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/storage/Storage.h"
#include "game/wardrobe/Serilizer.h"

namespace zel::game {

// One change this copy of the game made to the archive: a cover put in at `index` or taken out from it.
// Undo and redo apply these (or their inverse) to the archive as it is then, never a whole old text.
struct ArchiveEdit {
    enum class Kind { Insert, Erase };
    Kind kind = Kind::Insert;
    size_t index = 0;
    Serilizer2 record;
};

class SerilizeElements : public Component {
    ZEL_COMPONENT(SerilizeElements)
public:
    static constexpr const char* kFileName = "Saves.json";
    // Where a file that does not parse is kept before an add replaces it.
    static constexpr const char* kBadSuffix = ".bad";
    // The archive never grows past this through adds: the oldest cover goes first.
    static constexpr size_t kMaxCovers = 11;

    // The archive as last read by an add; what an add starts from when the file cannot be read.
    Serilizer Seriz;
    // Toasts for the player after a store (scene data; empty: none).
    std::string StoredMessage;
    std::string FailedMessage;
    // Said instead of StoredMessage when the shelf was full and the oldest cover went to make room.
    std::string MadeRoomMessage = "Cover stored: your oldest cover made room for it";

    // Adds the current girl's cover (IDR[20] becomes CC first) and writes the file. The store button calls
    // it; a failure is logged and, when FailedMessage is set, shown.
    void SaveDataAddElement() { (void)AddElement(); }
    // The same, with the outcome for callers that handle it.
    Status AddElement();
    // Writes `S` as the whole archive.
    Status SaveData(const Serilizer& S);

    // The whole archive read afresh, or none when the file is missing, unreadable, empty or not an archive.
    static std::optional<Serilizer> LoadData();
    // Removes cover ID (0 the oldest). Fails, with nothing written, when the file cannot be read or parsed
    // or ID is not in it; an archive left empty is written as {"Poze":[]}.
    static Status DeleteElement(int ID);
    static std::string ArchivePath();
    // The lock file beside the archive that every change holds.
    static std::string LockPath();
    // An archive file larger than this was not written by the game (16 MiB: well over 100 000 covers):
    // it is damaged, found from its size alone, without reading it.
    static constexpr uint64_t kMaxFileBytes = kMaxArchiveBytes;

    // What an import did with its covers.
    struct CoversAdded {
        int added = 0;    // how many went in
        int noRoom = 0;   // how many new ones did not fit
        int already = 0;  // how many were on the shelf already (also one given twice in the same call)
    };
    // Adds covers not already in the archive (no girl's record is touched) while the shelf has room,
    // never dropping one that is there: `covers` are oldest first and the newest go in first; they are
    // appended in their own order. Nothing new: nothing written.
    static Result<CoversAdded> AddCovers(const std::vector<Serilizer2>& covers);
    // Deletes the cover `record` that the shelf shows at `shown`: the one at that place when it is still
    // there, else the same cover nearest to it (another copy of the game may have moved it). Gives whether
    // it was deleted: false, with nothing written, when the cover is no longer in the archive. An archive
    // left empty is deleted, file and all.
    static Result<bool> DeleteCover(size_t shown, const Serilizer2& record);
    // Applies `edits` (undo: their inverse, last first) to the archive as it is now: a cover taken out is
    // put back at its place (or the end), one put in is taken out where it is found (and skipped when it
    // is gone already). Refused, with nothing written, when that would leave more than kMaxCovers covers
    // where there were fewer; the error's `full` then tells the caller why.
    struct EditError : Error {
        bool full = false;
    };
    static Result<void, EditError> ApplyEdits(const std::vector<ArchiveEdit>& edits, bool inverse);
    // The changes this copy of the game made, for the undo history: a mark, and the edits since one.
    static uint64_t JournalMark();
    static std::vector<ArchiveEdit> JournalSince(uint64_t mark);
    // Removes what killed writes left behind ("Saves.json.tmp-..."), when no other copy holds the lock.
    static void TidyTemporaries();
    static void ResetStatics();

    const std::string& Path() const { return DataPath; }

    void Start() override;
    static void Describe(TypeBuilder<SerilizeElements>& t);

private:
    std::string DataPath;
    // One read-modify-write under the lock: `base` (or the file when it holds an archive) given to
    // `change`, which records what it does in `edits`; the file written (or removed when it is left empty
    // and `removeWhenEmpty`) only when there are edits, and the edits kept for undo once it is.
    using Change = std::function<Status(Serilizer& archive, std::vector<ArchiveEdit>& edits)>;
    static Status Modify(const std::string& path, Serilizer& base, const Change& change, bool removeWhenEmpty);
    static Status Write(const std::string& path, const Serilizer& s);
    // What an add starts from: the archive on disk into `base` when it parses; `base` kept when the file is
    // missing or empty; a damaged or unreadable file moved aside whole first (renamed: never read or
    // copied). Fails only when it cannot be moved. The caller holds the lock.
    // `aside` is where it went (empty when nothing was moved), so a change that then fails can put it back.
    static Status ReadBase(const std::string& path, Serilizer& base, std::string& aside);
    static Status WriteText(const std::string& path, const std::string& text);
};

}  // namespace zel::game
