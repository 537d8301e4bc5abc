#pragma once
// The player's display choices that the engine applies everywhere: the text size (every text drawn, kept
// inside its box) and reduced motion (no particle effects start, animator states jump to their end).
// Stored in the preferences as "TextSize" (int percent) and "ReduceMotion" (int 0/1). The language the
// texts are shown in (engine/core/Catalogue.h) is stored as "Language" (a code such as "de"), written only
// when the player chooses one, so the preferences of a player who never did stay as they were.
#include <string_view>

namespace zel {

struct Accessibility {
    static constexpr int kTextSizes[3] = {100, 125, 150};
    static int TextSize() { return textSize_; }
    static float TextScale() { return static_cast<float>(textSize_) / 100.0f; }
    static bool ReduceMotion() { return reduceMotion_; }
    // Each set stores the choice at once; a size other than 100, 125 or 150 is refused (false).
    static bool SetTextSize(int percent);
    static void SetReduceMotion(bool on);
    // Shows `code` at once and stores it; an unknown code is refused (false).
    static bool SetLanguage(std::string_view code);
    // Reads the stored choices (missing or odd values read as the defaults).
    static void Load();

private:
    static inline int textSize_ = 100;
    static inline bool reduceMotion_ = false;
};

}  // namespace zel
