#include "game/magazine/CoverWords.h"

#include <cstdlib>

#include "engine/scene/Node.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zel::game {

namespace {
const std::string kSubtitleStem = "Sprites/revista/subtitlu/subtitlu";
const std::string kTitleStem = "Sprites/revista/titluri/titlu";

constexpr Color Hex(unsigned v) {
    return {float((v >> 16) & 255u) / 255.0f, float((v >> 8) & 255u) / 255.0f, float(v & 255u) / 255.0f, 1.0f};
}

// Subtitles 1-8: the headline and the small line, in the badge's colour (tools/artgen scenery.cpp).
struct SubtitleWords {
    const char* headline;
    const char* line;
    unsigned colour;
};
const SubtitleWords kSubtitles[8] = {
    {"10 looks for sunny days", "Try them all!", 0xFF5FA2}, {"Sparkle all day long", "Glitter tips inside", 0x8E5BD8},
    {"Star of the runway", "Meet our model!", 0xE53970},    {"Best dressed of the year", "Who wins?", 0x4A7FD0},
    {"Pastel party looks", "Sweet & simple", 0xFF8A80},     {"Flower power", "Bloom in style", 0x3FAE8A},
    {"Shoes, bags & crowns", "Our top picks", 0xF7A928},    {"Your style, your rules", "Be you!", 0xC2185B},
};

// Titles 1-8: the issue line, in the darker of the title's two colours so that it reads on any backdrop,
// rimmed in the lighter one as the painted line was.
struct TitleWords {
    const char* issue;
    unsigned colour;
    unsigned rim;
};
const TitleWords kTitles[8] = {
    {"SPRING ISSUE", 0xFF5FA2, 0xFFFFFF},   {"SPECIAL EDITION", 0x5A3A6E, 0xFFFFFF},
    {"STYLE & SMILES", 0x8E5BD8, 0xFFFFFF}, {"THE RUNWAY ISSUE", 0x5A3A6E, 0xF7C948},
    {"FASHION FUN", 0xE53970, 0xFFFFFF},    {"BLOOM ISSUE", 0x3FAE8A, 0xFFFFFF},
    {"PARTY EDITION", 0x4A7FD0, 0xFFFFFF},  {"THE STAR ISSUE", 0xFF8A80, 0xFFFFFF},
};

// The picture's number after its stem ("...subtitlu7" is 7), 0 for another picture.
int NumberOf(const std::string& sprite, const std::string& stem) {
    if (sprite.size() <= stem.size() || sprite.compare(0, stem.size(), stem) != 0) return 0;
    const int n = std::atoi(sprite.c_str() + stem.size());
    return n >= 1 && n <= 8 ? n : 0;
}

Text* TextOf(Node* node, const char* name) {
    Node* child = node->ChildByName(name);
    return child ? child->GetComponent<Text>() : nullptr;
}

// Moves a child to (x, y) in a 700 x 910 cover's units, scaled to the cover's own size.
void Place(Node* cover, Text* t, float x, float y) {
    const Vec2 size = cover->Size();
    const float kx = size.x > 0 ? size.x / 700.0f : 1.0f, ky = size.y > 0 ? size.y / 910.0f : 1.0f;
    Node* n = t->GetNode();
    n->SetLocalPosition({x * kx, y * ky, n->LocalPosition().z});
}
}  // namespace

void CoverWords::Follow() {
    Node* node = GetNode();
    auto* img = node->GetComponent<Image>();
    const std::string sprite = img ? img->Sprite() : std::string();
    const bool shown = img && img->IsEnabled() && !sprite.empty();
    if (sprite == followed_ && shown == followedShown_) return;
    followed_ = sprite;
    followedShown_ = shown;

    if (const int n = NumberOf(sprite, kSubtitleStem)) {
        const SubtitleWords& w = kSubtitles[n - 1];
        // The badge sits left on odd subtitles, right on even ones, higher on the first four.
        const float x = n % 2 == 1 ? -189.0f : 189.0f, y = n <= 4 ? 0.0f : -77.0f;
        if (Text* t = TextOf(node, "Headline")) {
            t->SetText(w.headline);
            t->color = Hex(w.colour);
            Place(node, t, x, y - 175.0f);
            t->GetNode()->SetActive(shown);
        }
        if (Text* t = TextOf(node, "Line")) {
            t->SetText(w.line);
            t->color = Hex(w.colour);
            Place(node, t, x, y - 245.0f);
            t->GetNode()->SetActive(shown);
        }
        return;
    }
    if (const int n = NumberOf(sprite, kTitleStem)) {
        if (Text* t = TextOf(node, "Issue")) {
            t->SetText(kTitles[n - 1].issue);
            t->color = Hex(kTitles[n - 1].colour);
            t->outline = Hex(kTitles[n - 1].rim);
            t->GetNode()->SetActive(shown);
        }
        return;
    }
    // No subtitle or title (none chosen), or another picture (the empty cover's own): the texts are shown
    // while the picture is, as the scene wrote them.
    for (const char* name : {"Headline", "Line", "Issue", "Empty", "EmptyNote"})
        if (Text* t = TextOf(node, name)) t->GetNode()->SetActive(shown);
}

void CoverWords::Describe(TypeBuilder<CoverWords>&) {}

}  // namespace zel::game
