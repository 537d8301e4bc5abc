/*
 * Changes one setting for each button press in the settings dialog and redraws the labels. Each
 * handler sets the new value, then calls TellIfSettingNotSaved, then ShowChoices. No choice is
 * cached here: the current values are read back from Accessibility, Language and Adcontrol each
 * time, and a label that is not set is skipped.
 */
#include "game/shell/PlayOptions.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Accessibility.h"
#include "game/services/Adcontrol.h"
#include "game/shell/SettingSaved.h"

namespace zel::game {

void PlayOptions::Start() { ShowChoices(); }

void PlayOptions::ShowChoices() {
    // Whole sentences, not pieces: each language words "on" and "off" its own way.
    if (TextSizeLabel)
        TextSizeLabel->SetMessage(
            {"Text size: {size} %", "", 0, {{"size", std::to_string(Accessibility::TextSize())}}});
    if (MotionLabel) MotionLabel->SetText(Accessibility::ReduceMotion() ? "Reduce motion: on" : "Reduce motion: off");
    if (AdvertsLabel) {
        // The answer has three states: empty while the player has not chosen, otherwise yes or no.
        auto answer = Adcontrol::ConsentAnswer();
        AdvertsLabel->SetText(!answer ? "Personalised adverts: not chosen"
                                      : (*answer ? "Personalised adverts: yes" : "Personalised adverts: no"));
    }
    // Each language by its own name, so a player who cannot read the one shown still finds theirs.
    if (LanguageLabel)
        LanguageLabel->SetMessage(
            {"Language: {language}", "", 0, {{"language", std::string(Language::Name(Language::Current()))}}});
}

void PlayOptions::NextLanguage() {
    Accessibility::SetLanguage(Language::After(Language::Current()));
    // This looks only at the latest preferences write, so it must directly follow the change;
    // another write in between would replace the result it reports.
    TellIfSettingNotSaved();
    ShowChoices();
}

void PlayOptions::NextTextSize() {
    const auto& sizes = Accessibility::kTextSizes;
    // The first size is the fallback that makes the choice wrap. The loop stops one short of the
    // end: 125 matches and gives 150, while 150 is not compared and goes back to 100, as does a
    // size not in the table.
    int next = sizes[0];
    for (size_t i = 0; i + 1 < std::size(sizes); ++i)
        if (sizes[i] == Accessibility::TextSize()) next = sizes[i + 1];
    Accessibility::SetTextSize(next);
    TellIfSettingNotSaved();
    ShowChoices();
}

void PlayOptions::ToggleReduceMotion() {
    Accessibility::SetReduceMotion(!Accessibility::ReduceMotion());
    TellIfSettingNotSaved();
    ShowChoices();
}

void PlayOptions::ToggleAdverts() {
    // Not chosen yet counts as "no": the first press gives personalised adverts.
    auto answer = Adcontrol::ConsentAnswer();
    // A stored yes becomes no, and a stored no becomes yes.
    Adcontrol::GiveConsent(!answer.value_or(false));
    TellIfSettingNotSaved();
    ShowChoices();
}

void PlayOptions::Describe(TypeBuilder<PlayOptions>& t) {
    t.Field("TextSizeLabel", &PlayOptions::TextSizeLabel)
        .Field("MotionLabel", &PlayOptions::MotionLabel)
        .Field("AdvertsLabel", &PlayOptions::AdvertsLabel)
        .Field("LanguageLabel", &PlayOptions::LanguageLabel)
        .Op("NextTextSize", &PlayOptions::NextTextSize)
        .Op("ToggleReduceMotion", &PlayOptions::ToggleReduceMotion)
        .Op("ToggleAdverts", &PlayOptions::ToggleAdverts)
        .Op("NextLanguage", &PlayOptions::NextLanguage);
}

}  // namespace zel::game
