#pragma once
// The layer rules of a girl drawn from a wardrobe row: which child layer of a girl node shows which
// picture, which layers a full redraw hides, and which garments push others off when one is put on.
// Dress-up, the menu's character choice, the photo tiles and the covers all draw their girls with
// these; they keep no state of their own.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/wardrobe/Look.h"

namespace zel::game::figure {

constexpr const char* kRoot = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";

// The child layers of a girl node (prefabs/Girl.json), back to front.
enum Layer : int {
    kBody = 0,
    kNecklace = 1,
    kTights = 2,
    kExtra = 3,  // switched off by every full redraw
    kShoes = 4,
    kLower = 5,  // the one lower garment: dress, skirt, trousers or shorts
    kBlouse = 6,
    kBag = 7,
    kEyes = 8,
    kHair = 9,
    kCrown = 10,
    kTShirt = 11,  // the menu's default t-shirt
};

// Clothing categories 1-11 (the wardrobe row's cells 1-11; cell 0 is the pose).
bool IsCategory(int category);
// Items 1-12 in each category (the dress-up strip's twelve buttons).
constexpr int kItemsPerCategory = 12;
// The layer of category 1-11 (-1 for any other number).
int LayerOf(int category);
// The picture stem of category 1-11 under kRoot (empty for any other number).
std::string StemOf(int category);
// Item `id` of `category` in colourway `way` (0, its own colours, is the plain picture path).
std::string ItemPath(int category, int id, int way = 0);
std::string BodyPath(int characterNumber);
std::string OwnHairPath(int characterNumber, int way = 0);
// What the hairstyle layer shows: item `id`, or her own hairstyle for 0, in colourway `way`.
std::string HairPath(int id, int characterNumber, int way);
std::string TShirtPath(int characterNumber);

// The image of layer `index` of a girl node (null when the node has no such layer).
Image* LayerImage(Node* girl, int index);
// Sets the layer's picture; `show` also switches it on (a layer shown already stays on either way).
void SetLayer(Node* girl, int index, const std::string& path, bool show);
void HideLayer(Node* girl, int index);

// Her body on layer 0 and the extra layer switched off: the first step of every full redraw.
void DrawBody(Node* girl, int characterNumber);
// Hairstyle (never hidden: the item or her own), the lower garment by precedence, then blouse, tights,
// shoes, bag, necklace and crown, each shown or hidden by the row, each in its colourway from `colours`
// (the colour row beside `row`; null: every item in its own colours).
void DrawOutfit(Node* girl, const int* row, const int* colours, int characterNumber);
// A full redraw of `row`: body, then the outfit.
void DrawRow(Node* girl, const int* row, const int* colours, int characterNumber);
// A full redraw of a stored row with its pose: mirrored for pose 2, facing forward otherwise.
void DrawPosedRow(Node* girl, const int* row, const int* colours, int characterNumber);
// Whether the menu's t-shirt shows with this row: she wears neither a dress nor a blouse.
bool ShowsTShirt(const int* row);
// The menu's full redraw: as DrawRow, with the t-shirt layer switched on or off by the row.
void DrawRowInTShirt(Node* girl, const int* row, const int* colours, int characterNumber);

// Puts item `id` (0 for none) of `category` into the row and onto the girl, in the category's colourway
// from `colours`: a dress takes off blouse, skirt, trousers and shorts, a blouse takes off a dress, and the
// lower garments push each other off.
void Wear(Node* girl, int* row, const int* colours, int category, int id, int characterNumber);
// Sets the colourway of `category` in `colours` and redraws that category's layer when she wears it (the
// hairstyle layer always: her own hairstyle takes the hair colour too). A lower garment she does not wear
// keeps its colour for when she puts one on.
void Recolour(Node* girl, const int* row, int* colours, int category, int way, int characterNumber);

}  // namespace zel::game::figure
