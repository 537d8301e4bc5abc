#pragma once
// Frame cost of a screen: `--bench-frames N` on the command line and Module.zel.benchFrames in a browser.
#include <string>

namespace zel {
class Engine;
}

namespace zel::app {

// Frames a screen runs after loading before it is measured: its entry animations have settled by then.
inline constexpr int kBenchSettleFrames = 30;

// Loads `scene` at once, runs kBenchSettleFrames frames, then `frames` frames each with the whole canvas
// redrawn, drawn on the canvas but not shown in a window; the mean milliseconds of one such frame (update
// and drawing), or a negative number when the scene does not load (the reason logged).
// With `shown`, each frame also goes to the window (the cost of the whole way to the screen).
double BenchFrames(Engine& engine, const std::string& scene, int frames, bool shown = false);

}  // namespace zel::app
