#pragma once
// The title of a picture saved to the gallery: "Zelvorin-" and the local time as yy-MM-dd-hh-mm-ss
// (12-hour clock without AM/PM). The local time comes from a clock that tests can fix.
#include <ctime>
#include <functional>
#include <string>

namespace zel::game {

struct LocalClock {
    // The local time now; tests replace it and call Reset afterwards.
    static inline std::function<std::tm()> source;
    static std::tm Now();
    static void Reset() { source = nullptr; }
};

inline constexpr const char* kGalleryAlbum = "Zelvorin";
inline constexpr const char* kGalleryTitlePrefix = "Zelvorin-";

// "yy-MM-dd-hh-mm-ss" of `t`; hour 0 and 12 are both "12".
std::string FormatGalleryTime(const std::tm& t);
std::string GalleryTitle(const std::tm& t);

}  // namespace zel::game
