#include "game/dressup/CharacterBlink.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/World.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/figure/Figure.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

std::string CharacterBlink::FramePath(const char* suffix) {
    // Read afresh at every step, so a change of girl shows the new girl's frames at once.
    return figure::BodyPath(CharacterInit::CC + 1) + suffix;
}

namespace {
constexpr const char* kFrames[] = {"-clipit1", "-clipit2", "-wink"};
}

// Each eye frame is a whole-figure picture (only its eyes are kept once decoded), so decoding one costs a
// blink's frame on a phone's CPU, and on a screen whose shown pictures fill the picture budget the frames
// would be let go between two blinks and decoded at each. So the first blink is decoded ahead where the
// platform has idle moments, and every frame once decoded (ahead or shown) is held here until the screen
// ends.
void CharacterBlink::FramesComing() const {
    const EngineContext* context = ContextOf(GetNode());
    if (!context || !context->resources) return;
    for (const char* suffix : kFrames) context->resources->DecodeAhead(FramePath(suffix));
}

void CharacterBlink::HoldDecoded() {
    if (heldFor_ != CharacterInit::CC) {
        // A change of girl: her frames replace the last one's.
        heldFor_ = CharacterInit::CC;
        for (int i = 0; i < 3; ++i) {
            held_[i].reset();
            heldPaths_[i] = FramePath(kFrames[i]);
        }
    } else if (held_[0] && held_[1] && held_[2]) {
        return;
    }
    const EngineContext* context = ContextOf(GetNode());
    if (!context || !context->resources) return;
    for (int i = 0; i < 3; ++i)
        if (!held_[i]) held_[i] = context->resources->Cached(heldPaths_[i]);
}

void CharacterBlink::StartWink() {
    if (StopWink) StartCoroutine(Blink());
    else
        StartCoroutine(Wink());
    winkInterval = Random::Range(2, 4);
}

void CharacterBlink::Start() {
    winkInterval = Random::Range(2, 4);
    FramesComing();
}

void CharacterBlink::Update() {
    HoldDecoded();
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
    eyes->SetSprite(FramePath(kFrames[0]));
    co_await WaitForSeconds{0.1};
    eyes->SetSprite(FramePath(kFrames[1]));
    co_await WaitForSeconds{0.1};
    eyes->SetSprite(FramePath(kFrames[0]));
    co_await WaitForSeconds{0.1};
    eyes->SetEnabled(false);
}

Task CharacterBlink::Wink() {
    Image* eyes = figure::LayerImage(GetNode(), figure::kEyes);
    if (!eyes) co_return;
    eyes->SetEnabled(true);
    winking = true;
    eyes->SetSprite(FramePath(kFrames[2]));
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
