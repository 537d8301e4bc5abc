// Turning the scene and the interface pass into a display list: one cheap step per visible thing, in
// drawing order (depth-first, children in index order, later over earlier, interface items last).
#include <SDL.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Gui.h"
#include "engine/backends/sdl/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Accessibility.h"
#include "engine/ui/Text.h"

namespace zel::canvas {

namespace {

uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): v is in 0..1 here, so adding a half rounds
    return uint8_t(v * 255.0f + 0.5f);
}

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

int Round(float v) { return int(std::lround(v)); }

// Fallback colours for a slider or scrollbar drawn without its pictures.
constexpr Color kFillColor{0.93f, 0.52f, 0.69f, 1};
constexpr Color kHandleColor{1, 1, 1, 1};
constexpr Color kScrollHandleColor{0.62f, 0.55f, 0.72f, 0.85f};
// A button held down under the finger, with everything drawn on it, is shown this much darker.
constexpr float kPressedShade = 0.8f;

// A scale animation would otherwise have a fresh filtered copy built every frame; beyond this many
// canvas areas a copy is never built (the blitter stretches the source directly).
constexpr int64_t kMaxScaledArea = int64_t(kCanvasWidth) * kCanvasHeight * 3;

}  // namespace

struct CanvasRenderer::Parts {
    Image* image = nullptr;
    Button* button = nullptr;
    RectMask* mask = nullptr;
    Slider* slider = nullptr;
    Scrollbar* scrollbar = nullptr;
    Text* text = nullptr;
    ParticleEffect* particles = nullptr;
};

namespace {
template <class T>
void Take(T*& slot, Component* c, const void* token) {
    if (!slot && token == T::StaticTypeToken()) slot = static_cast<T*>(c);
}
}  // namespace

void CanvasRenderer::Build(World& world, const Gui& gui) {
    items_.clear();
    ++frame_;
    // No game time has passed since the last build: the same moment drawn again.
    rebuild_ = lastBuildTime_ == Time::time;
    lastBuildTime_ = Time::time;
    clip_ = kCanvasRect;
    shade_ = 1.0f;
    // The button under a held finger, as the engine behind the world knows it (none without an engine).
    const EngineContext* context = world.Context();
    held_ = context ? context->HeldButton() : nullptr;
    for (Node* root : world.Roots()) AddNode(root, 1.0f);
    clip_ = kCanvasRect;
    AddGui(gui);
    // Forget what was remembered of things no longer drawn (destroyed nodes, finished items), so the
    // pictures only they held can leave the cache.
    if ((frame_ % 24) == 0) std::erase_if(memo_, [this](const auto& kv) { return kv.second.used < frame_ - 2; });
}

std::shared_ptr<const SpriteData> CanvasRenderer::Resolve(const void* owner, const std::string& path) {
    if (path.empty()) return nullptr;
    if (!owner || offscreen_) return res_.Sprite(path);
    Memo& m = memo_[owner];
    m.used = frame_;
    // The same path as last time: the same picture, still held here (a path that named none is asked again,
    // since its file may have arrived since).
    if (m.path == path) {
        if (m.data) return m.data;
        if (m.stub) return m.stub;
    }
    m.data = res_.Sprite(path);
    m.stub.reset();
    m.copy.reset();
    m.path = path;
    return m.data;
}

void CanvasRenderer::AddNode(Node* node, float parentAlpha) {
    if (!node->ActiveSelf() || node->PendingDestroy()) return;
    float alpha = parentAlpha * node->Alpha();
    // A fully transparent group hides everything below it.
    if (!(alpha > 0)) return;
    if (alpha > 1) alpha = 1;
    // A mask cuts its own drawing and everything below it to its rectangle.
    const IRect outerClip = clip_;
    const float outerShade = shade_;
    Parts parts;
    for (auto& c : node->Components()) {
        const void* token = ComponentTypeToken(c.get());
        Take(parts.image, c.get(), token);
        Take(parts.button, c.get(), token);
        Take(parts.mask, c.get(), token);
        Take(parts.slider, c.get(), token);
        Take(parts.scrollbar, c.get(), token);
        Take(parts.text, c.get(), token);
        Take(parts.particles, c.get(), token);
    }
    if (held_) {
        Button* button = parts.button;
        if (button && button == held_ && button->AcceptsPress()) shade_ = kPressedShade;
    }
    if (parts.mask) {
        clip_ = Intersect(clip_, CanvasRect(node, &res_));
        if (clip_.Empty()) {
            clip_ = outerClip;
            shade_ = outerShade;
            return;
        }
    }
    AddImage(node, parts, alpha);
    AddSlider(node, parts, alpha);
    AddScrollbar(node, parts, alpha);
    AddText(node, parts, alpha);
    AddParticles(node, parts, alpha);
    for (auto& child : node->Children()) AddNode(child.get(), alpha);
    clip_ = outerClip;
    shade_ = outerShade;
}

void CanvasRenderer::AddImage(Node* node, const Parts& parts, float alpha) {
    Image* img = parts.image;
    if (!img || !img->IsEnabled() || img->Sprite().empty()) return;
    auto data = Resolve(img, img->Sprite());
    if (!data || !data->Drawable()) return;
    IRect r = CanvasRect(node, &res_);
    if (r.Empty()) return;
    if (img->preserveAspect) {
        // Fit inside the rectangle, centred, keeping the picture's proportions.
        double s = std::min(double(r.w) / data->width, double(r.h) / data->height);
        int w = std::max(1, int(std::lround(data->width * s))), h = std::max(1, int(std::lround(data->height * s)));
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    Color c = img->GetColor();
    c.a *= alpha;
    c.r *= shade_;
    c.g *= shade_;
    c.b *= shade_;
    if (Button* button = parts.button; button && !button->interactable) {
        // A button that cannot be pressed is shown greyed, as the player expects.
        c.r *= 0.55f;
        c.g *= 0.55f;
        c.b *= 0.55f;
        c.a *= 0.6f;
    }
    AddSprite(img->Sprite(), data, r, node->WorldScale().x < 0, c, kCanvasRect, img);
}

void CanvasRenderer::AddSlider(Node* node, const Parts& parts, float alpha) {
    Slider* slider = parts.slider;
    if (!slider) return;
    IRect r = CanvasRect(node, &res_);
    if (r.Empty()) return;
    float t = Clamp01(slider->Normalized());
    int fillW = Round(float(r.w) * t);
    IRect fillPart{r.x, r.y, fillW, r.h};
    // The filled part shows the left of the full-size fill picture, so moving the value needs no rescale.
    auto fill = Resolve(&slider->fillSprite, slider->fillSprite);
    if (fill && fill->Drawable()) {
        if (fillW > 0) AddSprite(slider->fillSprite, fill, r, false, {1, 1, 1, alpha}, fillPart, &slider->fillSprite);
    } else if (fillW > 0) {
        AddFill(fillPart, {kFillColor.r, kFillColor.g, kFillColor.b, kFillColor.a * alpha});
    }
    int hx = r.x + fillW, hy = r.y + r.h / 2;
    auto handle = Resolve(&slider->handleSprite, slider->handleSprite);
    if (handle && handle->Drawable()) {
        Vec3 s = node->WorldScale();
        int w = std::max(1, Round(float(handle->width) * std::fabs(s.x)));
        int h = std::max(1, Round(float(handle->height) * std::fabs(s.y)));
        AddSprite(slider->handleSprite, handle, {hx - w / 2, hy - h / 2, w, h}, false, {1, 1, 1, alpha}, kCanvasRect,
                  &slider->handleSprite);
    } else if (slider->handleSprite.empty() && fill && fill->Drawable()) {
        // A fill picture with no handle is a progress bar: nothing to grab.
    } else {
        int side = r.h + r.h / 2;
        AddFill({hx - side / 2, hy - side / 2, side, side},
                {kHandleColor.r, kHandleColor.g, kHandleColor.b, kHandleColor.a * alpha});
    }
}

void CanvasRenderer::AddScrollbar(Node* node, const Parts& parts, float alpha) {
    Scrollbar* bar = parts.scrollbar;
    if (!bar) return;
    IRect r = CanvasRect(node, &res_);
    if (r.Empty()) return;
    float t = Clamp01(bar->Value());
    auto handle = Resolve(&bar->handleSprite, bar->handleSprite);
    int w, h;
    if (handle && handle->Drawable()) {
        Vec3 s = node->WorldScale();
        w = std::max(1, Round(float(handle->width) * std::fabs(s.x)));
        h = std::max(1, Round(float(handle->height) * std::fabs(s.y)));
    } else if (bar->vertical) {
        w = r.w;
        h = std::max(r.w, r.h / 6);
    } else {
        h = r.h;
        w = std::max(r.h, r.w / 6);
    }
    // As the pointer sets it: a vertical bar's value runs from 0 at the bottom to 1 at the top.
    IRect box = bar->vertical ? IRect{r.x + (r.w - w) / 2, r.y + Round(float(r.h - h) * (1.0f - t)), w, h}
                              : IRect{r.x + Round(float(r.w - w) * t), r.y + (r.h - h) / 2, w, h};
    if (handle && handle->Drawable())
        AddSprite(bar->handleSprite, handle, box, false, {1, 1, 1, alpha}, kCanvasRect, &bar->handleSprite);
    else
        AddFill(box, {kScrollHandleColor.r, kScrollHandleColor.g, kScrollHandleColor.b, kScrollHandleColor.a * alpha});
}

void CanvasRenderer::AddText(Node* node, const Parts& parts, float alpha) {
    Text* text = parts.text;
    if (!text) return;
    text->drawn = {};
    if (!text->IsEnabled() || text->GetText().empty()) return;
    Vec3 s = node->WorldScale();
    int px = Round(float(text->fontSize) * std::fabs(s.y));
    if (px <= 0) return;
    IRect box = CanvasRect(node, &res_);
    if (box.Empty()) {
        // A text without a layout size is centred on its node and not wrapped.
        Vec3 p = node->WorldPosition();
        box = {Round(p.x), Round(kCanvasHeight - p.y), 0, 0};
    }
    Color c = text->color;
    c.a *= alpha;
    // The rim follows the drawn size: its width is kept per pixel of the font size.
    TextLook look{text->bold, text->italic};
    if (text->outlineWidth > 0 && text->fontSize > 0) {
        look.outlineRatio = text->outlineWidth / float(text->fontSize);
        look.outlineR = ToByte(text->outline.r), look.outlineG = ToByte(text->outline.g);
        look.outlineB = ToByte(text->outline.b), look.outlineA = ToByte(text->outline.a);
    }
    text->drawn = AddTextBox(text->GetText(), px, look, c, box, int(text->align));
}

void CanvasRenderer::AddParticles(Node* node, const Parts& parts, float alpha) {
    ParticleEffect* fx = parts.particles;
    if (!fx || !fx->IsEnabled() || fx->Particles().empty()) return;
    Vec3 p = node->WorldPosition();
    float scale = std::fabs(node->WorldScale().x);
    float cx = p.x, cy = kCanvasHeight - p.y;
    auto data = Resolve(&fx->sprite, fx->sprite);
    bool haveSprite = data && data->Drawable();
    for (const auto& particle : fx->Particles()) {
        float fade = particle.life > 0 ? 1.0f - particle.age / particle.life : 0.0f;
        Color c{fx->color.r, fx->color.g, fx->color.b, fx->color.a * alpha * Clamp01(fade)};
        int size = Round(particle.size * scale);
        if (size < 1 || ToByte(c.a) == 0) continue;
        int px = Round(cx + particle.x), py = Round(cy - particle.y);
        if (haveSprite) {
            // The longer side of the sparkle picture gets the particle's size.
            int w = size, h = size;
            if (data->width >= data->height)
                h = std::max(1, Round(float(size) * float(data->height) / float(data->width)));
            else
                w = std::max(1, Round(float(size) * float(data->width) / float(data->height)));
            AddSprite(fx->sprite, data, {px - w / 2, py - h / 2, w, h}, false, c, kCanvasRect, nullptr);
        } else {
            int side = std::max(2, size / 3);
            AddFill({px - side / 2, py - side / 2, side, side}, c);
        }
    }
}

void CanvasRenderer::AddGui(const Gui& gui) {
    const auto& items = gui.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const Gui::Item& item = items[i];
        overlay_ = item.overlay;
        switch (item.kind) {
            case Gui::Item::Kind::Texture: {
                // Interface items have no object behind them; their place in the pass stands in for one.
                const void* owner = reinterpret_cast<const void*>(uintptr_t(i) * 2 + 1);
                auto data = Resolve(owner, item.sprite);
                if (!data || !data->Drawable()) break;
                AddSprite(item.sprite, data, item.rect, false, item.color, kCanvasRect, owner);
                break;
            }
            case Gui::Item::Kind::Rect: AddFill(item.rect, item.color); break;
            case Gui::Item::Kind::Text:
                AddTextBox(item.text, item.fontSize, TextLook{item.bold}, item.color, item.rect,
                           int(Text::Align::Center));
                break;
        }
    }
    overlay_ = false;
}

void CanvasRenderer::AddSprite(const std::string& path, const std::shared_ptr<const SpriteData>& given, IRect full,
                               bool flip, Color tint, IRect crop, const void* owner) {
    if (full.Empty() || !given || !given->Drawable()) return;
    Memo* m = owner && !offscreen_ ? &memo_[owner] : nullptr;
    std::shared_ptr<const SpriteData> data = given;
    if (data->scaledOnly &&
        !(m && m->copy && m->copyOf == data.get() && m->copyW == full.w && m->copyH == full.h && m->copyFlip == flip)) {
        // Drawn otherwise than as its scaled copy: the full picture is needed again.
        data = res_.Sprite(path);
        if (m) {
            m->data = data;
            m->stub.reset();
        }
        if (!data || !data->surface) return;
    }
    DrawItem item;
    item.overlay = overlay_;
    item.a = ToByte(tint.a);
    if (item.a == 0) return;
    item.r = ToByte(tint.r);
    item.g = ToByte(tint.g);
    item.b = ToByte(tint.b);
    const IRect& o = data->opaque;
    if (full.w == data->width && full.h == data->height && !flip) {
        // Drawn at its own size: the decoded surface is blitted as it is.
        item.src = data->surface;
        item.dst = {full.x + o.x, full.y + o.y, o.w, o.h};
        item.keep = data;
    } else {
        IRect offset;
        std::shared_ptr<const OwnedSurface> copy;
        if (m && m->copy && m->copyOf == data.get() && m->copyW == full.w && m->copyH == full.h &&
            m->copyFlip == flip) {
            // Drawn as on the last frame: the same copy, found without a key.
            copy = m->copy;
            offset = m->offset;
        } else {
            copy = scaled_.Find(path, full.w, full.h, flip, offset);
        }
        if (!copy) {
            bool steady = true;
            if (m) {
                // A size that differs from the one drawn on the previous frame is being animated; drawn
                // again within the same game frame, it is drawn the way it was a moment ago.
                if (m->frame == frame_ - 1) {
                    const bool same = m->w == full.w && m->h == full.h;
                    if (!same || (rebuild_ && m->animating)) steady = false;
                }
            }
            if (Area(full) > kMaxScaledArea) steady = false;
            if (steady) copy = scaled_.Make(path, *data, full.w, full.h, flip, offset);
        }
        if (m) {
            m->w = full.w;
            m->h = full.h;
            m->frame = frame_;
            m->animating = !copy;
            m->used = frame_;
            m->copy = copy;
            m->copyOf = data.get();
            m->copyW = full.w;
            m->copyH = full.h;
            m->copyFlip = flip;
            m->offset = offset;
            if (copy && m->data && m->data == data && !data->scaledOnly) {
                // On screen only through its copy: a stand-in of its shape takes the picture's place here,
                // so the full-size decode is no longer held and the cache may let it go.
                auto stub = std::make_shared<SpriteData>();
                stub->width = data->width;
                stub->height = data->height;
                stub->opaque = data->opaque;
                stub->scaledOnly = true;
                m->stub = stub;
                m->data.reset();
                m->copyOf = stub.get();
            }
        }
        if (copy) {
            item.src = copy->surface;
            item.dst = {full.x + offset.x, full.y + offset.y, offset.w, offset.h};
            item.keep = copy;
        } else {
            // While the size keeps changing, stretch on the fly (the filtered copy comes once it settles).
            IRect place = PlaceOpaque(*data, full.w, full.h, flip);
            item.kind = DrawItem::Kind::BlitScaled;
            item.dst = {full.x + place.x, full.y + place.y, place.w, place.h};
            if (flip) {
                IRect mirrorOffset;
                auto mirrored = scaled_.Find(path, data->width, data->height, true, mirrorOffset);
                if (!mirrored) mirrored = scaled_.Make(path, *data, data->width, data->height, true, mirrorOffset);
                if (!mirrored) return;
                item.src = mirrored->surface;
                item.keep = mirrored;
            } else {
                item.src = data->surface;
                item.keep = data;
            }
        }
    }
    item.bounds = Intersect(Intersect(item.dst, crop), clip_);
    if (item.bounds.Empty()) return;
    items_.push_back(std::move(item));
}

void CanvasRenderer::AddFill(IRect rect, Color color) {
    DrawItem item;
    item.kind = DrawItem::Kind::Fill;
    item.overlay = overlay_;
    item.a = ToByte(color.a);
    if (item.a == 0) return;
    item.r = ToByte(color.r);
    item.g = ToByte(color.g);
    item.b = ToByte(color.b);
    item.dst = rect;
    item.bounds = Intersect(rect, clip_);
    if (item.bounds.Empty()) return;
    items_.push_back(std::move(item));
}

Text::Drawn CanvasRenderer::AddTextBox(const std::string& text, int pixelSize, const TextLook& look, Color color,
                                       IRect box, int align) {
    DrawItem item;
    item.overlay = overlay_;
    item.a = ToByte(color.a);
    if (item.a == 0) return {};
    // The player's text size; a text that then no longer fits its box is made smaller again, down to a floor
    // below its own size (an English text fits at its own size; a longer language's may need less).
    const int ownSize = pixelSize;
    if (Accessibility::TextSize() != 100) pixelSize = Round(float(pixelSize) * Accessibility::TextScale());
    // The colour is part of the rendered text (a tint would take the blitter's slow path); alpha stays a tint.
    auto surface = text_.Fit(text, pixelSize, TextCache::FloorSize(ownSize), look, ToByte(color.r), ToByte(color.g),
                             ToByte(color.b), box.w > 0 ? box.w : 0, box.Empty() ? 0 : box.h, align);
    if (!surface) return {};
    int sw = surface->surface->w, sh = surface->surface->h;
    int x = align == 0 ? box.x : (align == 2 ? box.x + box.w - sw : box.x + (box.w - sw) / 2);
    int y = box.y + (box.h - sh) / 2;
    item.src = surface->surface;
    item.dst = {x, y, sw, sh};
    item.keep = surface;
    item.bounds = Intersect(item.dst, clip_);
    Text::Drawn drawn{item.dst, pixelSize};
    if (item.bounds.Empty()) return drawn;
    items_.push_back(std::move(item));
    return drawn;
}

}  // namespace zel::canvas
