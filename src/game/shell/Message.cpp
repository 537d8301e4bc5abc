/*
 * Drives the girl's speech bubble and the sequence of dress-up hints. Message picks the bubble's
 * picture, line and ink by CharacterInit::CC, and shows or hides the reset button by scanning that
 * girl's edited look. TextBoxes steps through its three boxes in a coroutine; button presses reach
 * it through AfterPress, which sets did1_ and did2_ for the coroutine to read on its next pass.
 */
#include "game/shell/Message.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/history/UndoState.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

namespace {
// Accepts a null node or one without an Animator, so callers can pass a box that was never set.
void PlayState(Node* n, const std::string& state) {
    if (auto* a = n ? n->GetComponent<Animator>() : nullptr) a->Play(state);
}

// kBubbles, kLines and kInks are parallel tables indexed by CC. Another girl needs an entry in
// each, and the 0 to 4 range checks below must grow with them.
const char* kBubbles[5] = {"Sprites/butoane&co/norisorRazaro", "Sprites/butoane&co/norisorVuze",
                           "Sprites/butoane&co/norisorRuraz", "Sprites/butoane&co/norisorZod",
                           "Sprites/butoane&co/norisorRuroza"};
// What each girl says in her bubble (its Line child), in the dark ink of her shirt's colour.
const char* kLines[5] = {"Hi! Let's find a dazzling look!", "Ready to shine on the runway?",
                         "Pick my outfit, I love surprises!", "Let's make today a fashion party!",
                         "Dress me up, I'm ready to pose!"};
// Each channel is a byte scaled to 0..1: 0x4C is 76, and 76 / 255 gives about 0.30.
constexpr Color kInks[5] = {{0x4C / 255.0f, 0x5C / 255.0f, 0x79 / 255.0f, 1},
                            {0x62 / 255.0f, 0x4B / 255.0f, 0x79 / 255.0f, 1},
                            {0x50 / 255.0f, 0x62 / 255.0f, 0x63 / 255.0f, 1},
                            {0x78 / 255.0f, 0x5E / 255.0f, 0x48 / 255.0f, 1},
                            {0x78 / 255.0f, 0x47 / 255.0f, 0x65 / 255.0f, 1}};
}  // namespace

void Message::Start() { ShowMessage(); }

void Message::ShowMessage() {
    // Comes before the range check, so the reset button is brought up to date even when CC names
    // no girl and the bubble is left as it was.
    CheckReset();
    PlayState(GetNode(), "Text");
    int cc = CharacterInit::CC;
    if (cc < 0 || cc > 4) return;
    if (auto* img = GetComponent<Image>()) img->SetSprite(kBubbles[cc]);
    if (Node* line = GetNode()->ChildByName("Line"))
        if (auto* text = line->GetComponent<Text>()) {
            text->SetText(kLines[cc]);
            text->color = kInks[cc];
        }
}

void Message::RestoreUndoState(const UndoState&) {
    const int cc = CharacterInit::CC;
    auto* img = GetComponent<Image>();
    // The sprite on the bubble serves as the record of which girl it last showed. ShowMessage runs
    // CheckReset itself, so the button is updated once on either branch.
    if (img && cc >= 0 && cc <= 4 && img->Sprite() != kBubbles[cc]) ShowMessage();
    else
        CheckReset();
}

Node* Message::ResetButton() const {
    // An empty path means the bubble has no reset button, which is not worth a warning; a path
    // that finds nothing is logged.
    if (buttonReset.empty()) return nullptr;
    Node* n = World::Current()->FindAny(buttonReset);
    if (!n) Log::Warn("speech bubble '" + Name() + "': no reset button at '" + buttonReset + "'");
    return n;
}

void Message::CheckReset() {
    Node* button = ResetButton();
    if (!button) return;
    // Shown first so that each early return below leaves it visible. Only a look that passes both
    // scans, or no look at all, reaches the line that hides it.
    button->SetActive(true);
    int cc = CharacterInit::CC;
    // Before the wardrobe is filled (a screen started on its own) there is no look to reset.
    const TCharacter* ch =
        cc >= 0 && cc <= 4 ? CharacterInit::Personaje->Caracter[static_cast<size_t>(cc)].get() : nullptr;
    // Anything worn, a pose, or a colour chosen (a reset gives the first colourways back) keeps it shown.
    if (ch) {
        // One non-zero entry settles it. With every id 0 but one colour way at 2, this loop finds
        // nothing and the next one keeps the button.
        for (int col = look::kPose; col < kFirstCategory + kCategoryCount; ++col)
            if (ch->IDP[look::kEdited][col] != 0) return;
        for (int way : ch->COL[look::kEdited])
            if (way != 0) return;
    }
    button->SetActive(false);
}

void Message::Describe(TypeBuilder<Message>& t) {
    // The state looks the button up itself instead of calling ResetButton, so reading it logs no
    // warning; it is null when there is no button.
    t.Field("timer", &Message::timer)
        .Field("buttonReset", &Message::buttonReset)
        .State("resetShown",
               [](const Message& m) {
                   Node* n = m.buttonReset.empty() ? nullptr : World::Current()->FindAny(m.buttonReset);
                   return n ? json(n->ActiveSelf()) : json(nullptr);
               })
        .Op("ShowMessage", &Message::ShowMessage)
        .Op("CheckReset", &Message::CheckReset);
}

void TextBoxes::Start() {
    advance1_ = Advance1.empty() ? nullptr : World::Current()->FindAny(Advance1);
    advance2_ = Advance2.empty() ? nullptr : World::Current()->FindAny(Advance2);
    Button::AddPressObserver(this);
    observing_ = true;
    StartCoroutine(RunText());
}

void TextBoxes::StopObserving() {
    // The flag lets the end of the hints, OnDestroy and the destructor each call this in turn,
    // while the observer is removed once.
    if (observing_) Button::RemovePressObserver(this);
    observing_ = false;
}

void TextBoxes::OnDestroy() { StopObserving(); }

TextBoxes::~TextBoxes() { StopObserving(); }

void TextBoxes::AfterPress(Button& pressed) {
    Node* n = pressed.GetNode();
    Node* parent = n ? n->Parent() : nullptr;
    if (!parent) return;
    // What the hints ask for: a category tab (a child of Advance1), then an item (a child of Advance2).
    if (parent == advance1_) did1_ = true;
    // An item counts only after a category tab: one pressed earlier is ignored and has to be
    // pressed again. The parent is not null here, so an Advance path that found no node matches
    // nothing.
    if (parent == advance2_ && did1_) did2_ = true;
}

Task TextBoxes::RunText() {
    shown_ = 1;
    co_await NextFrame{};
    // Already dressed: she knows the way; only the last hint (which points to Next) is of use.
    Node* skip = SkipWhenShown.empty() ? nullptr : World::Current()->FindAny(SkipWhenShown);
    if (skip && skip->ActiveSelf()) {
        if (Text1) Text1->SetActive(false);
        if (Text3) Text3->SetActive(true);
        shown_ = 3;
        StopObserving();
        co_return;
    }
    float shownFor = 0;
    // Both conditions must hold before the box closes. With Timer at 3, a tab pressed after 1
    // second closes it at about 3 seconds, and one pressed after 5 closes it on the next pass.
    while (!did1_ || shownFor < Timer) {
        shownFor += Time::deltaTime;
        // Nothing to do until the player's tap, then until the hint has been up long enough.
        co_await NextFrame{did1_ ? double(Timer - shownFor) : Time::kStill};
    }
    PlayState(Text1, "TextClose");
    // The closing animation plays on the box itself, so the box stays active for this long;
    // switching it off at once would cut the animation short.
    co_await WaitForSeconds{0.8};
    if (Text1) Text1->SetActive(false);
    if (Text2) Text2->SetActive(true);
    shown_ = 2;
    // The second box gets its own full Timer. did2_ is not cleared, so an item pressed after the
    // tab while the first box was still up already counts.
    shownFor = 0;
    while (!did2_ || shownFor < Timer) {
        shownFor += Time::deltaTime;
        co_await NextFrame{did2_ ? double(Timer - shownFor) : Time::kStill};
    }
    PlayState(Text2, "TextClose");
    co_await WaitForSeconds{0.8};
    if (Text2) Text2->SetActive(false);
    if (Text3) Text3->SetActive(true);
    shown_ = 3;
    StopObserving();
}

void TextBoxes::Describe(TypeBuilder<TextBoxes>& t) {
    t.Field("Text1", &TextBoxes::Text1)
        .Field("Text2", &TextBoxes::Text2)
        .Field("Text3", &TextBoxes::Text3)
        .Field("Timer", &TextBoxes::Timer)
        .Field("Advance1", &TextBoxes::Advance1)
        .Field("Advance2", &TextBoxes::Advance2)
        .Field("SkipWhenShown", &TextBoxes::SkipWhenShown)
        .State("shown", [](const TextBoxes& b) { return json(b.shown_); });
}

}  // namespace zel::game
