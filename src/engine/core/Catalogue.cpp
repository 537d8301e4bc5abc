/*
 * Turns PO text into look-up tables and serves the player's texts from them. LoadCatalogues runs
 * each non-English file through Parse into one shared map. Tr and TrN take the current language's
 * catalogue, ask Find for a string and fall back to the English argument when there is none.
 * SetSystem and SetChosen settle which language is current, a known choice winning over the
 * system, and both end in Show. A change of language, a load or a reset raises the generation, so
 * a text built earlier can be recognised as stale.
 */
#include "engine/core/Catalogue.h"

#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/AssetLog.h"
#include "engine/core/Log.h"

namespace zel {

namespace {

// A quoted PO string ("..." with C escapes) from `p` on; false when the line holds none.
bool Unquote(std::string_view line, std::string& out) {
    // The first and last quote on the line bound the string, so escaped quotes inside it do not
    // end it. The text is appended to `out`, which lets a continuation line extend what is already
    // there.
    size_t a = line.find('"');
    size_t b = line.rfind('"');
    if (a == std::string_view::npos || b == a) return false;
    for (size_t i = a + 1; i < b; ++i) {
        char c = line[i];
        // A backslash right before the closing quote has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 >= b) {
            out += c;
            continue;
        }
        switch (char e = line[++i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            default: out += e; break;
        }
    }
    // Nothing but spaces may follow the closing quote.
    for (size_t i = b + 1; i < line.size(); ++i)
        if (!std::isspace(static_cast<unsigned char>(line[i]))) return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::vector<std::string> SplitList(std::string_view s, char sep) {
    std::vector<std::string> out;
    while (!s.empty()) {
        size_t p = s.find(sep);
        std::string_view part = Trim(s.substr(0, p));
        // Empty parts are dropped: "fuzzy, , c-format" gives two items.
        if (!part.empty()) out.emplace_back(part);
        if (p == std::string_view::npos) break;
        s.remove_prefix(p + 1);
    }
    return out;
}

// The map owns the catalogues. A pointer from CatalogueOf, or a string from Find, is valid until
// that language is loaded again or Reset clears the map.
std::map<std::string, std::unique_ptr<Catalogue>, std::less<>>& Catalogues() {
    static std::map<std::string, std::unique_ptr<Catalogue>, std::less<>> all;
    return all;
}

}  // namespace

Result<Catalogue> Catalogue::Parse(const std::string& text) {
    Catalogue cat;
    Entry e;
    bool any = false;             // the entry under way has a msgid
    std::string* into = nullptr;  // the string a continuation line extends
    auto finish = [&] {
        if (any) {
            // The index is the size before the push, and the key is built before `e` is moved
            // from. An entry with a context is keyed as context, \x04, id, so a plain id does not
            // find it. For a repeated key emplace keeps the first entry in the index, though both
            // stay in the list.
            cat.byId_.emplace(e.context.empty() ? e.id : e.context + '\x04' + e.id, cat.entries_.size());
            cat.entries_.push_back(std::move(e));
        }
        e = Entry{};
        any = false;
        // `into` points into the entry just moved away, so it must be cleared; a stray string line
        // then fails instead of writing there.
        into = nullptr;
    };
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) { return Error{"line " + std::to_string(lineNo) + ": " + why, ""}; };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string_view line = Trim(raw);
        // A UTF-8 byte order mark would otherwise become part of the first keyword.
        if (lineNo == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        if (line.empty()) continue;
        if (line[0] == '#') {
            // Comments come before their entry: one after a finished entry starts the next.
            if (any && !e.strs.empty()) finish();
            if (line.size() > 1 && line[1] == ',') {
                for (auto& f : SplitList(line.substr(2), ',')) {
                    if (f == "fuzzy") e.fuzzy = true;
                    e.flags.push_back(f);
                }
            } else if (line.size() > 1 && line[1] == ':') {
                for (auto& r : SplitList(line.substr(2), ' ')) e.references.push_back(r);
            } else if (line.size() > 1 && line[1] == '.') {
                e.notes.emplace_back(Trim(line.substr(2)));
            }
            continue;
        }
        if (line[0] == '"') {
            if (!into) return fail("a string continues no keyword");
            if (!Unquote(line, *into)) return fail("not a quoted string");
            continue;
        }
        size_t space = line.find_first_of(" \t");
        std::string_view key = line.substr(0, space);
        std::string value;
        if (space == std::string_view::npos || !Unquote(line.substr(space), value))
            return fail("'" + std::string(key) + "' has no quoted string");
        if (key == "msgctxt") {
            // A context opens a new entry before its msgid arrives. Comments read since the last
            // finish are already in `e`, and they stay because `any` is still false then.
            if (any) finish();
            e.context = std::move(value);
            into = &e.context;
        } else if (key == "msgid") {
            if (any) finish();
            any = true;
            e.id = std::move(value);
            into = &e.id;
        } else if (key == "msgid_plural" && any) {
            e.plural = std::move(value);
            into = &e.plural;
        } else if (key == "msgstr" && any) {
            e.strs.clear();
            e.strs.push_back(std::move(value));
            into = &e.strs[0];
        } else if (key.substr(0, 7) == "msgstr[" && key.back() == ']' && any) {
            // For "msgstr[1]" the key has 9 characters, so one character from position 7 is read:
            // the index 1.
            size_t n = 0;
            for (char c : key.substr(7, key.size() - 8)) {
                if (!std::isdigit(static_cast<unsigned char>(c))) return fail("bad plural index");
                n = n * 10 + size_t(c - '0');
            }
            // Indexes must run 0, 1, 2 without gaps, since a form's place in `strs` is its number;
            // 8 is the highest accepted.
            if (n != e.strs.size() || n > 8) return fail("plural forms out of order");
            e.strs.push_back(std::move(value));
            // Taken again after each push, because growing the vector may move its strings.
            into = &e.strs.back();
        } else {
            return fail("unknown keyword '" + std::string(key) + "'");
        }
    }
    // No keyword follows the last entry to close it, so it is closed here.
    finish();
    return cat;
}

const std::string* Catalogue::Find(std::string_view id, size_t form) const {
    auto it = byId_.find(id);
    if (it == byId_.end()) return nullptr;
    const Entry& e = entries_[it->second];
    // An unusable form gives null rather than an empty string, so callers show English instead of
    // a blank.
    if (e.fuzzy || form >= e.strs.size() || e.strs[form].empty()) return nullptr;
    return &e.strs[form];
}

void Language::LoadCatalogues(const std::string& dir) {
    for (const auto& lang : kLanguages) {
        if (lang.code == "en") continue;
        std::string file = dir + "/" + std::string(lang.code) + ".po";
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Log::Warn("no catalogue '" + file + "': " + std::string(lang.name) + " shows English");
            continue;
        }
        // Noted before parsing, so a file that opens but does not parse is recorded too.
        AssetLog::Opened(file);
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = Catalogue::Parse(text.str());
        if (!parsed) {
            Log::Warn("catalogue '" + file + "' " + parsed.error().text + ": " + std::string(lang.name) +
                      " shows English");
            continue;
        }
        Catalogues()[std::string(lang.code)] = std::make_unique<Catalogue>(std::move(*parsed));
    }
    // Raised once per load, even when the language shown stays the same, because its texts may
    // have changed.
    ++generation_;
}

const Catalogue* Language::CatalogueOf(std::string_view code) {
    auto it = Catalogues().find(code);
    return it == Catalogues().end() ? nullptr : it->second.get();
}

std::string_view Language::Name(std::string_view code) {
    for (const auto& lang : kLanguages)
        if (lang.code == code) return lang.name;
    return {};
}

bool Language::Known(std::string_view code) { return !Name(code).empty(); }

std::string Language::FromLocale(std::string_view locale) {
    // "de_DE.UTF-8@euro" -> "de", "DE"; a browser's "pt-BR" -> "pt", "BR".
    locale = locale.substr(0, locale.find_first_of(".@"));
    size_t sep = locale.find_first_of("_-");
    std::string lang(locale.substr(0, sep));
    for (char& c : lang) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Tested before Known, as the table holds "pt_BR" but not plain "pt". The region is otherwise
    // ignored: "de_AT" gives "de".
    if (lang == "pt") return "pt_BR";
    if (lang == "en" || !Known(lang)) return lang == "en" ? "en" : "";
    return lang;
}

void Language::SetSystem(std::string_view locale) {
    // Stored even while a choice is in force, so that dropping the choice later falls back to it.
    system_ = FromLocale(locale);
    Resolve();
}

void Language::SetChosen(std::string_view code) {
    // An empty or unknown code counts as no choice and hands over to the system's language.
    chosen_ = Known(code);
    if (chosen_) {
        Show(code);
        return;
    }
    Resolve();
}

std::string_view Language::After(std::string_view code) {
    constexpr size_t n = std::size(kLanguages);
    for (size_t i = 0; i < n; ++i)
        if (kLanguages[i].code == code) return kLanguages[(i + 1) % n].code;
    return kLanguages[0].code;
}

bool Language::Show(std::string_view code) {
    if (!Known(code)) return false;
    // Showing the same code again leaves the generation alone, so texts are not rebuilt for
    // nothing.
    if (current_ != code) {
        current_ = std::string(code);
        ++generation_;
    }
    return true;
}

void Language::Resolve() {
    if (!chosen_) Show(system_.empty() ? "en" : system_);
}

// The result indexes msgstr[n] and must agree with PluralFormsHeader. French takes form 0 for 0
// and 1. Romanian takes form 0 for 1, form 1 for 0, 2 to 19 and 101 to 119, and form 2 for 20 or
// 100.
size_t Language::PluralForm(std::string_view code, long n) {
    if (code == "fr" || code == "pt_BR") return n > 1 ? 1 : 0;
    if (code == "ro") return n == 1 ? 0 : ((n == 0 || (n % 100 > 0 && n % 100 < 20)) ? 1 : 2);
    return n != 1 ? 1 : 0;
}

const char* Language::PluralFormsHeader(std::string_view code) {
    if (code == "fr" || code == "pt_BR") return "nplurals=2; plural=(n > 1);";
    if (code == "ro") return "nplurals=3; plural=(n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2);";
    return "nplurals=2; plural=(n != 1);";
}

void Language::Reset() {
    Catalogues().clear();
    current_ = "en";
    system_.clear();
    chosen_ = false;
    // Counts on rather than returning to 1, so a generation remembered from before the reset does
    // not match again.
    ++generation_;
}

std::string Tr(std::string_view id) {
    if (const Catalogue* c = Language::CatalogueOf(Language::Current()))
        if (const std::string* s = c->Find(id)) return *s;
    return std::string(id);
}

std::string TrN(std::string_view id, std::string_view plural, long n) {
    const std::string& code = Language::Current();
    if (const Catalogue* c = Language::CatalogueOf(code))
        if (const std::string* s = c->Find(id, Language::PluralForm(code, n))) return *s;
    // Without a translation the English rule decides, whatever the current language is.
    return std::string(n == 1 ? id : plural);
}

std::string Format(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> args) {
    for (const auto& [name, value] : args) {
        // Built by appending: GCC 12's -Wrestrict misreads `"{" + std::string(...)` at -O3.
        std::string mark;
        mark.reserve(name.size() + 2);
        mark.append(1, '{').append(name).append(1, '}');
        // The search resumes after the inserted value, so a value holding its own mark, such as
        // "{n}" for n, cannot loop for ever.
        for (size_t p = text.find(mark); p != std::string::npos; p = text.find(mark, p + value.size()))
            text.replace(p, mark.size(), value);
    }
    return text;
}

}  // namespace zel
