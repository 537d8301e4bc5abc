/*
 * Checks, applies and stores the player's display choices. A refused value touches neither the
 * live setting nor the preferences, because each check comes before the first write. Load puts
 * usable values in place of odd stored ones in memory only, so the stored entries stay as they
 * were.
 */
#include "engine/ui/Accessibility.h"

#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace zel {

namespace {
bool Allowed(int percent) {
    for (int s : Accessibility::kTextSizes)
        if (s == percent) return true;
    return false;
}
}  // namespace

bool Accessibility::SetTextSize(int percent) {
    if (!Allowed(percent)) return false;
    textSize_ = percent;
    Prefs::Get().SetInt("TextSize", percent);
    return true;
}

void Accessibility::SetReduceMotion(bool on) {
    reduceMotion_ = on;
    Prefs::Get().SetInt("ReduceMotion", on ? 1 : 0);
}

bool Accessibility::SetLanguage(std::string_view code) {
    if (!Language::Known(code)) return false;
    Language::SetChosen(code);
    Prefs::Get().SetString("Language", std::string(code));
    return true;
}

void Accessibility::Load() {
    int size = Prefs::Get().GetInt("TextSize", 100);
    if (!Allowed(size)) {
        Log::Warn("preferences: TextSize " + std::to_string(size) + " is not 100, 125 or 150: using 100");
        size = 100;
    }
    textSize_ = size;
    // Only a stored 1 turns reduced motion on: a missing entry, or a 2, reads as off.
    reduceMotion_ = Prefs::Get().GetInt("ReduceMotion", 0) == 1;
    // A stored language the game does not know (a later version's, a hand edit) reads as the system's.
    const std::string language = Prefs::Get().GetString("Language", "");
    if (!language.empty() && !Language::Known(language))
        Log::Warn("preferences: Language '" + language + "' is not one of the game's: using the system's");
    Language::SetChosen(language);
}

}  // namespace zel
