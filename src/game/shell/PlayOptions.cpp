#include "game/shell/PlayOptions.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Accessibility.h"
#include "game/services/Adcontrol.h"
#include "game/shell/SettingSaved.h"

namespace zel::game {

void PlayOptions::Start() { ShowChoices(); }

void PlayOptions::ShowChoices() {
    if (TextSizeLabel) TextSizeLabel->SetText("Text size: " + std::to_string(Accessibility::TextSize()) + " %");
    if (MotionLabel)
        MotionLabel->SetText(std::string("Reduce motion: ") + (Accessibility::ReduceMotion() ? "on" : "off"));
    if (AdvertsLabel) {
        auto answer = Adcontrol::ConsentAnswer();
        AdvertsLabel->SetText(std::string("Personalised adverts: ") +
                              (!answer ? "not chosen" : (*answer ? "yes" : "no")));
    }
}

void PlayOptions::NextTextSize() {
    const auto& sizes = Accessibility::kTextSizes;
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
    Adcontrol::GiveConsent(!answer.value_or(false));
    TellIfSettingNotSaved();
    ShowChoices();
}

void PlayOptions::Describe(TypeBuilder<PlayOptions>& t) {
    t.Field("TextSizeLabel", &PlayOptions::TextSizeLabel)
        .Field("MotionLabel", &PlayOptions::MotionLabel)
        .Field("AdvertsLabel", &PlayOptions::AdvertsLabel)
        .Op("NextTextSize", &PlayOptions::NextTextSize)
        .Op("ToggleReduceMotion", &PlayOptions::ToggleReduceMotion)
        .Op("ToggleAdverts", &PlayOptions::ToggleAdverts);
}

}  // namespace zel::game
