#pragma once
// Play without a pointer: a focus ring over the button or slider that keys and the game pad act on.
// Tab / Shift+Tab walk the controls that a finger could press now in reading order (rows top to bottom,
// left to right); the arrows move to the nearest control that way; Enter or Space presses; Left/Right move
// a focused slider. Controls under an open dialog's veil, hidden, switched off or not interactable are never
// focused. After a screen change the focus starts on the first control; an opened dialog puts it on its
// default control (a button marked `focusDefault`, the safe answer) or its first. The ring stays where the
// player is: a pressed control that is switched off for a moment (a press cooldown) keeps it; one that goes
// away hands it to its nearest neighbour, never to a control marked `leavesScreen` while another is
// there; a closed dialog gives it back to the control that opened it (by key or pointer). While a
// platform layer covers the game (a full-screen advert) the keys reach only its close button. A pointer
// hides the ring; a key shows it again (that first key only shows it). Back is a key too: it shows the
// ring, so the dialog it opens takes the next Enter.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"

namespace zel {

class Gui;
class Node;
class Resources;
class World;

class Focus : public PressObserver {
public:
    Focus();
    ~Focus() override;
    Focus(const Focus&) = delete;
    Focus& operator=(const Focus&) = delete;
    // Every press, by key or pointer: the control that opens a dialog gets the ring back when it closes.
    void BeforePress(Button& pressed) override;
    void AfterPress(Button&) override {}

    // A navigation or press key; Back is not handled here.
    void HandleKey(Input::Key key, World& world, Resources& res);
    void PointerUsed() { visible_ = false; }
    // The Back key: the keyboard is in use, so the ring shows (on the dialog Back opens, Enter presses).
    void BackUsed() { visible_ = true; }
    // Once a frame, before drawing: keeps the focus on a control that can be pressed now.
    void Update(World& world, Resources& res);
    // The ring, drawn over everything (the advert's close button included).
    void OnGui(Gui& gui) const;

    bool Visible() const { return visible_; }
    // The focused control (compare only: it may be gone by the next frame), null when none or on an advert.
    const Node* Current() const { return onLayer_ ? nullptr : node_; }
    // What the dump shows: the focused control's path, "@ads/close" on an advert, or "" when the ring is hidden.
    std::string Describe() const;
    // The area the ring covers on the canvas (empty when hidden): a renderer that redraws only damaged
    // rectangles redraws this one, and the last one, when the ring moves or goes.
    IRect RingRect() const;

    // The controls that keys reach now, in reading order; `keep` (a control only switched off for a moment)
    // joins them in its place.
    static std::vector<Node*> Candidates(World& world, Resources& res, Node* keep = nullptr);

    static constexpr int kRingGap = 6, kRingWidth = 14;

private:
    // Whether a finger at the centre of `n` would press its button or slider now; `r` its canvas rectangle.
    static bool Pressable(World& world, Resources& res, Node* n, IRect& r);
    // Why a live control that keys cannot reach now is not among the candidates.
    enum class Lost { Busy, Covered, Gone };
    static Lost Classify(World& world, Resources& res, Node* n);
    // A control still in the scene, shown or not: found again by its path (a destroyed one is never touched).
    static Node* Live(World& world, Node* n, const std::string& path);
    bool Validate(World& world, Resources& res, std::vector<Node*>& list);
    Node* node_ = nullptr;    // checked against the live candidates before each use
    Node* opener_ = nullptr;  // the control a dialog covers, given the focus back when it closes
    std::string openerPath_;
    Node* pressed_ = nullptr;  // the control pressed last, by key or pointer
    std::string pressedPath_;
    int64_t sceneSerial_ = -1;
    bool visible_ = false;
    bool onLayer_ = false;
    IRect rect_{};
    std::string path_;  // the focused control's path, taken while it was known to be live
};

}  // namespace zel
