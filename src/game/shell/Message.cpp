#include "game/shell/Message.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/history/UndoState.h"
#include "game/wardrobe/CharacterInit.h"

namespace zel::game {

namespace {
void PlayState(Node* n, const std::string& state) {
    if (auto* a = n ? n->GetComponent<Animator>() : nullptr) a->Play(state);
}

const char* kBubbles[5] = {"Sprites/butoane&co/norisorRazaro", "Sprites/butoane&co/norisorVuze",
                           "Sprites/butoane&co/norisorRuraz", "Sprites/butoane&co/norisorZod",
                           "Sprites/butoane&co/norisorRuroza"};
}  // namespace

void Message::Start() { ShowMessage(); }

void Message::ShowMessage() {
    CheckReset();
    PlayState(GetNode(), "Text");
    int cc = CharacterInit::CC;
    if (cc < 0 || cc > 4) return;
    if (auto* img = GetComponent<Image>()) img->SetSprite(kBubbles[cc]);
}

void Message::RestoreUndoState(const UndoState&) {
    const int cc = CharacterInit::CC;
    auto* img = GetComponent<Image>();
    if (img && cc >= 0 && cc <= 4 && img->Sprite() != kBubbles[cc]) ShowMessage();
    else
        CheckReset();
}

Node* Message::ResetButton() const {
    if (buttonReset.empty()) return nullptr;
    Node* n = World::Current()->FindAny(buttonReset);
    if (!n) Log::Warn("speech bubble '" + Name() + "': no reset button at '" + buttonReset + "'");
    return n;
}

void Message::CheckReset() {
    Node* button = ResetButton();
    if (!button) return;
    button->SetActive(true);
    int cc = CharacterInit::CC;
    // Before the wardrobe is filled (a screen started on its own) there is no look to reset.
    const TCharacter* ch =
        cc >= 0 && cc <= 4 ? CharacterInit::Personaje->Caracter[static_cast<size_t>(cc)].get() : nullptr;
    if (ch)
        for (int col = 0; col < 12; ++col)
            if (ch->IDP[0][col] != 0) return;
    button->SetActive(false);
}

void Message::Describe(TypeBuilder<Message>& t) {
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

void TextBoxes::Start() { StartCoroutine(RunText()); }

Task TextBoxes::RunText() {
    co_await WaitForSeconds{Timer};
    PlayState(Text1, "TextClose");
    co_await WaitForSeconds{0.8};
    if (Text1) Text1->SetActive(false);
    if (Text2) Text2->SetActive(true);
    co_await WaitForSeconds{Timer};
    PlayState(Text2, "TextClose");
    co_await WaitForSeconds{0.8};
    if (Text2) Text2->SetActive(false);
    if (Text3) Text3->SetActive(true);
    co_await WaitForSeconds{Timer};
}

void TextBoxes::Describe(TypeBuilder<TextBoxes>& t) {
    t.Field("Text1", &TextBoxes::Text1)
        .Field("Text2", &TextBoxes::Text2)
        .Field("Text3", &TextBoxes::Text3)
        .Field("Timer", &TextBoxes::Timer);
}

}  // namespace zel::game
