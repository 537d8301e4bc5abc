/*
 * Turns a broken-down time, from the system clock or a substitute source, into picture title text.
 */
#include "game/magazine/GalleryTitle.h"

#include <cstdio>

namespace zel::game {

std::tm LocalClock::Now() {
    if (source) return source();
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}

std::string FormatGalleryTime(const std::tm& t) {
    // Hour 15 becomes 3, the same as hour 3.
    int hour12 = t.tm_hour % 12;
    if (hour12 == 0) hour12 = 12;
    char buf[32];
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 print as 25-01.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d-%02d", (t.tm_year + 1900) % 100, t.tm_mon + 1, t.tm_mday,
                  hour12, t.tm_min, t.tm_sec);
    return buf;
}

std::string GalleryTitle(const std::tm& t) { return std::string(kGalleryTitlePrefix) + FormatGalleryTime(t); }

}  // namespace zel::game
