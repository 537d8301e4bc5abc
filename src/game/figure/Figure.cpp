/*
 * Turns a wardrobe row of item numbers into pictures on the child layers of a girl node. One table
 * gives each category its layer and picture stem, the path functions build a picture path from the
 * stem, and SetLayer and HideLayer apply the result to the layer's Image. The full redraws run
 * DrawBody and then DrawOutfit, while Wear and Recolour write to the caller's row or colours and
 * touch just the layers affected.
 */
#include "game/figure/Figure.h"

#include <initializer_list>

#include "engine/resources/ColourwayMath.h"

namespace zel::game::figure {

namespace {
// Several categories may name the same layer: dress, skirt, trousers and shorts share kLower, so a
// picture set for one replaces the picture of another.
struct CategoryInfo {
    int layer;
    const char* stem;
};
// Category 1-11 at index 1-11: the layer it is drawn on and its picture stem under the dress-up root.
constexpr CategoryInfo kCategories[12] = {
    {-1, ""},
    {kHair, "coafuri/E-coafura"},
    {kNecklace, "coliere/E-colier"},
    {kLower, "rochii/E-rochie"},
    {kBlouse, "bluze/E-bluza"},
    {kLower, "fuste/E-fusta"},
    {kLower, "pantaloni/E-pantaloni"},
    {kLower, "pantalonasi/E-pantalonasi"},
    {kTights, "colanti/E-colanti"},
    {kShoes, "pantofi/E-pantofi"},
    {kBag, "posete/E-poseta"},
    {kCrown, "coronite/E-coronita"},
};
}  // namespace

bool IsCategory(int category) { return category >= 1 && category <= 11; }

int LayerOf(int category) { return IsCategory(category) ? kCategories[category].layer : -1; }

std::string StemOf(int category) {
    return IsCategory(category) ? std::string(kRoot) + kCategories[category].stem : std::string();
}

// Category 2 with id 5 gives the root followed by "coliere/E-colier5", which PathOf then adapts to
// the colourway. A category outside 1-11 has an empty stem, so just the number would reach PathOf.
std::string ItemPath(int category, int id, int way) {
    return colourway::PathOf(StemOf(category) + std::to_string(id), way);
}

std::string BodyPath(int characterNumber) { return std::string(kRoot) + "pers" + std::to_string(characterNumber); }

std::string OwnHairPath(int characterNumber, int way) {
    return colourway::PathOf(std::string(kRoot) + "coafuri/pers" + std::to_string(characterNumber) + "-coafura0", way);
}

std::string HairPath(int id, int characterNumber, int way) {
    return id != 0 ? ItemPath(ColumnOf(Category::Hair), id, way) : OwnHairPath(characterNumber, way);
}

std::string TShirtPath(int characterNumber) {
    return std::string(kRoot) + "bluze/pers" + std::to_string(characterNumber) + "-tshirt";
}

Image* LayerImage(Node* girl, int index) {
    Node* layer = girl ? girl->Child(index) : nullptr;
    return layer ? layer->GetComponent<Image>() : nullptr;
}

// With `show` false the image's enabled state is left alone, so a hidden layer stays hidden. A
// missing girl, layer or Image makes the call do nothing.
void SetLayer(Node* girl, int index, const std::string& path, bool show) {
    if (Image* img = LayerImage(girl, index)) {
        img->SetSprite(path);
        if (show) img->SetEnabled(true);
    }
}

void HideLayer(Node* girl, int index) {
    if (Image* img = LayerImage(girl, index)) img->SetEnabled(false);
}

void DrawBody(Node* girl, int number) {
    SetLayer(girl, kBody, BodyPath(number), false);
    if (Node* extra = girl ? girl->Child(kExtra) : nullptr) extra->SetActive(false);
}

namespace {
// The lower garment a row shows: should it hold several, dress beats skirt beats trousers beats shorts.
int LowerOf(const int* R) {
    // The order of kLowerGarments is the precedence, because the first worn garment found is
    // returned; reordering that list changes what is drawn.
    for (Category c : kLowerGarments)
        if (R[ColumnOf(c)] != 0) return ColumnOf(c);
    return 0;
}
}  // namespace

void DrawOutfit(Node* girl, const int* R, const int* colours, int number) {
    const int hair = ColumnOf(Category::Hair);
    SetLayer(girl, kHair, HairPath(R[hair], number, WayOf(colours, hair)), false);
    if (int lower = LowerOf(R)) SetLayer(girl, kLower, ItemPath(lower, R[lower], WayOf(colours, lower)), true);
    else
        HideLayer(girl, kLower);
    // The order of this list does not affect what covers what, since each of these categories has
    // its own layer and the layer index decides the stacking.
    for (Category cat :
         {Category::Blouse, Category::Tights, Category::Shoes, Category::Bag, Category::Necklace, Category::Crown}) {
        const int c = ColumnOf(cat);
        if (R[c] != 0) SetLayer(girl, LayerOf(c), ItemPath(c, R[c], WayOf(colours, c)), true);
        else
            HideLayer(girl, LayerOf(c));
    }
}

void DrawRow(Node* girl, const int* row, const int* colours, int number) {
    DrawBody(girl, number);
    DrawOutfit(girl, row, colours, number);
}

void DrawPosedRow(Node* girl, const int* row, const int* colours, int number) {
    if (!girl) return;
    // The pose mirrors the girl herself (the photo tiles scale their podium, not the girl).
    Vec3 s = girl->LocalScale();
    // The sign of x is set outright rather than flipped, so drawing pose 2 twice still leaves her
    // mirrored. Any other x scale is lost; y is kept.
    girl->SetLocalScale({row[look::kPose] == 2 ? -1.0f : 1.0f, s.y, 0.0f});
    DrawRow(girl, row, colours, number);
}

// Item numbers are not negative, so the sum is 0 just when both cells are: dress 3 and blouse 0
// give 3, and no t-shirt.
bool ShowsTShirt(const int* row) { return row[ColumnOf(Category::Dress)] + row[ColumnOf(Category::Blouse)] == 0; }

void DrawRowInTShirt(Node* girl, const int* row, const int* colours, int number) {
    DrawBody(girl, number);
    if (Node* tshirt = girl ? girl->Child(kTShirt) : nullptr) {
        if (ShowsTShirt(row)) {
            SetLayer(girl, kTShirt, TShirtPath(number), false);
            tshirt->SetActive(true);
        } else {
            tshirt->SetActive(false);
        }
    }
    DrawOutfit(girl, row, colours, number);
}

// `c` must already be a valid category, because the row is written before anything is checked.
// Taking an item off (id 0) pushes no other garment off and ends early.
void Wear(Node* girl, int* R, const int* colours, int c, int id, int number) {
    R[c] = id;
    const int way = WayOf(colours, c);
    if (id == 0) {
        if (c == ColumnOf(Category::Hair)) SetLayer(girl, kHair, OwnHairPath(number, way), false);
        else
            HideLayer(girl, LayerOf(c));
        return;
    }
    // The hairstyle layer is never switched: it always shows a hairstyle.
    SetLayer(girl, LayerOf(c), ItemPath(c, id, way), c != ColumnOf(Category::Hair));
    auto clear = [R](std::initializer_list<Category> off) {
        for (Category o : off) R[ColumnOf(o)] = 0;
    };
    switch (static_cast<Category>(c)) {
        case Category::Dress:
            HideLayer(girl, kBlouse);
            clear({Category::Blouse, Category::Skirt, Category::Trousers, Category::Shorts});
            break;
        case Category::Blouse:
            // The dress cell has to be read before it is cleared below. The lower layer is hidden
            // only if it holds a dress; a skirt, trousers or shorts stay with the blouse.
            if (R[ColumnOf(Category::Dress)] != 0) HideLayer(girl, kLower);
            clear({Category::Dress});
            break;
        case Category::Skirt: clear({Category::Dress, Category::Trousers, Category::Shorts}); break;
        case Category::Trousers: clear({Category::Dress, Category::Skirt, Category::Shorts}); break;
        case Category::Shorts: clear({Category::Dress, Category::Skirt, Category::Trousers}); break;
        default: break;
    }
}

void Recolour(Node* girl, const int* R, int* colours, int c, int way, int number) {
    if (!IsCategory(c) || !colours) return;
    // The colour row starts at the first category, unlike the wardrobe row, hence the offset. An
    // unknown colourway is stored as 0.
    colours[c - kFirstCategory] = IsColourway(way) ? way : 0;
    way = WayOf(colours, c);
    if (c == ColumnOf(Category::Hair)) {
        SetLayer(girl, kHair, HairPath(R[c], number, way), false);
        return;
    }
    // The lower layer shows one garment: only the one she shows now changes.
    if (LayerOf(c) == kLower ? LowerOf(R) == c : R[c] != 0) SetLayer(girl, LayerOf(c), ItemPath(c, R[c], way), false);
}

}  // namespace zel::game::figure
