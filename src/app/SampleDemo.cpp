/*
 * Keeps two counters that scripts can read as state, and flashes a picture through a coroutine
 * that the scene starts by operation name.
 */
#include "app/SampleDemo.h"

#include "engine/scene/TypeBuilder.h"

namespace zel::app {

void SampleDemo::Add(int n) {
    clicks += n;
    if (Counter) Counter->SetText(std::to_string(clicks));
}

void SampleDemo::StartBlink() { StartCoroutine(BlinkTask()); }

// Three rounds of two 0.25 s waits take about 1.5 s; `Target` is tested again after each wait
// because it may have changed meanwhile.
Task SampleDemo::BlinkTask() {
    for (int i = 0; i < 3; ++i) {
        if (Target) Target->SetColor({1, 0.6f, 0.8f, 1});
        co_await WaitForSeconds{0.25};
        if (Target) Target->SetColor({1, 1, 1, 1});
        co_await WaitForSeconds{0.25};
        ++blinks;
    }
}

void SampleDemo::Describe(TypeBuilder<SampleDemo>& t) {
    t.Field("Counter", &SampleDemo::Counter)
        .Field("Target", &SampleDemo::Target)
        .State("clicks", [](const SampleDemo& d) { return json(d.clicks); })
        .State("blinks", [](const SampleDemo& d) { return json(d.blinks); })
        .Op("Add", &SampleDemo::Add)
        .Op("StartBlink", &SampleDemo::StartBlink);
}

void RegisterSample(ComponentRegistry& r) { r.Register<SampleDemo>(); }

}  // namespace zel::app
