#include "engine/ui/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Services.h"
#include "engine/render/Gui.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"

namespace zel {

namespace {

bool LayerTarget(IRect& r) {
    for (auto& l : GetServices().layers)
        if (l->KeyTarget(r)) return true;
    return false;
}

struct Placed {
    Node* node;
    IRect r;
    int cx() const { return r.x + r.w / 2; }
    int cy() const { return r.y + r.h / 2; }
};
int Distance2(const IRect& a, const IRect& b) {
    int dx = (a.x + a.w / 2) - (b.x + b.w / 2), dy = (a.y + a.h / 2) - (b.y + b.h / 2);
    return dx * dx + dy * dy;
}

const Button* ButtonOf(const Node* n) { return n ? n->GetComponent<Button>() : nullptr; }
}  // namespace

Focus::Focus() { Button::AddPressObserver(this); }

Focus::~Focus() { Button::RemovePressObserver(this); }

void Focus::BeforePress(Button& pressed) {
    pressed_ = pressed.GetNode();
    pressedPath_ = pressed_ ? pressed_->Path() : "";
}

Node* Focus::Live(World& world, Node* n, const std::string& path) {
    if (!n || path.empty()) return nullptr;
    return world.FindAny(path) == n ? n : nullptr;
}

Focus::Lost Focus::Classify(World& world, Resources& res, Node* n) {
    if (!n->ActiveInHierarchy() || n->PendingDestroyInHierarchy()) return Lost::Gone;
    auto* b = n->GetComponent<Button>();
    auto* s = n->GetComponent<Slider>();
    if (!b && !s) return Lost::Gone;
    IRect r = CanvasRect(n, &res);
    if (r.Empty()) return Lost::Gone;
    int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    if (cx < 0 || cy < 0 || cx >= kCanvasWidth || cy >= kCanvasHeight) return Lost::Gone;
    // Scrolled out of its view: gone from the player's sight.
    for (Node* p = n->Parent(); p; p = p->Parent())
        if (p->GetComponent<RectMask>() && !CanvasRect(p, &res).Contains(cx, cy)) return Lost::Gone;
    Node* hit = HitTest(world, res, cx, cy);
    // Shown and reached by a finger, only switched off or not interactable for a moment.
    if (b ? NearestUp<Button>(hit) == b : NearestUp<Slider>(hit) == s) return Lost::Busy;
    // Its picture hidden: the control is gone; still shown but not reached: something lies over it.
    auto* img = n->GetComponent<Image>();
    if (img && (!img->IsEnabled() || !img->HasSprite())) return Lost::Gone;
    return Lost::Covered;
}

bool Focus::Pressable(World& world, Resources& res, Node* n, IRect& r) {
    if (!n->ActiveInHierarchy() || n->PendingDestroyInHierarchy()) return false;
    auto* b = n->GetComponent<Button>();
    auto* s = n->GetComponent<Slider>();
    bool button = b && b->IsEnabled() && b->interactable;
    bool slider = !button && s && s->IsEnabled();
    if (!button && !slider) return false;
    r = CanvasRect(n, &res);
    if (r.Empty()) return false;
    int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    if (cx < 0 || cy < 0 || cx >= kCanvasWidth || cy >= kCanvasHeight) return false;
    // Only what a finger at its centre would press: not under a dialog's veil, not masked away.
    Node* hit = HitTest(world, res, cx, cy);
    return button ? NearestUp<Button>(hit) == b : NearestUp<Slider>(hit) == s;
}

std::vector<Node*> Focus::Candidates(World& world, Resources& res, Node* keep) {
    std::vector<Placed> found;
    world.ForEachNode([&](Node* n) {
        if (IRect r; Pressable(world, res, n, r)) found.push_back({n, r});
        else if (n == keep)
            found.push_back({n, CanvasRect(n, &res)});
    });
    // Reading order: rows top to bottom (a control whose centre lies within the first of a row's half height
    // joins it), each row left to right.
    std::stable_sort(found.begin(), found.end(), [](const Placed& a, const Placed& b) { return a.cy() < b.cy(); });
    std::vector<Node*> out;
    for (size_t i = 0; i < found.size();) {
        size_t j = i + 1;
        while (j < found.size() && found[j].cy() - found[i].cy() <= found[i].r.h / 2) ++j;
        std::stable_sort(found.begin() + static_cast<long>(i), found.begin() + static_cast<long>(j),
                         [](const Placed& a, const Placed& b) { return a.cx() < b.cx(); });
        for (size_t k = i; k < j; ++k) out.push_back(found[k].node);
        i = j;
    }
    return out;
}

bool Focus::Validate(World& world, Resources& res, std::vector<Node*>& list) {
    IRect layer;
    onLayer_ = LayerTarget(layer);
    if (onLayer_) {
        rect_ = layer;
        return true;
    }
    if (sceneSerial_ != world.SceneSerial()) {
        sceneSerial_ = world.SceneSerial();
        node_ = opener_ = pressed_ = nullptr;
        path_.clear(), openerPath_.clear(), pressedPath_.clear();
    }
    Node* current = Live(world, node_, path_);
    Lost lost = current ? Classify(world, res, current) : Lost::Gone;
    list = Candidates(world, res, lost == Lost::Busy ? current : nullptr);
    auto has = [&](const Node* n) { return n && std::find(list.begin(), list.end(), n) != list.end(); };
    if (!has(current)) {
        // The first default control, else the first one (an opened dialog's safe answer).
        auto fresh = [&]() -> Node* {
            for (Node* n : list)
                if (const Button* b = ButtonOf(n); b && b->focusDefault) return n;
            return list.empty() ? nullptr : list.front();
        };
        Node* opener = Live(world, opener_, openerPath_);
        Node* pressed = Live(world, pressed_, pressedPath_);
        // The dialog or panel around the control closed: with no control to go back to, a fresh start.
        const bool closed = current && current->ActiveSelf() && !current->ActiveInHierarchy();
        if (has(opener)) {
            // The dialog closed: back to the control that opened it.
            node_ = opener;
            opener_ = nullptr;
        } else if (pressed && pressed != current && Classify(world, res, pressed) == Lost::Covered) {
            // A dialog opened by a press (the pointer's too) over the ring: that control opened it.
            if (!opener) opener_ = pressed, openerPath_ = pressedPath_;
            node_ = fresh();
        } else if (current && lost == Lost::Covered) {
            // A dialog opened over the ring (Back opens one without a press).
            if (!opener) opener_ = current, openerPath_ = path_;
            node_ = fresh();
        } else if (node_ && !rect_.Empty() && !closed) {
            // The control went away: its nearest neighbour takes the ring, one that stays on this screen
            // when there is any.
            Node* best = nullptr;
            bool bestStays = false;
            int bestDistance = 0;
            for (Node* n : list) {
                IRect r = CanvasRect(n, &res);
                const Button* b = ButtonOf(n);
                bool stays = !(b && b->leavesScreen);
                int d = Distance2(r, rect_);
                if (!best || (stays && !bestStays) || (stays == bestStays && d < bestDistance))
                    best = n, bestStays = stays, bestDistance = d;
            }
            node_ = best;
        } else {
            node_ = fresh();
        }
    }
    rect_ = node_ ? CanvasRect(node_, &res) : IRect{};
    path_ = node_ ? node_->Path() : "";
    return node_ != nullptr;
}

void Focus::Update(World& world, Resources& res) {
    if (!visible_) return;
    // On most frames the focused control can still be pressed: checking it alone (found again by its path,
    // so a control destroyed since is never touched) spares listing and hit-testing every control.
    IRect layer;
    if (!onLayer_ && node_ && sceneSerial_ == world.SceneSerial() && !LayerTarget(layer) &&
        world.Find(path_) == node_ && Pressable(world, res, node_, rect_))
        return;
    std::vector<Node*> list;
    Validate(world, res, list);
}

void Focus::HandleKey(Input::Key key, World& world, Resources& res) {
    if (key == Input::Key::Back) return;
    std::vector<Node*> list;
    bool any = Validate(world, res, list);
    if (!visible_) {
        visible_ = true;
        return;
    }
    if (!any) return;
    bool press = key == Input::Key::Enter || key == Input::Key::Space;
    if (onLayer_) {
        if (press)
            for (auto& l : GetServices().layers)
                if (IRect r; l->KeyTarget(r)) {
                    l->HandleTap(r.x + r.w / 2, r.y + r.h / 2);
                    break;
                }
        return;
    }
    if (press) {
        if (auto* b = node_->GetComponent<Button>()) b->Press();
        // What the press changed (a cooldown, a control hidden, a dialog opened) moves the ring now, not a
        // frame later.
        Validate(world, res, list);
        return;
    }
    if (auto* s = node_->GetComponent<Slider>(); s && (key == Input::Key::Left || key == Input::Key::Right)) {
        float step = (s->maxValue - s->minValue) / 10.0f;
        if (s->wholeNumbers) step = std::max(1.0f, std::round(step));
        s->SetValue(s->Value() + (key == Input::Key::Left ? -step : step));
        return;
    }
    auto at = std::find(list.begin(), list.end(), node_);
    size_t i = static_cast<size_t>(at - list.begin());
    if (key == Input::Key::Tab) {
        node_ = list[(i + 1) % list.size()];
    } else if (key == Input::Key::BackTab) {
        node_ = list[(i + list.size() - 1) % list.size()];
    } else {
        // The nearest control in the arrow's direction (distance across the direction counts double);
        // none that way leaves the focus where it is.
        IRect from = CanvasRect(node_, &res);
        int fx = from.x + from.w / 2, fy = from.y + from.h / 2;
        Node* best = nullptr;
        double bestCost = std::numeric_limits<double>::max();
        for (Node* n : list) {
            if (n == node_) continue;
            IRect r = CanvasRect(n, &res);
            int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
            double dx = cx - fx, dy = cy - fy;
            double along = 0, across = 0;
            switch (key) {
                case Input::Key::Left: along = -dx, across = dy; break;
                case Input::Key::Right: along = dx, across = dy; break;
                case Input::Key::Up: along = -dy, across = dx; break;
                case Input::Key::Down: along = dy, across = dx; break;
                default: return;
            }
            if (along <= 0) continue;
            double cost = along + 2 * std::fabs(across);
            if (cost < bestCost) bestCost = cost, best = n;
        }
        if (best) node_ = best;
    }
    rect_ = CanvasRect(node_, &res);
    path_ = node_->Path();
}

std::string Focus::Describe() const {
    if (!visible_) return "";
    if (onLayer_) return "@ads/close";
    return path_;
}

IRect Focus::RingRect() const {
    if (!visible_ || (!onLayer_ && !node_) || rect_.Empty()) return {};
    return {rect_.x - kRingGap - kRingWidth, rect_.y - kRingGap - kRingWidth, rect_.w + 2 * (kRingGap + kRingWidth),
            rect_.h + 2 * (kRingGap + kRingWidth)};
}

void Focus::OnGui(Gui& gui) const {
    IRect o = RingRect();
    if (o.Empty()) return;
    // A dark outline around a bright one, so that the ring shows on light and dark screens alike.
    const Color outer{0.35f, 0.1f, 0.35f, 0.9f}, inner{1.0f, 0.85f, 0.2f, 1.0f};
    auto frame = [&](IRect r, int t, Color c) {
        gui.DrawRect({r.x, r.y, r.w, t}, c);
        gui.DrawRect({r.x, r.y + r.h - t, r.w, t}, c);
        gui.DrawRect({r.x, r.y + t, t, r.h - 2 * t}, c);
        gui.DrawRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
    };
    frame(o, kRingWidth, outer);
    frame({o.x + 3, o.y + 3, o.w - 6, o.h - 6}, kRingWidth - 6, inner);
}

}  // namespace zel
