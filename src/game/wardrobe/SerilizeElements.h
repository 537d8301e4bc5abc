#pragma once
// The magazine archive "Saves.json" in the data folder: adds the current girl's cover (the cover editor's
// store button), reads the whole archive and removes one cover (the shelf on the menu screen).
// The file is always replaced atomically (temporary file, sync, rename, folder sync), never emptied first,
// so a crash or a failed write leaves the old archive or the new one, whole.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/storage/Storage.h"
#include "game/wardrobe/Serilizer.h"

namespace zel::game {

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
    // Appends each of `covers` not already in the archive, as it is (no girl's record is touched), the
    // oldest dropped when full, in one write; `added` tells how many went in. Nothing new: nothing written.
    // `already` (when given) counts the covers that were on the shelf already (also one added earlier in
    // the same call).
    static Status AddCovers(const std::vector<Serilizer2>& covers, int& added, int* already = nullptr);

    const std::string& Path() const { return DataPath; }

    void Start() override;
    static void Describe(TypeBuilder<SerilizeElements>& t);

private:
    std::string DataPath;
    static Status Write(const std::string& path, const Serilizer& s);
    // What an add starts from: the archive on disk into `base` when it parses; `base` kept when the file is
    // missing or empty; a damaged or unreadable file kept aside first. Fails only when it cannot be kept.
    static Status ReadBase(const std::string& path, Serilizer& base);
    static Status WriteText(const std::string& path, const std::string& text);
};

}  // namespace zel::game
