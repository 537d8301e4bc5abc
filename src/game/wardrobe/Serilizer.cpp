#include "game/wardrobe/Serilizer.h"
#include "game/wardrobe/SerilizerJson.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <deque>
#include <iterator>
#include <limits>
#include <memory>

#include "engine/storage/JsonText.h"
#include "engine/storage/Storage.h"

namespace zel::game {

using nlohmann::json;

std::vector<int> Serilizer2::Colours() const {
    std::vector<int> out(kColours);
    for (size_t i = 0; i < kColours; ++i) out[i] = ColourOf(static_cast<int>(i) + 1);
    return out;
}

void Serilizer2::SetColours(const std::vector<int>& ways) { SetColours(ways.data(), ways.size()); }

void Serilizer2::SetColours(const int* ways, size_t count) {
    col_ = 0;
    for (size_t i = 0; i < kColours && i < count; ++i)
        if (ways[i] > 0 && ways[i] <= 7) col_ |= uint64_t(ways[i]) << (4 * i);
}

void to_json(json& j, const Serilizer2& s) {
    j = json{{"Vec", s.Vec}};
    if (s.HasColours()) j["Col"] = s.Colours();
}

void to_json(json& j, const Serilizer& s) {
    json list = json::array();
    for (auto& p : s.Poze) list.push_back(p);
    j = json{{"Poze", std::move(list)}};
}

namespace {
// A list of cover values as "Vec" and "Col" are read: `count` whole numbers, padded or cut.
Result<std::vector<int>> WholeNumbers(const json& vec, size_t count, const char* name) {
    if (!vec.is_array()) return Error{std::string("\"") + name + "\" must be a list of whole numbers", name};
    std::vector<int> values;
    values.reserve(count);
    for (const json& v : vec) {
        // A fraction, a text or a number beyond 32 bits is not a cover value (nlohmann would truncate or
        // wrap it silently). It reads as 0, as an out-of-range value is drawn, so one odd value does not
        // hide every other cover of the archive.
        bool whole = v.is_number_integer();
        if (whole && v.is_number_unsigned()) whole = v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
        if (whole && !v.is_number_unsigned()) {
            int64_t x = v.get<int64_t>();
            whole = x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max();
        }
        values.push_back(whole ? static_cast<int>(v.get<int64_t>()) : 0);
    }
    values.resize(count, 0);
    return values;
}
}  // namespace

Result<Serilizer2> CoverFromJson(const json& j) {
    if (!j.is_object()) return Error{"a cover must be an object with \"Vec\"", ""};
    auto vec = j.find("Vec");
    if (vec == j.end()) return Error{"key 'Vec' not found", "Vec"};
    auto values = WholeNumbers(*vec, Serilizer2::kValues, "Vec");
    if (!values) return values.error();
    Serilizer2 s;
    s.Vec = std::move(*values);
    // Colours are optional: an archive written before them has none, and reads as own colours.
    if (auto col = j.find("Col"); col != j.end()) {
        auto colours = WholeNumbers(*col, Serilizer2::kColours, "Col");
        if (!colours) return colours.error();
        s.SetColours(*colours);
    }
    return s;
}

Result<Serilizer> ArchiveFromJson(const json& j) {
    if (!j.is_object()) return Error{"not an archive object", ""};
    auto list = j.find("Poze");
    if (list == j.end()) return Error{"key 'Poze' not found", "Poze"};
    if (!list->is_array()) return Error{"\"Poze\" must be a list of covers", "Poze"};
    Serilizer out;
    out.Poze.reserve(list->size());
    for (const json& rec : *list) {
        auto cover = CoverFromJson(rec);
        if (!cover) return cover.error();
        out.Poze.push_back(std::move(*cover));
    }
    return out;
}

void from_json(const json& j, Serilizer2& s) {
    auto read = CoverFromJson(j);
    if (!read) throw json::type_error::create(302, read.error().text, &j);
    s = std::move(*read);
}

void from_json(const json& j, Serilizer& s) {
    auto read = ArchiveFromJson(j);
    if (!read) throw json::type_error::create(302, read.error().text, &j);
    s = std::move(*read);
}

namespace {

void AppendRecord(std::string& out, const Serilizer2& r) {
    out += "{\"Vec\":[";
    char buf[16];
    for (size_t i = 0; i < r.Vec.size(); ++i) {
        if (i) out += ',';
        auto res = std::to_chars(buf, buf + sizeof buf, r.Vec[i]);
        out.append(buf, res.ptr);
    }
    // A cover in its own colours is written exactly as before colourways were.
    if (r.HasColours()) {
        out += "],\"Col\":[";
        for (size_t i = 0; i < Serilizer2::kColours; ++i) {
            if (i) out += ',';
            auto res = std::to_chars(buf, buf + sizeof buf, r.ColourOf(static_cast<int>(i) + 1));
            out.append(buf, res.ptr);
        }
    }
    out += "]}";
}

// Reads an archive event by event, straight into the records: no text beside them and no tree of values,
// so memory follows the number of covers. Gives what from_json above gives for the same text, including
// its last-one-wins reading of repeated keys.
class ArchiveReader : public nlohmann::json_sax<json> {
public:
    // What a container or value is to the archive.
    enum class Role { Top, Poze, Record, Vec, Col, Other };

    bool null() override { return Scalar(0, false); }
    bool boolean(bool) override { return Scalar(0, false); }
    bool number_integer(number_integer_t v) override {
        return Scalar(static_cast<int>(v),
                      v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max());
    }
    bool number_unsigned(number_unsigned_t v) override {
        return Scalar(static_cast<int>(v), v <= static_cast<number_unsigned_t>(std::numeric_limits<int>::max()));
    }
    bool number_float(number_float_t, const string_t&) override { return Scalar(0, false); }
    bool string(string_t&) override { return Scalar(0, false); }
    bool binary(binary_t&) override { return Scalar(0, false); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& e) override {
        if (!tooDeep_) parseError_ = e.what();
        return false;
    }

    // The records read, or the reason they are no archive.
    Result<Serilizer> Finish(bool parsed) {
        auto fail = [](std::string why) { return Result<Serilizer>(Error{std::move(why), {}}); };
        if (tooDeep_) return fail("nested deeper than " + std::to_string(zel::jsontext::kMaxDepth) + " levels");
        if (!parsed) return fail(parseError_.empty() ? "not JSON" : "not JSON: " + parseError_);
        if (!topIsObject_) return fail("not an archive object");
        if (!pozeSeen_) return fail("key 'Poze' not found");
        if (!pozeError_.empty()) return fail(pozeError_);
        // Into a vector of exactly the records' number: no spare capacity, and the values are moved, not copied.
        Serilizer out;
        out.Poze.reserve(records_.size());
        while (!records_.empty()) {
            out.Poze.push_back(std::move(records_.front()));
            records_.pop_front();
        }
        return out;
    }

private:
    Role Parent() const { return roles_.empty() ? Role::Other : roles_.back(); }

    void PozeFault(const char* why) {
        if (pozeError_.empty()) pozeError_ = why;
    }

    // A value other than an array or object, or the start of one (`container`), in its parent's place.
    Role Place(bool object, bool container) {
        if (roles_.empty()) {
            topIsObject_ = object;
            return object ? Role::Top : Role::Other;
        }
        switch (roles_.back()) {
            case Role::Top:
                if (key_ != "Poze") return Role::Other;
                // A repeated "Poze" replaces the earlier one.
                pozeSeen_ = true;
                pozeError_.clear();
                records_.clear();
                if (container && !object) return Role::Poze;
                PozeFault("\"Poze\" must be a list of covers");
                return Role::Other;
            case Role::Poze:
                if (object) {
                    vecState_ = VecState::Missing;
                    colState_ = VecState::Missing;
                    values_.clear();
                    colours_.clear();
                    return Role::Record;
                }
                PozeFault("a cover must be an object with \"Vec\"");
                return Role::Other;
            case Role::Record:
                if (key_ == "Col") {
                    colours_.clear();
                    if (container && !object) {
                        colState_ = VecState::List;
                        return Role::Col;
                    }
                    colState_ = VecState::NotList;
                    return Role::Other;
                }
                if (key_ != "Vec") return Role::Other;
                values_.clear();
                if (container && !object) {
                    vecState_ = VecState::List;
                    return Role::Vec;
                }
                vecState_ = VecState::NotList;
                return Role::Other;
            case Role::Vec:
            case Role::Col:
                // A list or object among the values reads as 0, as any value that is not a whole number does.
                Value(roles_.back(), 0);
                return Role::Other;
            case Role::Other: break;
        }
        return Role::Other;
    }

    void Value(Role list, int v) {
        // Only the first values are kept: a record reads as exactly 21 values, its colours as 11.
        if (list == Role::Col) {
            if (colours_.size() < Serilizer2::kColours) colours_.push_back(v);
        } else if (values_.size() < Serilizer2::kValues) {
            values_.push_back(v);
        }
    }

    bool Scalar(int v, bool whole) {
        if (!roles_.empty() && (roles_.back() == Role::Vec || roles_.back() == Role::Col)) {
            Value(roles_.back(), whole ? v : 0);
            return true;
        }
        Place(false, false);
        return true;
    }

    bool Open(bool object) {
        if (static_cast<int>(roles_.size()) >= zel::jsontext::kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        roles_.push_back(Place(object, true));
        return true;
    }

    bool Close() {
        Role done = roles_.back();
        roles_.pop_back();
        if (done == Role::Record && pozeError_.empty()) {
            if (vecState_ == VecState::Missing) {
                PozeFault("key 'Vec' not found");
            } else if (vecState_ == VecState::NotList) {
                PozeFault("\"Vec\" must be a list of whole numbers");
            } else if (colState_ == VecState::NotList) {
                // Damaged colours are refused as damaged values are.
                PozeFault("\"Col\" must be a list of whole numbers");
            } else {
                Serilizer2 rec;
                values_.resize(Serilizer2::kValues, 0);
                rec.Vec = values_;
                if (colState_ == VecState::List) rec.SetColours(colours_);
                records_.push_back(std::move(rec));
            }
        }
        return true;
    }

    enum class VecState { Missing, List, NotList };
    std::vector<Role> roles_;
    std::string key_;
    // A deque grows block by block: no doubling and copying of the whole list while the file is read.
    std::deque<Serilizer2> records_;
    std::vector<int> values_, colours_;
    VecState vecState_ = VecState::Missing, colState_ = VecState::Missing;
    bool topIsObject_ = false, pozeSeen_ = false, tooDeep_ = false;
    std::string pozeError_, parseError_;
};

// The characters of an open file, read in blocks, as the input iterator the JSON reader takes.
class FileChars {
public:
    struct Source {
        int fd = -1;
        char buf[1 << 16];
        size_t pos = 0, len = 0;
        bool failed = false, eof = false;
        bool Fill() {
            while (!eof && pos == len) {
                ssize_t n = ::read(fd, buf, sizeof buf);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) failed = true;
                if (n <= 0) eof = true;
                else {
                    pos = 0;
                    len = static_cast<size_t>(n);
                }
            }
            return pos < len;
        }
    };
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    explicit FileChars(Source* s = nullptr) : s_(s) {}
    reference operator*() const { return s_->buf[s_->pos]; }
    FileChars& operator++() {
        ++s_->pos;
        return *this;
    }
    bool operator==(const FileChars& o) const { return AtEnd() == o.AtEnd(); }
    bool operator!=(const FileChars& o) const { return !(*this == o); }

private:
    bool AtEnd() const { return !s_ || !s_->Fill(); }
    Source* s_;
};

}  // namespace

std::string ArchiveText(const Serilizer& s) { return ArchiveText(s.Poze, 0, nullptr); }

std::string ArchiveText(const std::vector<Serilizer2>& records, size_t from, const Serilizer2* extra) {
    std::string out = "{\"Poze\":[";
    out.reserve(16 + (records.size() - std::min(from, records.size()) + 1) * 64);
    bool first = true;
    for (size_t i = from; i < records.size(); ++i) {
        if (!first) out += ',';
        first = false;
        AppendRecord(out, records[i]);
    }
    if (extra) {
        if (!first) out += ',';
        AppendRecord(out, *extra);
    }
    out += "]}";
    return out;
}

Result<Serilizer> ParseArchive(const std::string& text) {
    ArchiveReader reader;
    bool parsed = false;
    try {
        parsed = json::sax_parse(text, &reader);
    } catch (const std::exception& e) {
        // Out of memory while reading: the archive cannot be read, nothing else is harmed.
        return Error{e.what(), {}};
    }
    return reader.Finish(parsed);
}

ArchiveFile ReadArchiveFile(const std::string& path, uint64_t maxBytes) {
    auto failure = [&path](ArchiveRead kind, std::string why) {
        return ArchiveFile(ArchiveError{{std::move(why), path}, kind});
    };
    auto opened = storage::OpenForReading(path);
    if (!opened) return failure(ArchiveRead::Unreadable, opened.error().text);
    const int fd = *opened;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return failure(ArchiveRead::Damaged,
                       "larger than any archive the game writes (" + std::to_string(st.st_size) + " bytes)");
    }
    auto source = std::make_unique<FileChars::Source>();
    source->fd = fd;
    auto result = failure(ArchiveRead::Empty, "");
    if (!source->Fill()) {
        if (source->failed) result = failure(ArchiveRead::Unreadable, "read error on '" + path + "'");
    } else {
        ArchiveReader reader;
        bool parsed = false;
        std::string why;
        try {
            parsed = json::sax_parse(FileChars(source.get()), FileChars(), &reader);
        } catch (const std::exception& e) {
            why = e.what();
        }
        if (source->failed) {
            result = failure(ArchiveRead::Unreadable, "read error on '" + path + "'");
        } else if (!why.empty()) {
            result = failure(ArchiveRead::Damaged, why);
        } else if (auto read = reader.Finish(parsed)) {
            result = std::move(*read);
        } else {
            result = failure(ArchiveRead::Damaged, read.error().text);
        }
    }
    ::close(fd);
    return result;
}

}  // namespace zel::game
