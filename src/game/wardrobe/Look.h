#pragma once
// Named cells of the wardrobe record, so that code says "the dress" and "the frame" instead of column 3
// and cell 16. The stored layout does not change: an IDP row is 16 cells (pose, the eleven clothing
// categories, walls, floor, lights, confetti), IDR is that row followed by frame, title, subtitle, filter
// and the girl's index, and a colour row holds one colourway per clothing category.
#include <cstddef>

namespace zel::game {

// The clothing categories: each is also its column of an IDP row and its tab number.
enum class Category : int {
    Hair = 1,
    Necklace = 2,
    Dress = 3,
    Blouse = 4,
    Skirt = 5,
    Trousers = 6,
    Shorts = 7,
    Tights = 8,
    Shoes = 9,
    Bag = 10,
    Crown = 11,
};
inline constexpr int kFirstCategory = 1;
inline constexpr int kCategoryCount = 11;
inline constexpr bool IsCategory(int c) { return c >= kFirstCategory && c < kFirstCategory + kCategoryCount; }
inline constexpr int ColumnOf(Category c) { return static_cast<int>(c); }

// The four lower garments share one layer: at most one of them is worn.
inline constexpr Category kLowerGarments[4] = {Category::Dress, Category::Skirt, Category::Trousers, Category::Shorts};

// The other cells of an IDP row (the same in IDR's first 16).
namespace look {
inline constexpr int kPose = 0;
inline constexpr int kWalls = 12;
inline constexpr int kFloor = 13;
inline constexpr int kLights = 14;
inline constexpr int kConfetti = 15;
inline constexpr int kRowCells = 16;
// Rows of IDP: the look being edited, then the three photo slots.
inline constexpr int kEdited = 0;
inline constexpr int kFirstPhoto = 1;
inline constexpr int kPhotos = 3;
inline constexpr int kRows = 4;
}  // namespace look

// The cells IDR adds after the photo's row.
namespace cover {
inline constexpr int kFrame = 16;
inline constexpr int kTitle = 17;
inline constexpr int kSubtitle = 18;
inline constexpr int kFilter = 19;
inline constexpr int kGirl = 20;
inline constexpr int kCells = 21;
}  // namespace cover

// Colourways: 0 the item's own colours, up to 7 (engine/resources/ColourwayMath.h).
inline constexpr int kColourways = 8;
inline constexpr bool IsColourway(int way) { return way >= 0 && way < kColourways; }

// An IDP row (or IDR's first 16 cells) read and written by name.
class LookRow {
public:
    explicit LookRow(int* cells) : cells_(cells) {}
    int& Pose() const { return cells_[look::kPose]; }
    int& Item(Category c) const { return cells_[ColumnOf(c)]; }
    int* Cells() const { return cells_; }

private:
    int* cells_;
};

// A row of colourways, one per clothing category (stored from the hairstyle on: index category - 1).
class ColourRow {
public:
    explicit ColourRow(int* ways) : ways_(ways) {}
    int& Of(Category c) const { return ways_[static_cast<size_t>(ColumnOf(c) - kFirstCategory)]; }
    int& OfColumn(int column) const { return ways_[static_cast<size_t>(column - kFirstCategory)]; }
    int* Ways() const { return ways_; }

private:
    int* ways_;
};

// The colourway of `column` in a row that may be absent (null: every item in its own colours), kept to
// 0-7 so a value from outside the game never names a picture the pack cannot make.
inline int WayOf(const int* ways, int column) {
    if (!ways || !IsCategory(column)) return 0;
    const int w = ways[column - kFirstCategory];
    return IsColourway(w) ? w : 0;
}

}  // namespace zel::game
