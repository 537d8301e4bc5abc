#include "game/magazine/LoadReviste.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Services.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "game/figure/Figure.h"
#include "game/history/UndoState.h"
#include "game/magazine/CoverRecipe.h"
#include "game/magazine/GalleryImport.h"
#include "game/magazine/GalleryTitle.h"
#include "game/wardrobe/SerilizeElements.h"
#include "game/wardrobe/SerilizerJson.h"

namespace zel::game {

namespace {

const std::string kDressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";

// A layer with a value shows the stem's design of that number; without one it is switched off and keeps
// its picture.
void Layer(Image* img, int value, const std::string& stem) {
    if (!img) return;
    if (value != 0) {
        img->SetEnabled(true);
        img->SetSprite(stem + std::to_string(value));
    } else {
        img->SetEnabled(false);
    }
}

// Moves the screen-content node holding `n` to the end of the content, just before the transition overlay
// (and the dialogs after it), so the open shelf draws over everything else the screen shows and takes
// its taps. The other nodes keep their order.
void BringContentToFront(Node* n) {
    for (; n && n->Parent(); n = n->Parent()) {
        Node* parent = n->Parent();
        Node* overlay = parent->ChildByName("Transition");
        if (!overlay) continue;
        const int at = overlay->IndexInParent();
        if (n->IndexInParent() >= at - 1) return;
        auto moved = parent->DetachChild(n);
        std::vector<std::unique_ptr<Node>> after;
        while (parent->ChildCount() > at - 1) after.push_back(parent->DetachChild(parent->Child(at - 1)));
        parent->AddChild(std::move(moved));
        for (auto& a : after) parent->AddChild(std::move(a));
        return;
    }
}

}  // namespace

int LoadReviste::DrawnValue(const Serilizer2& record, int index) {
    if (index < 0 || static_cast<size_t>(index) >= record.Vec.size()) return 0;
    int v = record.Vec[static_cast<size_t>(index)];
    return v < 0 || static_cast<size_t>(index) >= kRecipeValues || v > kRecipeMax[static_cast<size_t>(index)] ? 0 : v;
}

void LoadReviste::Awake() {
    // What killed writes left in the data folder goes when the menu opens, not only in the cover editor.
    SerilizeElements::TidyTemporaries();
    S = SerilizeElements::LoadData();
    if (auto* open = GetComponent<Button>()) open->interactable = S.has_value();
    if (Next) Next->AddListener([this] { NextItem(); });
    if (Prev) Prev->AddListener([this] { PrevItem(); });
    if (Delete) Delete->AddListener([this] { DeleteCharacter(); });
}

Node* LoadReviste::Panel() const {
    Node* n = Personaj;
    for (int i = 0; i < 3 && n; ++i) n = n->Parent();
    return n;
}

void LoadReviste::ShowPanel() {
    // Without a cover there is nothing to open (an archive with an empty list included); the tap is
    // answered all the same, so the player knows where her covers will go.
    if (Count() == 0) {
        if (auto* g = GetServices().gallery) g->ShowToast(Tr(kEmptyShelfText), GalleryHelper::ToastLength::Short);
        return;
    }
    if (Node* p = Panel()) BringContentToFront(p);
    SetPanelShown(true);
}

void LoadReviste::HidePanel() { SetPanelShown(false); }

void LoadReviste::SetPanelShown(bool shown) {
    // The veil goes with the panel: it dims the menu behind it and takes the taps that miss the panel.
    if (Dim) Dim->SetActive(shown);
    if (Node* p = Panel()) p->SetActive(shown);
}

std::string LoadReviste::GalleryImportText(int added, int already, int unreadable) {
    // Each part a whole sentence with its count, so each language finds its own plural forms.
    auto count = [](int n, const char* one, const char* many) {
        return Format(TrN(one, many, n), {{"count", std::to_string(n)}});
    };
    std::string text;
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ". ") + part; };
    if (added > 0) add(count(added, "{count} cover is back on your shelf", "{count} covers are back on your shelf"));
    if (already > 0)
        add(added > 0 ? count(already, "{count} picture shows a cover already on it",
                              "{count} pictures show a cover already on it")
                      : count(already, "{count} picture shows a cover already on your shelf",
                              "{count} pictures show a cover already on your shelf"));
    if (unreadable > 0)
        add(count(unreadable, "{count} picture could not be read", "{count} pictures could not be read"));
    return text.empty() ? Tr("No covers found in the gallery") : text;
}

std::string LoadReviste::NoRoomText(int noRoom) {
    if (noRoom <= 0) return "";
    return Format(TrN("{count} cover did not fit: delete some to make room",
                      "{count} covers did not fit: delete some to make room", noRoom),
                  {{"count", std::to_string(noRoom)}});
}

void LoadReviste::AddFromGallery() {
    auto* gallery = GetServices().gallery;
    if (!gallery) {
        ImportFrom(storage::Join(storage::PicturesDir(), kGalleryAlbum), this);
        return;
    }
    World* world = GetNode() ? GetNode()->GetWorld() : nullptr;
    const int64_t scene = world ? world->SceneSerial() : -1;
    const LoadReviste* self = this;
    gallery->PickPicturesToImport(kGalleryAlbum, [self, scene](const std::string& folder) {
        // The answer may come frames later: this shelf is used only if it is still on the screen.
        LoadReviste* shelf = nullptr;
        World* w = World::Current();
        if (w && w->SceneSerial() == scene)
            w->ForEachNode([&](Node* n) {
                if (auto* c = n->GetComponent<LoadReviste>(); c == self) shelf = c;
            });
        ImportFrom(folder, shelf);
    });
}

void LoadReviste::ImportFrom(const std::string& folder, LoadReviste* shelf) {
    const AlbumScan scan = ScanAlbum(folder);
    std::vector<Serilizer2> covers;
    covers.reserve(scan.recipes.size());
    for (size_t i = 0; i < scan.recipes.size(); ++i) {
        const CoverRecipe& r = scan.recipes[i];
        Serilizer2 cover{std::vector<int>(r.begin(), r.end())};
        if (i < scan.colours.size()) cover.SetColours(scan.colours[i].data(), scan.colours[i].size());
        covers.push_back(std::move(cover));
    }
    auto* gallery = GetServices().gallery;
    // Only into free room: the covers on the shelf are the player's, an import never pushes one out.
    const auto result = SerilizeElements::AddCovers(covers);
    if (!result) {
        if (gallery) gallery->ShowToast(Tr(kGalleryImportFailedText), GalleryHelper::ToastLength::Short);
        return;
    }
    const auto [added, noRoom, already] = *result;
    S = SerilizeElements::LoadData();
    if (shelf) {
        if (auto* open = shelf->GetComponent<Button>()) open->interactable = S.has_value();
        // An open shelf shows the newest cover, as when it is opened.
        if (Node* p = shelf->Panel(); p && p->ActiveSelf() && added > 0) shelf->Initialize();
    }
    std::string text = GalleryImportText(added, already, scan.skipped);
    if (const std::string more = NoRoomText(noRoom); !more.empty())
        text = added + already + scan.skipped == 0 ? more : text + ". " + more;
    if (gallery) gallery->ShowToast(text, GalleryHelper::ToastLength::Long);
}

void LoadReviste::SetNavigationShown(bool shown) {
    if (Prev) Prev->GetNode()->SetActive(shown);
    if (Next) Next->GetNode()->SetActive(shown);
}

void LoadReviste::Initialize() {
    const int n = Count();
    // No archive, or one without covers: nothing to show, NrCurent kept.
    if (n == 0) return;
    NrCurent = n - 1;
    ShowRevista(S->Poze[static_cast<size_t>(n - 1)]);
    SetNavigationShown(n != 1);
}

void LoadReviste::NextItem() {
    const int n = Count();
    if (n == 0) return;
    NrCurent = (NrCurent < 0 || NrCurent >= n - 1) ? 0 : NrCurent + 1;
    ShowRevista(S->Poze[static_cast<size_t>(NrCurent)]);
}

void LoadReviste::PrevItem() {
    const int n = Count();
    if (n == 0) return;
    NrCurent = (NrCurent <= 0 || NrCurent > n - 1) ? n - 1 : NrCurent - 1;
    ShowRevista(S->Poze[static_cast<size_t>(NrCurent)]);
}

void LoadReviste::DeleteCharacter() {
    const int n = Count();
    if (n == 0 || NrCurent < 0 || NrCurent >= n) return;
    auto* gallery = GetServices().gallery;
    auto tell = [gallery](const char* text) {
        if (gallery) gallery->ShowToast(Tr(text), GalleryHelper::ToastLength::Short);
    };
    // The cover shown, by its record: another copy of the game may have moved or removed it since.
    const auto deleted =
        SerilizeElements::DeleteCover(static_cast<size_t>(NrCurent), S->Poze[static_cast<size_t>(NrCurent)]);
    if (!deleted) {
        tell(kDeleteFailedText);
        return;
    }
    if (!*deleted) tell(kAlreadyGoneText);
    ShowArchive(0);
}

void LoadReviste::ShowArchive(int index) {
    S = SerilizeElements::LoadData();
    const int n = Count();
    if (n == 0) {
        // The last cover went with the file: the shelf closes and has nothing to open.
        if (auto* open = GetComponent<Button>()) open->interactable = S.has_value();
        SetPanelShown(false);
        return;
    }
    NrCurent = std::clamp(index, 0, n - 1);
    ShowRevista(S->Poze[static_cast<size_t>(NrCurent)]);
    SetNavigationShown(n != 1);
}

UndoState LoadReviste::SaveUndoState() const {
    Node* p = Panel();
    nlohmann::json state{{"shown", NrCurent}, {"open", p && p->ActiveSelf()}};
    // The cover itself too: another copy of the game may have moved it by the time the step comes back.
    if (NrCurent >= 0 && NrCurent < Count()) {
        state["cover"] = S->Poze[static_cast<size_t>(NrCurent)].Vec;
        state["coverColours"] = S->Poze[static_cast<size_t>(NrCurent)].Colours();
    }
    return {std::move(state)};
}

void LoadReviste::RestoreUndoState(const UndoState& saved) {
    const nlohmann::json& state = saved.data;
    S = SerilizeElements::LoadData();
    if (auto* open = GetComponent<Button>()) open->interactable = S.has_value();
    if (!state.is_object()) return;
    const int n = Count();
    const bool shown = state.value("open", false) && n > 0;
    if (Node* p = Panel()) p->SetActive(shown);
    if (n == 0) return;
    NrCurent = std::clamp(state.value("shown", NrCurent), 0, n - 1);
    if (auto cover = state.find("cover"); cover != state.end() && cover->is_array()) {
        // The same cover where it is now: the nearest to its old place when there are copies of it.
        int best = -1;
        Serilizer2 wanted(cover->get<std::vector<int>>());
        if (auto col = state.find("coverColours"); col != state.end() && col->is_array())
            wanted.SetColours(col->get<std::vector<int>>());
        for (int i = 0; i < n; ++i) {
            if (!S->Poze[static_cast<size_t>(i)].SameCover(wanted)) continue;
            if (best < 0 || std::abs(i - NrCurent) < std::abs(best - NrCurent)) best = i;
        }
        if (best >= 0) NrCurent = best;
    }
    ShowRevista(S->Poze[static_cast<size_t>(NrCurent)]);
    SetNavigationShown(n != 1);
}

void LoadReviste::ShowRevista(const Serilizer2& Nre) {
    auto v = [&Nre](int i) { return DrawnValue(Nre, i); };
    auto layer = [this](size_t i) { return i < Imagini.size() ? Imagini[i] : nullptr; };
    const std::string girl = std::to_string(v(cover::kGirl) + 1);
    // Identical covers are told apart by their place on the shelf.
    if (Counter) Counter->SetText(std::to_string(NrCurent + 1) + " / " + std::to_string(Count()));

    if (Personaj) {
        Vec3 s = Personaj->LocalScale();
        Personaj->SetLocalScale({v(0) == 2 ? -1.0f : 1.0f, s.y, 0.0f});
        if (Node* body = Personaj->Child(0))
            if (auto* img = body->GetComponent<Image>()) img->SetSprite(kDressup + "pers" + girl);
    }
    // Each garment in the cover's colourway (an older cover has none: own colours).
    auto way = [&Nre](int category) {
        const int w = Nre.ColourOf(category);
        return IsColourway(w) ? w : 0;
    };
    auto garment = [&](Image* img, int category) {
        if (!img) return;
        if (v(category) != 0) {
            img->SetEnabled(true);
            img->SetSprite(figure::ItemPath(category, v(category), way(category)));
        } else {
            img->SetEnabled(false);
        }
    };
    // Hair: the girl's own hair when none was chosen; the layer is never switched here.
    const int hair = ColumnOf(Category::Hair);
    if (Image* img = layer(0)) img->SetSprite(figure::HairPath(v(hair), v(cover::kGirl) + 1, way(hair)));
    // One lower garment at most: the dress first, the shorts last.
    if (Image* lower = layer(4)) {
        bool shown = false;
        for (Category c : kLowerGarments) {
            if (v(ColumnOf(c)) == 0) continue;
            garment(lower, ColumnOf(c));
            shown = true;
            break;
        }
        if (!shown) lower->SetEnabled(false);
    }
    garment(layer(5), ColumnOf(Category::Blouse));
    garment(layer(3), ColumnOf(Category::Tights));
    garment(layer(1), ColumnOf(Category::Shoes));
    garment(layer(2), ColumnOf(Category::Bag));
    garment(layer(6), ColumnOf(Category::Necklace));
    garment(layer(7), ColumnOf(Category::Crown));
    // Walls and floor always have a picture, 0 included.
    if (Image* walls = layer(8)) walls->SetSprite("Sprites/decorat/pereti/pereti" + std::to_string(v(look::kWalls)));
    if (Image* floor = layer(9)) floor->SetSprite("Sprites/decorat/podele/podea" + std::to_string(v(look::kFloor)));
    Layer(layer(10), v(look::kLights), "Sprites/decorat/lumini/lumini");
    Layer(layer(11), v(look::kConfetti), "Sprites/decorat/confetti/confetti");
    Layer(layer(12), v(cover::kFrame), "Sprites/revista/rame/ramaRevista");
    Layer(layer(15), v(cover::kTitle), "Sprites/revista/titluri/titlu");
    Layer(layer(14), v(cover::kSubtitle), "Sprites/revista/subtitlu/subtitlu");
    Layer(layer(13), v(cover::kFilter), "Sprites/revista/filtre/filtru");
}

void LoadReviste::Describe(TypeBuilder<LoadReviste>& t) {
    t.Field("Personaj", &LoadReviste::Personaj)
        .Field("Imagini", &LoadReviste::Imagini)
        .Field("Prev", &LoadReviste::Prev)
        .Field("Next", &LoadReviste::Next)
        .Field("Delete", &LoadReviste::Delete)
        .Field("Dim", &LoadReviste::Dim)
        .Field("Counter", &LoadReviste::Counter)
        .Op("Initialize", &LoadReviste::Initialize)
        .Op("NextItem", &LoadReviste::NextItem)
        .Op("PrevItem", &LoadReviste::PrevItem)
        .Op("DeleteCharacter", &LoadReviste::DeleteCharacter)
        .Op("ShowPanel", &LoadReviste::ShowPanel)
        .Op("HidePanel", &LoadReviste::HidePanel)
        .Op("AddFromGallery", &LoadReviste::AddFromGallery)
        .StaticState("S", [] { return S ? json(*S) : json(nullptr); })
        .Static("NrCurent", &LoadReviste::NrCurent)
        .ResetStatics(&LoadReviste::ResetStatics);
}

}  // namespace zel::game
