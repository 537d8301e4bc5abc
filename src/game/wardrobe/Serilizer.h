#pragma once
// The magazine archive's two plain data classes, its text and its file. The archive file is one line of
// compact JSON: {"Poze":[{"Vec":[21 integers]},...]}, oldest cover first. Their conversions to and from
// JSON values are in game/wardrobe/SerilizerJson.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace zel::game {

// One stored cover: the 21 values of a girl's cover record (0 pose, 1-11 clothing, 12-15 decor,
// 16 frame, 17 title, 18 subtitle, 19 filter, 20 character index).
class Serilizer2 {
public:
    static constexpr size_t kValues = 21;
    std::vector<int> Vec = std::vector<int>(kValues, 0);
};

// The archive: covers in the order they were added (index 0 the oldest).
class Serilizer {
public:
    std::vector<Serilizer2> Poze;
};

// The archive's text (one line, no whitespace).
std::string ArchiveText(const Serilizer& s);
// The text of records[from...] followed by *extra when given, without copying the records.
std::string ArchiveText(const std::vector<Serilizer2>& records, size_t from, const Serilizer2* extra);
// Parses an archive's text as from_json reads it: the archive, or the reason it is none (not JSON, not an
// archive or nested deeper than any archive is). The records are read one by one as the text is parsed.
Result<Serilizer> ParseArchive(const std::string& text);

// Reads an archive file as ParseArchive reads its text, straight from the file: memory follows the
// records, not the file's text. A failure tells which of the three it is (never Ok); its context is the
// file, and an empty file's error has no text.
enum class ArchiveRead { Ok, Empty, Damaged, Unreadable };
// Larger than any archive the game writes (16 MiB: a 100 000-cover archive is about 5 MiB).
inline constexpr uint64_t kMaxArchiveBytes = uint64_t(16) << 20;
struct ArchiveError : Error {
    ArchiveRead kind = ArchiveRead::Unreadable;
};
using ArchiveFile = Result<Serilizer, ArchiveError>;
// A file larger than `maxBytes` is Damaged from its size alone, never read.
ArchiveFile ReadArchiveFile(const std::string& path, uint64_t maxBytes = kMaxArchiveBytes);
// Ok, or the kind of the failure.
inline ArchiveRead KindOf(const ArchiveFile& read) { return read ? ArchiveRead::Ok : read.error().kind; }

}  // namespace zel::game
