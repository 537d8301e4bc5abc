#include "engine/ui/Accessibility.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace zel {

namespace {
bool Allowed(int percent) {
    for (int s : Accessibility::kTextSizes)
        if (s == percent) return true;
    return false;
}
}  // namespace

bool Accessibility::SetTextSize(int percent) {
    if (!Allowed(percent)) return false;
    textSize_ = percent;
    Prefs::Get().SetInt("TextSize", percent);
    return true;
}

void Accessibility::SetReduceMotion(bool on) {
    reduceMotion_ = on;
    Prefs::Get().SetInt("ReduceMotion", on ? 1 : 0);
}

void Accessibility::Load() {
    int size = Prefs::Get().GetInt("TextSize", 100);
    if (!Allowed(size)) {
        Log::Warn("preferences: TextSize " + std::to_string(size) + " is not 100, 125 or 150: using 100");
        size = 100;
    }
    textSize_ = size;
    reduceMotion_ = Prefs::Get().GetInt("ReduceMotion", 0) == 1;
}

}  // namespace zel
