#pragma once
// The magazine archive's two plain data classes, its text and its file. The archive file is one line of
// compact JSON: {"Poze":[{"Vec":[21 integers]},...]}, oldest cover first; a cover wearing colourways adds
// "Col":[11 integers] after its "Vec". Their conversions to and from
// JSON values are in game/wardrobe/SerilizerJson.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Result.h"

namespace zel::game {

// One stored cover: the 21 values of a girl's cover record (0 pose, 1-11 clothing, 12-15 decor,
// 16 frame, 17 title, 18 subtitle, 19 filter, 20 character index).
class Serilizer2 {
public:
    static constexpr size_t kValues = 21;
    // One colourway per clothing category (0 the item's own colours, up to 7), hairstyle first.
    static constexpr size_t kColours = 11;
    std::vector<int> Vec = std::vector<int>(kValues, 0);

    Serilizer2() = default;
    explicit Serilizer2(std::vector<int> values) : Vec(std::move(values)) {}

    // Whether any category wears another colourway than its own. Only then is "Col" written, after "Vec",
    // so a cover in its own colours is written exactly as before colourways, and older archives read as
    // covers in their own colours.
    bool HasColours() const { return col_ != 0; }
    // The colourway of clothing category `category` (1-11): 0 when none was stored.
    int ColourOf(int category) const {
        return category >= 1 && category <= static_cast<int>(kColours)
                   ? static_cast<int>((col_ >> (4 * (category - 1))) & 15)
                   : 0;
    }
    // The eleven colourways, hairstyle first.
    std::vector<int> Colours() const;
    // Sets them from `ways` (its first kColours values; fewer: the rest 0). A value outside 0-7 (not one
    // the game writes) is kept as 0, the item's own colours, as an out-of-range value is drawn.
    void SetColours(const std::vector<int>& ways);
    void SetColours(const int* ways, size_t count);
    // The same cover: the same values in the same colours (no "Col" and all zeros are the same).
    bool SameCover(const Serilizer2& other) const { return col_ == other.col_ && Vec == other.Vec; }

private:
    // Four bits a category: an archive of many covers costs a word each for its colours, not a list.
    uint64_t col_ = 0;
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
