#include "game/figure/Figure.h"

namespace zel::game::figure {

namespace {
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

std::string ItemPath(int category, int id) { return StemOf(category) + std::to_string(id); }

std::string BodyPath(int characterNumber) { return std::string(kRoot) + "pers" + std::to_string(characterNumber); }

std::string OwnHairPath(int characterNumber) {
    return std::string(kRoot) + "coafuri/pers" + std::to_string(characterNumber) + "-coafura0";
}

std::string TShirtPath(int characterNumber) {
    return std::string(kRoot) + "bluze/pers" + std::to_string(characterNumber) + "-tshirt";
}

Image* LayerImage(Node* girl, int index) {
    Node* layer = girl ? girl->Child(index) : nullptr;
    return layer ? layer->GetComponent<Image>() : nullptr;
}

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

void DrawOutfit(Node* girl, const int* R, int number) {
    SetLayer(girl, kHair, R[1] != 0 ? ItemPath(1, R[1]) : OwnHairPath(number), false);
    // One lower garment; should a row hold several, dress beats skirt beats trousers beats shorts.
    int lower = 0;
    for (int c : {3, 5, 6, 7})
        if (R[c] != 0) {
            lower = c;
            break;
        }
    if (lower) SetLayer(girl, kLower, ItemPath(lower, R[lower]), true);
    else
        HideLayer(girl, kLower);
    for (int c : {4, 8, 9, 10, 2, 11}) {
        if (R[c] != 0) SetLayer(girl, LayerOf(c), ItemPath(c, R[c]), true);
        else
            HideLayer(girl, LayerOf(c));
    }
}

void DrawRow(Node* girl, const int* row, int number) {
    DrawBody(girl, number);
    DrawOutfit(girl, row, number);
}

void DrawPosedRow(Node* girl, const int* row, int number) {
    if (!girl) return;
    // The pose mirrors the girl herself (the photo tiles scale their podium, not the girl).
    Vec3 s = girl->LocalScale();
    girl->SetLocalScale({row[0] == 2 ? -1.0f : 1.0f, s.y, 0.0f});
    DrawRow(girl, row, number);
}

bool ShowsTShirt(const int* row) { return row[3] + row[4] == 0; }

void DrawRowInTShirt(Node* girl, const int* row, int number) {
    DrawBody(girl, number);
    if (Node* tshirt = girl ? girl->Child(kTShirt) : nullptr) {
        if (ShowsTShirt(row)) {
            SetLayer(girl, kTShirt, TShirtPath(number), false);
            tshirt->SetActive(true);
        } else {
            tshirt->SetActive(false);
        }
    }
    DrawOutfit(girl, row, number);
}

void Wear(Node* girl, int* R, int c, int id, int number) {
    R[c] = id;
    if (id == 0) {
        if (c == 1) SetLayer(girl, kHair, OwnHairPath(number), false);
        else
            HideLayer(girl, LayerOf(c));
        return;
    }
    // The hairstyle layer is never switched: it always shows a hairstyle.
    SetLayer(girl, LayerOf(c), ItemPath(c, id), c != 1);
    switch (c) {
        case 3:
            HideLayer(girl, kBlouse);
            R[4] = R[5] = R[6] = R[7] = 0;
            break;
        case 4:
            if (R[3] != 0) HideLayer(girl, kLower);
            R[3] = 0;
            break;
        case 5: R[3] = R[6] = R[7] = 0; break;
        case 6: R[3] = R[5] = R[7] = 0; break;
        case 7: R[3] = R[5] = R[6] = 0; break;
        default: break;
    }
}

}  // namespace zel::game::figure
