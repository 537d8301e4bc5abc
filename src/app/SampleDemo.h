#pragma once
// The sample scene's helper: counts taps and runs a stepped task that flashes a picture.
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zel::app {

class SampleDemo : public Component {
    ZEL_COMPONENT(SampleDemo)
public:
    Text* Counter = nullptr;
    Image* Target = nullptr;
    int clicks = 0;
    int blinks = 0;

    void Add(int n);
    void StartBlink();
    static void Describe(TypeBuilder<SampleDemo>& t);

private:
    Task BlinkTask();
};

void RegisterSample(ComponentRegistry& r);

}  // namespace zel::app
