#include "game/dressup/CharacterBlink.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/figure/Figure.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

std::string CharacterBlink::FramePath(const char* suffix) {
    // Read afresh at every step, so a change of girl shows the new girl's frames at once.
    return figure::BodyPath(CharacterInit::CC + 1) + suffix;
}

void CharacterBlink::StartWink() {
    if (StopWink) StartCoroutine(Blink());
    else
        StartCoroutine(Wink());
    winkInterval = Random::Range(2, 4);
}

void CharacterBlink::Start() { winkInterval = Random::Range(2, 4); }

void CharacterBlink::Update() {
    blinkInterval -= Time::deltaTime;
    // A turn that falls due while the wink shows waits until the wink has ended.
    if (blinkInterval > 0 || winking) return;
    blinkInterval = Random::Range(5.0f, 8.0f);
    if (winkInterval < 0) {
        StartWink();
        blinkInterval = static_cast<float>(Random::Range(3, 7));
    } else {
        StartCoroutine(Blink());
        --winkInterval;
    }
}

Task CharacterBlink::Blink() {
    Image* eyes = figure::LayerImage(GetNode(), figure::kEyes);
    if (!eyes) co_return;
    eyes->SetEnabled(true);
    eyes->SetSprite(FramePath("-clipit1"));
    co_await WaitForSeconds{0.1};
    eyes->SetSprite(FramePath("-clipit2"));
    co_await WaitForSeconds{0.1};
    eyes->SetSprite(FramePath("-clipit1"));
    co_await WaitForSeconds{0.1};
    eyes->SetEnabled(false);
}

Task CharacterBlink::Wink() {
    Image* eyes = figure::LayerImage(GetNode(), figure::kEyes);
    if (!eyes) co_return;
    eyes->SetEnabled(true);
    winking = true;
    eyes->SetSprite(FramePath("-wink"));
    co_await WaitForSeconds{durataWink};
    eyes->SetEnabled(false);
    winking = false;
}

void CharacterBlink::Describe(TypeBuilder<CharacterBlink>& t) {
    t.Field("CN", &CharacterBlink::CN)
        .Field("KeepCN", &CharacterBlink::KeepCN)
        .Field("blinkInterval", &CharacterBlink::blinkInterval)
        .Field("durataWink", &CharacterBlink::durataWink)
        .Field("StopWink", &CharacterBlink::StopWink)
        .State("winking", [](const CharacterBlink& b) { return json(b.winking); })
        .State("winkInterval", [](const CharacterBlink& b) { return json(b.winkInterval); })
        .Op("StartWink", &CharacterBlink::StartWink);
}

}  // namespace zel::game
