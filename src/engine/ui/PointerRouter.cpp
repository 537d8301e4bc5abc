#include "engine/ui/PointerRouter.h"

#include "engine/platform/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace zel {

namespace {
void SetFromPointer(Slider* s, Resources& res, int x) {
    IRect r = CanvasRect(s->GetNode(), &res);
    if (r.w > 0) s->SetNormalized(static_cast<float>(x - r.x) / static_cast<float>(r.w));
}

void SetFromPointer(Scrollbar* s, Resources& res, int x, int y) {
    IRect r = CanvasRect(s->GetNode(), &res);
    if (s->vertical && r.h > 0) s->SetValue(1.0f - static_cast<float>(y - r.y) / static_cast<float>(r.h));
    else if (r.w > 0)
        s->SetValue(static_cast<float>(x - r.x) / static_cast<float>(r.w));
}
}  // namespace

bool PlatformCoversScreen() {
    for (auto& l : GetServices().layers)
        if (l->CoversScreen()) return true;
    return false;
}

const Button* PointerRouter::HeldButton(const World& world) const {
    return sceneSerial_ == world.SceneSerial() ? button_.Get() : nullptr;
}

void PointerRouter::Route(const Input::Event& e, const Input::Event* next, World& world, Resources& resources) {
    using Kind = Input::Event::Kind;
    // A drag moves once per frame, to where the finger is now: a slider bound to a stored setting is not
    // written for every pointer movement in between.
    if (e.kind == Kind::Move && next && next->kind == Kind::Move) return;
    // What the finger held on a screen that has since been replaced is gone with it.
    if (sceneSerial_ != world.SceneSerial()) LetGo();
    // Under a full-screen service no finger reaches the game: not a new one, nor one that went down before
    // it appeared and lifts or drags now.
    if (PlatformCoversScreen()) {
        if (e.kind == Kind::Down)
            for (auto& l : GetServices().layers) l->HandleTap(e.x, e.y);
        LetGo();
        return;
    }
    switch (e.kind) {
        case Kind::Down: Down(e.x, e.y, world, resources); break;
        case Kind::Move:
            if (Slider* s = slider_.Get()) SetFromPointer(s, resources, e.x);
            if (Scrollbar* sb = scrollbar_.Get()) SetFromPointer(sb, resources, e.x, e.y);
            break;
        case Kind::Up: Up(e.x, e.y, world, resources); break;
        case Kind::Key: break;
    }
}

void PointerRouter::Down(int x, int y, World& world, Resources& resources) {
    LetGo();
    sceneSerial_ = world.SceneSerial();
    // A platform layer over the game (a banner, say) may take the finger for itself.
    bool taken = false;
    for (auto& l : GetServices().layers)
        if (l->HandleTap(x, y)) taken = true;
    if (taken) return;
    Node* hit = HitTest(world, resources, x, y);
    if (!hit) return;
    if (auto* s = hit->GetComponent<Slider>(); s && s->IsEnabled()) {
        slider_ = Handle<Slider>(s);
        SetFromPointer(s, resources, x);
    } else if (auto* sb = hit->GetComponent<Scrollbar>(); sb && sb->IsEnabled()) {
        scrollbar_ = Handle<Scrollbar>(sb);
        SetFromPointer(sb, resources, x, y);
    } else {
        button_ = Handle<Button>(NearestUp<Button>(hit));
    }
}

void PointerRouter::Up(int x, int y, World& world, Resources& resources) {
    // A button destroyed while held resolves to nothing: the lift presses nothing.
    Button* held = button_.Get();
    LetGo();
    if (!held) return;
    // The press counts when the finger lifts over the same button.
    Node* hit = HitTest(world, resources, x, y);
    if (hit && NearestUp<Button>(hit) == held) held->Press();
}

}  // namespace zel
