#include "game/dressup/SurpriseLook.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/dressup/LoadCharacterDressup.h"
#include "game/dressup/SelectMenuScript.h"
#include "game/shell/Message.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

namespace {
// Dress, skirt, trousers, shorts: one at most.
constexpr int kLower[4] = {ColumnOf(Category::Dress), ColumnOf(Category::Skirt), ColumnOf(Category::Trousers),
                           ColumnOf(Category::Shorts)};
constexpr int kDress = ColumnOf(Category::Dress), kBlouse = ColumnOf(Category::Blouse);
constexpr int kAccessories[5] = {ColumnOf(Category::Necklace), ColumnOf(Category::Tights), ColumnOf(Category::Shoes),
                                 ColumnOf(Category::Bag), ColumnOf(Category::Crown)};

// An item, or none half of the time.
int ItemOrNone(int items) { return Random::Range(0, 1) == 0 ? 0 : Random::Range(1, items); }
}  // namespace

void SurpriseLook::Dress(int* R, const std::array<bool, 12>& locked, int items) {
    if (items < 1) return;
    if (!locked[static_cast<size_t>(ColumnOf(Category::Hair))]) R[ColumnOf(Category::Hair)] = Random::Range(1, items);
    // The lower body: a locked garment that is worn stays and is the only one; otherwise one of the
    // unlocked four, but no dress under a locked blouse that is worn.
    int keep = 0;
    for (int c : kLower)
        if (locked[static_cast<size_t>(c)] && R[c] != 0) keep = c;
    std::vector<int> choices;
    if (!keep)
        for (int c : kLower)
            if (!locked[static_cast<size_t>(c)] && !(c == kDress && locked[kBlouse] && R[kBlouse] != 0))
                choices.push_back(c);
    const int pick =
        choices.empty() ? 0 : choices[static_cast<size_t>(Random::Range(0, static_cast<int>(choices.size()) - 1))];
    for (int c : kLower)
        if (!locked[static_cast<size_t>(c)]) R[c] = c == pick ? Random::Range(1, items) : 0;
    if (!locked[kBlouse]) R[kBlouse] = R[kDress] != 0 ? 0 : ItemOrNone(items);
    for (int c : kAccessories)
        if (!locked[static_cast<size_t>(c)]) R[c] = ItemOrNone(items);
}

void SurpriseLook::Colour(int* colours, const std::array<bool, 12>& locked) {
    // Her own colours as often as any other: a surprise is not always a recolour.
    for (int c = kFirstCategory; c < kFirstCategory + kCategoryCount; ++c)
        if (!locked[static_cast<size_t>(c)]) ColourRow(colours).OfColumn(c) = Random::Range(0, kColourways - 1);
}

void SurpriseLook::Surprise() {
    TCharacter* rec = CharacterInit::FindCurrent();
    if (!rec) {
        Log::Error("SurpriseLook: the wardrobe records are not filled yet");
        return;
    }
    Dress(rec->IDP[look::kEdited], locked_, Items);
    Colour(rec->COL[look::kEdited], locked_);
    if (Girl) Girl->LoadAll();
    if (Menu) Menu->ReloadHeighlights();
    if (Bubble) Bubble->CheckReset();
    if (Sparkle) {
        Sparkle->SetEmission(true);
        Sparkle->Stop();
        Sparkle->Play();
    }
    // She is dressed: the way to the photo shoot is open.
    if (ButtonNext) ButtonNext->SetActive(true);
}

void SurpriseLook::ToggleLock(int category) {
    if (category < 1 || category > 11) {
        Log::Error("SurpriseLook: no clothing category " + std::to_string(category));
        return;
    }
    locked_[static_cast<size_t>(category)] = !locked_[static_cast<size_t>(category)];
    DrawLock(category);
}

void SurpriseLook::DrawLock(int category) {
    const size_t k = static_cast<size_t>(category - 1);
    Button* b = k < Locks.size() ? Locks[k] : nullptr;
    if (auto* img = b ? b->GetComponent<Image>() : nullptr) img->SetSprite(IsLocked(category) ? LockOn : LockOff);
}

void SurpriseLook::Awake() {
    // Every visit starts with every category open to a surprise.
    locked_.fill(false);
    for (int category = 1; category <= 11; ++category) DrawLock(category);
}

void SurpriseLook::Describe(TypeBuilder<SurpriseLook>& t) {
    t.Field("Girl", &SurpriseLook::Girl)
        .Field("Menu", &SurpriseLook::Menu)
        .Field("Bubble", &SurpriseLook::Bubble)
        .Field("Sparkle", &SurpriseLook::Sparkle)
        .Field("ButtonNext", &SurpriseLook::ButtonNext)
        .Field("Locks", &SurpriseLook::Locks)
        .Field("LockOn", &SurpriseLook::LockOn)
        .Field("LockOff", &SurpriseLook::LockOff)
        .Field("Items", &SurpriseLook::Items)
        .State("locked",
               [](const SurpriseLook& s) {
                   json list = json::array();
                   for (int c = 1; c <= 11; ++c) list.push_back(s.IsLocked(c));
                   return list;
               })
        .Op("Surprise", &SurpriseLook::Surprise)
        .Op("ToggleLock", &SurpriseLook::ToggleLock);
}

}  // namespace zel::game
