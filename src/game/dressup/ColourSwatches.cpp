/*
 * Polls the open category and the current girl's edited look on every frame, and boils them down
 * to two values: the picture whose colourways are on offer and the chosen colourway. Redraw runs
 * only when one of them differs from what is shown, so an unchanged frame costs no table lookup.
 * An empty picture stands for nothing to colour and hides the row.
 */
#include "game/dressup/ColourSwatches.h"

#include "engine/resources/Resources.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/dressup/SelectMenuScript.h"
#include "game/figure/Figure.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

void ColourSwatches::Update() {
    std::string picture;
    int way = 0;
    const int c = SelectMenuScript::CurrentMenu;
    if (TCharacter* rec = CharacterInit::FindCurrent(); rec && IsCategory(c)) {
        const int id = rec->IDP[look::kEdited][c];
        way = WayOf(rec->COL[look::kEdited], c);
        // Hair keeps a picture even with id 0, because her own hairstyle can be coloured; in the
        // other categories id 0 leaves the picture empty.
        if (c == ColumnOf(Category::Hair)) picture = figure::HairPath(id, CharacterInit::CC + 1, 0);
        else if (id != 0)
            picture = figure::ItemPath(c, id, 0);
    }
    // The first Update always gets past this test, since shown_ starts as "?" and shownWay_ as -1;
    // so a row with nothing to offer is hidden from the start.
    if (picture == shown_ && way == shownWay_) return;
    shown_ = picture;
    shownWay_ = way;
    Redraw(picture, way);
}

void ColourSwatches::Redraw(const std::string& picture, int way) {
    std::optional<colourway::Table> table;
    // Without an engine's resources (a bare scene in a test) there are no tables: the row stays hidden.
    const EngineContext* context = ContextOf(GetNode());
    if (!picture.empty() && context && context->resources) table = context->resources->Colourways(picture);
    if (Row) Row->SetActive(table.has_value());
    if (!table) return;
    // Bounded by both lists, so a shorter table leaves the remaining swatches as they were.
    for (size_t k = 0; k < Swatches.size() && k < table->colours.size(); ++k) {
        Button* swatch = Swatches[k];
        if (!swatch) continue;
        // Packed as 0xRRGGBB: 0xFF8000 gives red 255/255 = 1, green 128/255 = about 0.5 and blue
        // 0.
        const uint32_t rgb = table->colours[k];
        if (auto* img = swatch->GetComponent<Image>())
            img->SetColor({static_cast<float>((rgb >> 16) & 255) / 255.0f,
                           static_cast<float>((rgb >> 8) & 255) / 255.0f, static_cast<float>(rgb & 255) / 255.0f,
                           1.0f});
        if (Node* ring = swatch->GetNode()->Child(0))
            if (auto* img = ring->GetComponent<Image>()) img->SetEnabled(static_cast<int>(k) == way);
    }
}

void ColourSwatches::Describe(TypeBuilder<ColourSwatches>& t) {
    t.Field("Row", &ColourSwatches::Row)
        .Field("Swatches", &ColourSwatches::Swatches)
        .State("shownPicture", [](const ColourSwatches& s) { return json(s.shown_); })
        .State("shownColour", [](const ColourSwatches& s) { return json(s.shownWay_); });
}

}  // namespace zel::game
