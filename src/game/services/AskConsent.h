#pragma once
// Asks, once, whether adverts may be personalised: on the menu, before any advert is requested, it opens
// its dialog while there is no answer. Both answers lead on; the answer is stored and reaches the ad service.
#include "engine/scene/Registry.h"

namespace zel::game {

class AskConsent : public Component {
    ZEL_COMPONENT(AskConsent)
public:
    Node* Dialog = nullptr;

    // Bound to the dialog's buttons: true for personalised adverts, false for general ones.
    void Answer(bool personalised);

    void Start() override;
    static void Describe(TypeBuilder<AskConsent>& t);
};

}  // namespace zel::game
