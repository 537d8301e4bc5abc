#pragma once
// The texts the player reads, in the language the player reads them in. Each language is a gettext PO file
// (po/<code>.po in the asset root) read by our own small reader: no system locale, no libintl, so the same
// code runs on a bare system and in the browser. The English texts are the keys (msgid); a text with no
// translation is shown in English (the catalogue check, tools/i18n/catalogue.py, reports those).
//
// The language is the player's choice (preference "Language", written only when the player picks one;
// engine/ui/Accessibility),
// else the system's (the platform tells it: LC_ALL/LC_MESSAGES/LANG, the browser's language), else
// English. Every change bumps Language::Generation(), and a Text shows its message anew in the next frame.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"

namespace zel {

struct LanguageInfo {
    std::string_view code;  // the PO file's name: "de", "pt_BR"
    std::string_view name;  // the language's own name, as the settings row shows it
};
inline constexpr LanguageInfo kLanguages[] = {
    {"en", "English"}, {"ro", "Română"},  {"fr", "Français"},
    {"es", "Español"}, {"de", "Deutsch"}, {"pt_BR", "Português (Brasil)"},
};

// One language's PO file.
class Catalogue {
public:
    struct Entry {
        std::string context;                  // msgctxt
        std::string id;                       // msgid: the English text
        std::string plural;                   // msgid_plural, empty for a text without a count
        std::vector<std::string> strs;        // msgstr, or msgstr[0..n] for a text with a count
        bool fuzzy = false;                   // "#, fuzzy": not used at run time (gettext's rule)
        std::vector<std::string> flags;       // "#, " flags
        std::vector<std::string> references;  // "#: " where the text is shown
        std::vector<std::string> notes;       // "#. " notes for translators
    };
    // The file's entries in order (the header, msgid "", first when present). A line that is not PO is an
    // error naming its line number.
    static Result<Catalogue> Parse(const std::string& text);
    const std::vector<Entry>& Entries() const { return entries_; }
    // The translation of `id` (plural form `form`), or null when there is none (missing, empty or fuzzy).
    const std::string* Find(std::string_view id, size_t form = 0) const;

private:
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> byId_;
};

struct Language {
    // Reads every language's PO file from `dir` (po/ in the asset root). A file that cannot be read or
    // parsed is logged; its language then shows English.
    static void LoadCatalogues(const std::string& dir);
    // The code shown ("en" unless told otherwise).
    static const std::string& Current() { return current_; }
    static std::string_view Name(std::string_view code);
    static bool Known(std::string_view code);
    // "de_DE.UTF-8", "pt-BR", "fr" -> the game's code ("de", "pt_BR", "fr"); any Portuguese reads as
    // Brazilian, "C"/"POSIX", empty or another language as "" (none of ours).
    static std::string FromLocale(std::string_view locale);
    // The platform's language (a locale name or a browser's language tag); used while the player has
    // chosen none.
    static void SetSystem(std::string_view locale);
    static const std::string& System() { return system_; }
    // The player's stored choice ("" for none): shown when it is one of ours, else the system's language
    // is (Accessibility reads and writes the preference).
    static void SetChosen(std::string_view code);
    // The code after `code` in the settings row's cycle.
    static std::string_view After(std::string_view code);
    // Shows `code` without storing it (tests pin the language so). False for an unknown code.
    static bool Show(std::string_view code);
    // Counts every change of the language shown or of its catalogue.
    static unsigned Generation() { return generation_; }
    // The catalogue of `code`, null for English or a language whose file was not read.
    static const Catalogue* CatalogueOf(std::string_view code);
    // Which plural form a count takes in `code` (the rule its PO header's Plural-Forms states).
    static size_t PluralForm(std::string_view code, long n);
    static const char* PluralFormsHeader(std::string_view code);
    // Back to the first-use state: English, no system language, no catalogues.
    static void Reset();

private:
    static void Resolve();
    static inline std::string current_ = "en";
    static inline std::string system_;
    static inline bool chosen_ = false;
    static inline unsigned generation_ = 1;
};

// The translation of an English text in the language shown (the text itself when there is none).
std::string Tr(std::string_view id);
// A text with a count: the form the language takes for n ("1 cover" / "2 covers").
std::string TrN(std::string_view id, std::string_view plural, long n);
// Fills "{name}" placeholders: Format(Tr("{title} saved to gallery"), {{"title", t}}).
std::string Format(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> args);

}  // namespace zel
