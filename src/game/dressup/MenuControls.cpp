/*
 * Pages a strip of content by moving Rect one step per press of NextBut or PrevBut, and counts
 * pages from 1 in CurrentPozition. Start hooks up the buttons and notes the strip's starting
 * place, which ResetPosition returns to. The position, the page count and the two interactable
 * flags describe one state between them, so each method that pages, resets or restores updates
 * them together.
 */
#include "game/dressup/MenuControls.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "game/history/UndoState.h"
#include "game/shell/SoundManager.h"

namespace zel::game {

void MenuControls::Awake() { SoundManager::PlayNormalSong(); }

void MenuControls::Start() {
    // Missing references are only logged; each later use checks its own pointer, so the parts that
    // are set still work.
    if (!NextBut || !PrevBut || !Rect) Log::Error("MenuControls on '" + Name() + "' needs NextBut, PrevBut and Rect");
    if (NextBut) NextBut->AddListener([this] { NextMenu(); });
    if (PrevBut) {
        PrevBut->AddListener([this] { PrevMenu(); });
        PrevBut->interactable = false;
    }
    if (Rect) {
        // Must be read before any paging, since ResetPosition takes this as page 1.
        Vec3 w = Rect->WorldPosition();
        InitialPozitionX = w.x;
        InitialPozitionY = w.y;
    }
}

float MenuControls::PageStep() const {
    const float H = static_cast<float>(Screen::height());
    // Vertical pages step by procRect x H / 1000 both ways: a different figure backwards would leave the
    // strip short of its start after paging back, while the page counter says page 1.
    if (Vertical) return procRect * H / 1000.0f;
    // Sideways the step is in ten-thousandths of a width taken as 18/37 of the screen height: at H
    // = 1850 that width is 900, so procRect 5000 moves 450.
    return procRect * (H * 18.0f / 37.0f) / 10000.0f;
}

void MenuControls::MoveBy(float pages) {
    if (!Rect) return;
    Vec3 w = Rect->WorldPosition();
    const float d = pages * PageStep();
    // Going forward raises a vertical strip and shifts a horizontal one left; a negative page
    // count reverses both.
    if (Vertical) w.y += d;
    else
        w.x -= d;
    Rect->SetWorldPosition({w.x, w.y, 0.0f});
}

void MenuControls::NextMenu() {
    MoveBy(1.0f);
    if (PrevBut) PrevBut->interactable = true;
    ++CurrentPozition;
    // The count is not clamped, so the disabled button is what stops the paging: with MaxPosition
    // 3, the second press reaches 3 and switches NextBut off.
    if (CurrentPozition == MaxPosition && NextBut) NextBut->interactable = false;
}

void MenuControls::PrevMenu() {
    MoveBy(-1.0f);
    if (NextBut) NextBut->interactable = true;
    --CurrentPozition;
    if (CurrentPozition == 1 && PrevBut) PrevBut->interactable = false;
}

void MenuControls::ResetPosition() {
    CurrentPozition = 1;
    if (Rect) {
        Vec3 w = Rect->WorldPosition();
        // Only the paging axis goes back to its start; the other keeps its present value.
        if (Vertical) Rect->SetWorldPosition({w.x, InitialPozitionY, 0.0f});
        else
            Rect->SetWorldPosition({InitialPozitionX, w.y, 0.0f});
    }
    if (PrevBut) PrevBut->interactable = false;
    if (NextBut) NextBut->interactable = true;
}

UndoState MenuControls::SaveUndoState() const {
    // Keys are written only for the references that are set, and the place is stored in world
    // coordinates instead of being worked out from the page.
    nlohmann::json s = {{"page", CurrentPozition}};
    if (Rect) {
        Vec3 w = Rect->WorldPosition();
        s["x"] = w.x;
        s["y"] = w.y;
    }
    if (NextBut) s["next"] = NextBut->interactable.get();
    if (PrevBut) s["prev"] = PrevBut->interactable.get();
    return {std::move(s)};
}

void MenuControls::RestoreUndoState(const UndoState& saved) {
    const nlohmann::json& s = saved.data;
    // Data that is not an object changes nothing. Below, a missing page or button key keeps the
    // present value, and the strip moves only when both x and y were saved.
    if (!s.is_object()) return;
    CurrentPozition = s.value("page", CurrentPozition);
    if (Rect && s.contains("x") && s.contains("y"))
        Rect->SetWorldPosition({s["x"].get<float>(), s["y"].get<float>(), 0.0f});
    if (NextBut) NextBut->interactable = s.value("next", NextBut->interactable.get());
    if (PrevBut) PrevBut->interactable = s.value("prev", PrevBut->interactable.get());
}

// Paging itself has no op here; it is reached through the button listeners added in Start.
void MenuControls::Describe(TypeBuilder<MenuControls>& t) {
    t.Field("MaxPosition", &MenuControls::MaxPosition)
        .Field("NextBut", &MenuControls::NextBut)
        .Field("PrevBut", &MenuControls::PrevBut)
        .Field("Rect", &MenuControls::Rect)
        .Field("procRect", &MenuControls::procRect)
        .Field("Vertical", &MenuControls::Vertical)
        .State("CurrentPozition", [](const MenuControls& m) { return json(m.CurrentPozition); })
        .State("InitialPozitionX", [](const MenuControls& m) { return json(m.InitialPozitionX); })
        .State("InitialPozitionY", [](const MenuControls& m) { return json(m.InitialPozitionY); })
        .Op("ResetPosition", &MenuControls::ResetPosition);
}

}  // namespace zel::game
