// The game in six languages: the PO reader, the language taken from the system or the player's choice (and
// stored only when chosen), every text of every language fitting its box at 100, 125 and 150 % (wrapped,
// then made smaller down to its floor, never cut), and every letter of every text in the fonts we ship.
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Catalogue.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Fake.h"
#include "engine/platform/Services.h"
#include "engine/backends/desktop/DesktopServices.h"
#include "engine/backends/sdl/Canvas.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Accessibility.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace zel::game {
namespace {

// Binary mode keeps the bytes as they are on disk, which the UTF-8 texts and the exact comparisons
// need. A file that can't be opened gives an empty string and no failure here, so the callers' own
// checks have to notice it.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string PoDir() { return std::string(ZEL_ASSET_ROOT) + "/po"; }

// A language's file, or the template's for "en" (the keys alone).
Catalogue ReadCatalogue(std::string_view code) {
    std::string file = code == "en" ? "zelvorin.pot" : std::string(code) + ".po";
    auto parsed = Catalogue::Parse(ReadAll(PoDir() + "/" + file));
    // ASSERT_TRUE can't be used in a function that returns a value. A bad file is therefore
    // recorded as a failure, and an empty catalogue is returned so that the calling test can go
    // on.
    EXPECT_TRUE(parsed.ok()) << code << ": " << parsed.error().text;
    return parsed.ok() ? std::move(*parsed) : Catalogue{};
}

TEST(CatalogueTest, ReadsEntriesPluralsContinuationsAndEscapesAndSkipsFuzzyOnes) {
    auto parsed = Catalogue::Parse(R"po(# a comment
msgid ""
msgstr "Language: de\n"

#. a note
#: Menu:Canvas/Title
msgid "Choose "
"your star!"
msgstr "Wähle \"deinen\" Star!"

msgid "{count} cover"
msgid_plural "{count} covers"
msgstr[0] "{count} Cover"
msgstr[1] "{count} Cover (viele)"

#, fuzzy
msgid "Music"
msgstr "Musik"

msgid "Effects"
msgstr ""
)po");
    ASSERT_TRUE(parsed.ok()) << parsed.error().text;
    const Catalogue& c = *parsed;
    // The five are the header with its empty msgid, the star title, the cover count, Music and
    // Effects. Fuzzy and untranslated entries stay in Entries(); only Find passes over them.
    ASSERT_EQ(c.Entries().size(), 5u);
    EXPECT_EQ(c.Entries()[1].notes, std::vector<std::string>{"a note"});
    EXPECT_EQ(c.Entries()[1].references, std::vector<std::string>{"Menu:Canvas/Title"});
    // The msgid stands on two lines, "Choose " and "your star!". They join with nothing between
    // them, so the key has just the one space that the first piece ends with.
    ASSERT_NE(c.Find("Choose your star!"), nullptr);
    EXPECT_EQ(*c.Find("Choose your star!"), "Wähle \"deinen\" Star!");
    // The second argument is the plural form counted from 0, so 1 picks msgstr[1]. Form 2 has no
    // msgstr in this entry, and further down it gives null.
    ASSERT_NE(c.Find("{count} cover", 1), nullptr);
    EXPECT_EQ(*c.Find("{count} cover", 1), "{count} Cover (viele)");
    // Fuzzy and empty translations are none: the English text is shown.
    EXPECT_EQ(c.Find("Music"), nullptr);
    EXPECT_EQ(c.Find("Effects"), nullptr);
    EXPECT_EQ(c.Find("{count} cover", 2), nullptr);
}

TEST(CatalogueTest, RefusesWhatIsNotPoNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"msgid \"a\"\nmsgstr \"b\"\nmsgfoo \"c\"\n", "line 3: unknown keyword 'msgfoo'"},
        {"\"dangling\"\n", "line 1: a string continues no keyword"},
        {"msgid \"a\"\nmsgstr no quotes\n", "line 2: 'msgstr' has no quoted string"},
        {"msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[1] \"x\"\n", "line 3: plural forms out of order"},
    };
    // Lines count from 1. The last case starts its forms at msgstr[1] without a msgstr[0] before
    // it, which is refused and not filled up with a gap.
    for (const auto& c : cases) {
        auto parsed = Catalogue::Parse(c.text);
        ASSERT_FALSE(parsed.ok()) << c.text;
        EXPECT_EQ(parsed.error().text, c.error);
    }
}

TEST(CatalogueTest, EachLanguagesFileStatesThePluralRuleTheGameApplies) {
    for (const auto& lang : kLanguages) {
        // English has no .po file. ReadCatalogue would give the template, which belongs to no
        // language and so has no rule of its own to compare.
        if (lang.code == "en") continue;
        Catalogue c = ReadCatalogue(lang.code);
        ASSERT_FALSE(c.Entries().empty());
        // The header is the entry with the empty msgid at the head of the file, and its
        // translation holds the metadata lines. The rule in it must match the game's text for it,
        // or translators would fill in forms that the game numbers differently.
        EXPECT_NE(c.Entries()[0].strs[0].find(std::string("Plural-Forms: ") + Language::PluralFormsHeader(lang.code)),
                  std::string::npos)
            << lang.code;
    }
    // French and Brazilian Portuguese count 0 as singular, the others here do not. Romanian has
    // three forms: 1 takes form 0, while 0 and 2 to 19 take form 1, and 20 takes form 2. Above 100
    // the last two digits decide, so 101 goes by 01 to form 1 and 120 goes by 20 to form 2.
    struct Case {
        const char* code;
        long n;
        size_t form;
    } cases[] = {{"en", 0, 1},  {"en", 1, 0},    {"en", 2, 1},    {"de", 1, 0},   {"fr", 0, 0}, {"fr", 1, 0},
                 {"fr", 2, 1},  {"pt_BR", 0, 0}, {"pt_BR", 5, 1}, {"ro", 1, 0},   {"ro", 0, 1}, {"ro", 2, 1},
                 {"ro", 19, 1}, {"ro", 20, 2},   {"ro", 101, 1},  {"ro", 120, 2}, {"es", 1, 0}, {"es", 3, 1}};
    for (const auto& c : cases) EXPECT_EQ(Language::PluralForm(c.code, c.n), c.form) << c.code << " " << c.n;
}

// The region, encoding and modifier don't keep a language from being found, nor does the case of
// the letters: "EN-us" is "en". Portuguese of any region in the table reads as pt_BR. An empty
// result means none of the six, which leaves the fallback to the caller.
TEST(CatalogueTest, LocaleNamesAndBrowserTagsReadAsTheGamesLanguages) {
    struct Case {
        const char* locale;
        const char* code;
    } cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr_CA", "fr"},       {"es-419", "es"}, {"pt-BR", "pt_BR"}, {"pt_PT.UTF-8", "pt_BR"},
        {"ro_RO@latin", "ro"}, {"en_GB.UTF-8", "en"}, {"EN-us", "en"},  {"C", ""},          {"C.UTF-8", ""},
        {"POSIX", ""},         {"ja_JP.UTF-8", ""},   {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(Language::FromLocale(c.locale), c.code) << c.locale;
}

class LanguagesTest : public test::GameTest {
protected:
    // gtest constructs the fixture before it calls SetUp, so the video choice is already made when
    // the set-up runs. The fitting test reads back what was drawn for each text.
    LanguagesTest() { video = EngineOptions::Video::Headless; }
    // Null when no node has the path, and also when the node carries no Text.
    Text* TextAt(const std::string& path) {
        Node* n = world().FindAny(path);
        return n ? n->GetComponent<Text>() : nullptr;
    }
    // Reads the file on disk and not the store in memory, so a test sees what was really saved.
    std::string Prefs() { return ReadAll(dataDir + "/prefs.json"); }
};

// The system's language as the desktop reads it: LC_ALL, then LC_MESSAGES, then LANG; none of ours is English.
TEST_F(LanguagesTest, TheSystemsLanguageComesFromTheFirstLocaleVariableSet) {
    // A nullptr leaves the variable unset and "" sets it to nothing; both pass the question on to
    // the next variable. "C.UTF-8" in LC_ALL does count as set: it ends the search, so the game is
    // English although the other two say German.
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* shown;
    } cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "fr"},
        {"", "de_DE.UTF-8", "es_ES.UTF-8", "de"},
        {nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
        {"", "", "ro_RO.UTF-8", "ro"},
        {"C.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "en"},
        {nullptr, nullptr, "ja_JP.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "en"},
    };
    // The 1 makes setenv overwrite the value of the row before. A nullptr row needs unsetenv,
    // since setenv must be given a string.
    auto set = [](const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else
            unsetenv(name);
    };
    for (const auto& c : cases) {
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        // Installing the platform is what reads the variables, so it is repeated for every row,
        // after all three are set.
        InstallDesktopPlatform(engine->Context());
        EXPECT_EQ(Language::Current(), c.shown)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
    // Environment and services belong to the whole process and outlive this test. The locale is
    // made neutral again and the fake platform replaces the desktop one for the tests that follow.
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);
    GetServices().Clear();
    InstallFakePlatform();
}

TEST_F(LanguagesTest, TheRowCyclesTheSixByTheirOwnNamesAtOnceAndTheChoiceOutlivesARestart) {
    Load("Menu");
    Step(2);
    Tap("Canvas/MenuShell/SettingsButton");
    Step();
    const char* rows[] = {"Limba: Română",    "Langue\u00a0: Français",     "Idioma: Español",
                          "Sprache: Deutsch", "Idioma: Português (Brasil)", "Language: English"};
    const char* titles[] = {"Alege-ți vedeta!",   "Choisis ta star\u00a0!", "¡Elige a tu estrella!",
                            "Wähle deinen Star!", "Escolha a sua estrela!", "Choose your star!"};
    for (size_t i = 0; i < std::size(rows); ++i) {
        Tap("Canvas/MenuShell/Settings/Panel/Language");
        EXPECT_EQ(TextAt("Canvas/MenuShell/Settings/Panel/Language/Label")->GetText(), rows[i]);
        // The menu behind the dialog changes in the same frame.
        EXPECT_EQ(TextAt("Canvas/Title")->GetText(), titles[i]);
    }
    // The loop ended on English, so two more taps go over Romanian to French. French is neither
    // the start nor the end of the circle, so a restart that fell back to English would show.
    Tap("Canvas/MenuShell/Settings/Panel/Language");
    Tap("Canvas/MenuShell/Settings/Panel/Language");
    EXPECT_EQ(Language::Current(), "fr");
    EXPECT_NE(Prefs().find("\"Language\":\"fr\""), std::string::npos) << Prefs();
    Relaunch();
    Load("Menu");
    Step(2);
    EXPECT_EQ(TextAt("Canvas/Title")->GetText(), "Choisis ta star\u00a0!");
}

TEST_F(LanguagesTest, ANeverChosenLanguageIsNotStoredAndAnUnknownStoredOneReadsAsTheSystems) {
    // The system says German; the player changes the text size only: the file is as before languages came.
    Language::SetSystem("de_DE.UTF-8");
    Load("Menu");
    Step(2);
    EXPECT_EQ(TextAt("Canvas/Title")->GetText(), "Wähle deinen Star!");
    Accessibility::SetTextSize(125);
    // The whole file is compared, not searched for one key, so a language written without a choice
    // would fail here.
    EXPECT_EQ(Prefs(), "{\"TextSize\":125}");
    // A stored language the game does not know: the system's is shown, and the value is left alone.
    zel::Prefs::Get().SetString("Language", "tlh");
    Relaunch();
    Language::SetSystem("es_ES.UTF-8");
    Load("Menu");
    Step(2);
    EXPECT_EQ(Language::Current(), "es");
    EXPECT_EQ(TextAt("Canvas/Title")->GetText(), "¡Elige a tu estrella!");
    EXPECT_NE(Prefs().find("\"Language\":\"tlh\""), std::string::npos);
}

// ---- every text in its box ----

// Sample values for the placeholders, as wide as they come in play.
std::vector<std::pair<std::string, std::string>> SampleArgs(const std::string& text, long count) {
    // Only placeholders found in the text get a value. The count comes from the caller because it
    // must belong to the plural form under test.
    std::vector<std::pair<std::string, std::string>> args;
    auto has = [&](const char* p) { return text.find(p) != std::string::npos; };
    if (has("{count}")) args.push_back({"count", std::to_string(count)});
    if (has("{total}")) args.push_back({"total", "3"});
    if (has("{size}")) args.push_back({"size", "150"});
    if (has("{percent}")) args.push_back({"percent", "100"});
    if (has("{title}")) args.push_back({"title", "Zelvorin-2026-12-25-22-20"});
    if (has("{language}")) args.push_back({"language", "Português (Brasil)"});
    return args;
}

// For each plural form of `code`, a count that takes it (the widest such count under 100).
std::vector<long> CountsPerForm(std::string_view code) {
    std::map<size_t, long> byForm;
    // Later counts overwrite earlier ones, so each form keeps its largest. Romanian ends with 1,
    // 19 and 99 for forms 0, 1 and 2, German with 1 and 99. The map is sorted by form, and so is
    // the result.
    for (long n = 0; n < 100; ++n) byForm[Language::PluralForm(code, n)] = n;
    std::vector<long> out;
    for (auto& [form, n] : byForm) out.push_back(n);
    return out;
}

struct Shown {
    std::string where;  // "Menu:Canvas/Title", "toast", "web-loading"
    std::string text;   // as the player reads it
};

// The list starts from the template, not from the language's file, so a text that a translation
// lacks is still measured, in the English the player would see. An entry gives one item for each
// plural form at each place that refers to it.
std::vector<Shown> EveryText(std::string_view code) {
    std::vector<Shown> out;
    Catalogue template_ = ReadCatalogue("en");
    std::optional<Catalogue> c;
    // For English the optional stays empty, so no translation is looked up and the ids themselves
    // are the texts.
    if (code != "en") c = ReadCatalogue(code);
    for (const auto& e : template_.Entries()) {
        if (e.id.empty()) continue;
        std::vector<long> counts = e.plural.empty() ? std::vector<long>{0} : CountsPerForm(code);
        for (long n : counts) {
            size_t form = e.plural.empty() ? 0 : Language::PluralForm(code, n);
            const std::string* tr = c ? c->Find(e.id, form) : nullptr;
            // Without a translation English grammar decides between id and plural, whatever form
            // the language itself gives the count: Romanian 19 and 99 both take the English
            // plural.
            std::string text = tr ? *tr : (e.plural.empty() || n == 1 ? e.id : e.plural);
            // Each pass fills one placeholder in the result of the pass before, so Format has to
            // leave the names it isn't given as they are.
            for (const auto& [name, value] : SampleArgs(text, n)) text = Format(text, {{name, value}});
            for (const auto& ref : e.references) out.push_back({ref, text});
        }
    }
    return out;
}

// Each text size is a case of its own, so the three run side by side.
class LanguagesFit : public LanguagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(LanguagesFit, EveryTextOfEveryLanguageFitsItsBoxUncut) {
    const int size = GetParam();
    canvas::TextCache fonts(ZEL_ASSET_ROOT);
    int checked = 0;
    Accessibility::SetTextSize(size);
    for (const auto& lang : kLanguages) {
        Language::Show(lang.code);
        std::map<std::string, std::vector<Shown>> byScene;
        for (auto& s : EveryText(lang.code)) {
            // "Menu:Canvas/Title" goes under "Menu", while a place without a colon, such as
            // "toast", goes under the empty name. Grouping lets each scene load once per language
            // and not once per text.
            size_t colon = s.where.find(':');
            byScene[colon == std::string::npos ? "" : s.where.substr(0, colon)].push_back(s);
        }
        // Toasts, the browser's loading line and the simulated adverts' words: their boxes as the platform
        // draws them.
        for (const auto& s : byScene[""]) {
            // A toast has 40 px letters in 840 x 150, the other fixed places 44 px in 640 x 70.
            // Places that begin with "ad-" replace all of these with the size, box and weight from
            // the adverts' own tables.
            bool toast = s.where == "toast", bold = false;
            int own = toast ? 40 : 44, w = toast ? 840 : 640, h = toast ? 150 : 70;
            if (s.where.rfind("ad-", 0) == 0) {
                const DesktopAds::Words* place = nullptr;
                for (const auto* words : {&DesktopAds::BannerWords(), &DesktopAds::InterstitialWords()})
                    for (const auto& x : *words)
                        if (s.where == x.where) place = &x;
                ASSERT_NE(place, nullptr) << s.where << " is no place of the adverts' words";
                own = place->fontSize, w = place->box.w, h = place->box.h, bold = place->bold;
            }
            // A toast asks for 50 px at 125 % and 60 px at 150 %. Fit may go below that, but the
            // floor is taken from the unscaled size.
            int px = own * size / 100;
            auto surface = fonts.Fit(s.text, px, canvas::TextCache::FloorSize(own), bold, 255, 255, 255, w, h, 1);
            ASSERT_TRUE(surface) << s.text;
            // The widest word is measured at px, before any shrinking. Each word must therefore
            // fit the width at the full chosen size, even where Fit settled on smaller letters.
            EXPECT_TRUE(surface->surface->w <= w && surface->surface->h <= h && fonts.WidestWord(s.text, px, bold) <= w)
                << lang.code << " " << size << "% " << s.where << ": \"" << s.text << "\" is " << surface->surface->w
                << "x" << surface->surface->h << " at " << px << " px in " << w << "x" << h;
            ++checked;
        }
        // What is left are real scene names; the empty one could not be loaded.
        byScene.erase("");
        for (auto& [scene, texts] : byScene) {
            Load(scene);
            Step(2);
            for (const auto& s : texts) {
                // The 1 steps over the colon: "Menu:Canvas/Title" leaves "Canvas/Title".
                std::string path = s.where.substr(scene.size() + 1);
                Node* node = world().FindAny(path);
                ASSERT_NE(node, nullptr) << s.where;
                // Opened as the player opens it (its components start and write their texts), then given
                // the text under test.
                for (Node* n = node; n; n = n->Parent()) n->SetActive(true);
                Step();
                Text* t = node->GetComponent<Text>();
                ASSERT_NE(t, nullptr) << s.where;
                t->SetMessage({s.text, "", 0, {}});
                // The drawn rectangle belongs to the last frame, so a further step is needed
                // before it describes the text just set.
                Step();
                IRect box = CanvasRect(node, &engine->GetResources());
                const IRect& d = t->drawn.rect;
                // A size of 0 means the text was not drawn, and its rectangle would then prove
                // nothing.
                EXPECT_GT(t->drawn.pixelSize, 0) << s.where;
                // Here the widest word is measured at the size really drawn, which may be smaller
                // than the chosen one. The rectangle alone is not enough: a word wider than the
                // box could be broken to stay inside it.
                EXPECT_TRUE(d.x >= box.x && d.y >= box.y && d.x + d.w <= box.x + box.w && d.y + d.h <= box.y + box.h &&
                            fonts.WidestWord(s.text, t->drawn.pixelSize, t->bold) <= box.w)
                    << lang.code << " " << size << "% " << s.where << ": \"" << s.text << "\" drawn at " << d.x << ","
                    << d.y << " " << d.w << "x" << d.h << " (" << t->drawn.pixelSize << " px) in its box " << box.x
                    << "," << box.y << " " << box.w << "x" << box.h;
                ++checked;
            }
        }
    }
    // Each size shows the same texts, over 600 for the three sizes together.
    EXPECT_GT(checked, 200);
}

// gtest allows only letters, digits and underscores in these names, so the percent sign is spelled
// out, as in "Percent125".
INSTANTIATE_TEST_SUITE_P(TextSizes, LanguagesFit, ::testing::ValuesIn(Accessibility::kTextSizes),
                         [](const auto& row) { return "Percent" + std::to_string(row.param); });

// ---- every letter in the fonts ----

std::vector<uint32_t> CodePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte tell the length in UTF-8: below 0x80 one byte, 110 two,
        // 1110 three, otherwise four.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        // Each following byte adds its low six bits. For "ä", bytes C3 A4, the first leaves 3, and
        // 3 * 64 + 0x24 makes 228, which is U+00E4. The bound on the index keeps a sequence cut
        // off at the end from reading past the string.
        for (int k = 1; k < len && i + size_t(k) < s.size(); ++k) cp = (cp << 6) | (s[i + size_t(k)] & 0x3Fu);
        out.push_back(cp);
        i += size_t(len);
    }
    return out;
}

TEST(FontsTest, EveryLetterOfEveryTextInEveryLanguageIsInBothFonts) {
    ASSERT_EQ(TTF_Init(), 0);
    // The fonts the game opens: the asset root's when it has them (the browser's cut ones), else the system's.
    std::vector<std::string> files;
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        std::string packed = std::string(ZEL_ASSET_ROOT) + "/fonts/" + name;
        files.push_back(std::filesystem::exists(packed) ? packed
                                                        : std::string("/usr/share/fonts/truetype/dejavu/") + name);
    }
    std::vector<std::string> texts;
    for (const auto& lang : kLanguages) {
        Catalogue c = ReadCatalogue(lang.code);
        // The names shown in the settings row come from the language table, not from a catalogue,
        // so they are added by hand.
        texts.emplace_back(lang.name);
        for (const auto& e : c.Entries()) {
            if (e.id.empty()) continue;
            // Singular and plural are simply run together, as only the letters matter here.
            texts.push_back(e.id + e.plural);
            for (const auto& s : e.strs) texts.push_back(s);
        }
    }
    int letters = 0;
    for (const auto& file : files) {
        TTF_Font* font = TTF_OpenFont(file.c_str(), 20);
        ASSERT_NE(font, nullptr) << file;
        for (const auto& text : texts)
            for (uint32_t cp : CodePoints(text)) {
                // The 32-bit call takes any code point, where the older one stops at 16 bits.
                // EXPECT goes on after a miss, so one run lists every missing letter.
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                    << file << " lacks U+" << std::hex << cp << " of \"" << text << "\"";
                ++letters;
            }
        // Fonts have to be closed before TTF_Quit, which comes after the loop.
        TTF_CloseFont(font);
    }
    TTF_Quit();
    // Counts each letter once per font. Without it, catalogues that came back empty would pass
    // with nearly nothing looked up.
    EXPECT_GT(letters, 10000);
}

}  // namespace
}  // namespace zel::game
