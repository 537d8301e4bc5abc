#pragma once
// The settings dialog's rows beyond the volumes: text size (100, 125, 150 %), reduce motion,
// personalised adverts and the language (the six in turn, each by its own name). Each button changes its choice, stores
// it at once and shows it on its label. On the menu's settings dialog (prefabs/MenuShell.json).
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace zel::game {

class PlayOptions : public Component {
    ZEL_COMPONENT(PlayOptions)
public:
    Text* TextSizeLabel = nullptr;
    Text* MotionLabel = nullptr;
    Text* AdvertsLabel = nullptr;
    Text* LanguageLabel = nullptr;

    void NextTextSize();
    void ToggleReduceMotion();
    void ToggleAdverts();
    void NextLanguage();

    void Start() override;
    static void Describe(TypeBuilder<PlayOptions>& t);

private:
    void ShowChoices();
};

}  // namespace zel::game
