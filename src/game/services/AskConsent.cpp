/*
 * Opens the consent dialog while ConsentAnswer has nothing to give, and passes the player's choice
 * to GiveConsent.
 */
#include "game/services/AskConsent.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "game/services/Adcontrol.h"
#include "game/shell/SettingSaved.h"

namespace zel::game {

void AskConsent::Start() {
    if (!Dialog) {
        Log::Error("consent: the dialog is missing");
        return;
    }
    if (!Adcontrol::ConsentAnswer()) Dialog->SetActive(true);
}

// A missing dialog does not stop the answer from being stored and passed on.
void AskConsent::Answer(bool personalised) {
    Adcontrol::GiveConsent(personalised);
    TellIfSettingNotSaved();
    if (Dialog) Dialog->SetActive(false);
}

void AskConsent::Describe(TypeBuilder<AskConsent>& t) {
    t.Field("Dialog", &AskConsent::Dialog).Op("Answer", &AskConsent::Answer);
}

}  // namespace zel::game
