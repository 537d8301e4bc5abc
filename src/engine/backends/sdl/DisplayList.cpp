// Turning the scene and the interface pass into a display list: one cheap step per visible thing, in
// drawing order (depth-first, children in index order, later over earlier, interface items last). The
// elements emit their own primitives (engine/render/DrawList.h); this only lists and caches them.
#include <SDL.h>

#include "engine/core/Catalogue.h"
#include "engine/core/Time.h"
#include "engine/render/Gui.h"
#include "engine/backends/sdl/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/World.h"
#include "engine/ui/Accessibility.h"

namespace zel::canvas {

namespace {

// A scale animation would otherwise have a fresh filtered copy built every frame; beyond this many
// canvas areas a copy is never built (the blitter stretches the source directly).
constexpr int64_t kMaxScaledArea = int64_t(kCanvasWidth) * kCanvasHeight * 3;

// The most drawing components one node lists; beyond them a node's further ones are not drawn.
constexpr int kMaxDrawing = 16;

// A stand-in with the shape of `data` and no pixels, for a picture drawn only through its scaled copy.
std::shared_ptr<const SpriteData> ShapeOf(const SpriteData& data) {
    auto stub = std::make_shared<SpriteData>();
    stub->width = data.width;
    stub->height = data.height;
    stub->opaque = data.opaque;
    stub->scaledOnly = true;
    return stub;
}

}  // namespace

void CanvasRenderer::Build(World& world, const Gui& gui) {
    items_.clear();
    toPrepare_.clear();
    ++frame_;
    // No game time has passed since the last build: the same moment drawn again.
    rebuild_ = lastBuildTime_ == Time::time;
    lastBuildTime_ = Time::time;
    clip_ = kCanvasRect;
    shade_ = 1.0f;
    // The button under a held finger, as the engine behind the world knows it (none without an engine).
    const EngineContext* context = world.Context();
    held_ = context ? context->HeldButton() : nullptr;
    listed_.serial = Appearance::serial;
    listed_.language = Language::Generation();
    listed_.textSize = Accessibility::TextSize();
    listed_.held = held_;
    listed_.gui = gui.Items();
    settled_ = true;
    for (Node* root : world.Roots()) AddNode(root, 1.0f);
    clip_ = kCanvasRect;
    AddGui(gui);
}

void CanvasRenderer::ForgetUnused() {
    // Forget what was remembered of things no longer drawn (destroyed nodes, finished items), so the
    // pictures only they held can leave the cache. Counted in frames, listed or not: a frame found unchanged
    // lists nothing, and what the last listing left out must not be held longer for it.
    if ((++draws_ % 24) == 0) std::erase_if(memo_, [this](const auto& kv) { return kv.second.used < frame_ - 2; });
}

bool CanvasRenderer::Unchanged(const World& world, const Gui& gui) const {
    if (!havePrevious_ || !settled_ || listed_.serial != Appearance::serial || !gui.Damaged().empty()) return false;
    const EngineContext* context = world.Context();
    const void* held = context ? context->HeldButton() : nullptr;
    return listed_.held == held && listed_.language == Language::Generation() &&
           listed_.textSize == Accessibility::TextSize() && listed_.gui == gui.Items();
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
    if (m.comingCopy && m.comingPath == path) {
        // The picture made ready ahead has come: it is drawn through its copy, with no decoding now.
        m.path = path;
        m.data.reset();
        m.stub = std::move(m.comingStub);
        m.copy = std::move(m.comingCopy);
        m.copyOf = m.stub.get();
        m.copyW = m.comingW;
        m.copyH = m.comingH;
        m.copyFlip = m.comingFlip;
        m.offset = m.comingOffset;
        m.comingPath.clear();
        m.comingDone = false;
        return m.stub;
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
    // The node's drawing components, by stage (a stable insertion: equal stages keep component order),
    // the first of each type only.
    struct Drawing {
        int stage;
        Component* component;
        const void* type;
    };
    Drawing drawing[kMaxDrawing];
    int count = 0;
    for (auto& c : node->Components()) {
        const int stage = c->DrawOrder();
        if (stage < 0 || count == kMaxDrawing) continue;
        const void* type = ComponentTypeToken(c.get());
        bool seen = false;
        for (int i = 0; i < count && !seen; ++i) seen = type && drawing[i].type == type;
        if (seen) continue;
        int at = count++;
        for (; at > 0 && drawing[at - 1].stage > stage; --at) drawing[at] = drawing[at - 1];
        drawing[at] = {stage, c.get(), type};
    }
    // What a node sets (a mask's clip, a held button's shade) holds for its subtree only.
    const IRect outerClip = clip_;
    const float outerShade = shade_;
    const float outerAlpha = alpha_;
    alpha_ = alpha;
    bool shown = true;
    for (int i = 0; i < count && shown; ++i) {
        drawing[i].component->Emit(*this);
        // A clip with nothing left hides the rest of the node and all below it.
        shown = !clip_.Empty();
    }
    if (shown)
        for (auto& child : node->Children()) AddNode(child.get(), alpha);
    clip_ = outerClip;
    shade_ = outerShade;
    alpha_ = outerAlpha;
}

std::shared_ptr<const SpriteData> CanvasRenderer::Picture(const void* owner, const std::string& path) {
    return Resolve(owner, path);
}

void CanvasRenderer::DrawSprite(const SpriteRun& run) {
    AddSprite(run.path, run.picture, run.full, run.flip, run.tint, run.crop, run.owner);
}

void CanvasRenderer::DrawRect(IRect rect, Color fill) { AddFill(rect, fill); }

void CanvasRenderer::Prepare(const void* owner, const std::string& path, IRect full, bool flip) {
    if (!owner || offscreen_ || path.empty() || full.Empty()) return;
    Memo& m = memo_[owner];
    m.used = frame_;
    if (m.comingPath != path || m.comingW != full.w || m.comingH != full.h || m.comingFlip != flip) {
        m.comingPath = path;
        m.comingW = full.w;
        m.comingH = full.h;
        m.comingFlip = flip;
        m.comingDone = false;
        m.comingStub.reset();
        m.comingCopy.reset();
    }
    if (!m.comingDone) toPrepare_.push_back(owner);
}

void CanvasRenderer::PrepareNext() {
    if (toPrepare_.empty()) return;
    auto it = memo_.find(toPrepare_.front());
    toPrepare_.erase(toPrepare_.begin());
    if (it == memo_.end()) return;
    Memo& m = it->second;
    m.comingDone = true;
    const auto data = res_.Sprite(m.comingPath);
    // Only a picture drawn through a scaled copy gains from it (one drawn at its own size is blitted as
    // decoded), and only a size a copy is made at.
    if (!data || !data->surface || (m.comingW == data->width && m.comingH == data->height && !m.comingFlip) ||
        int64_t(m.comingW) * m.comingH > kMaxScaledArea)
        return;
    IRect offset;
    auto copy = scaled_.Find(m.comingPath, m.comingW, m.comingH, m.comingFlip, offset);
    if (!copy) copy = scaled_.Make(m.comingPath, *data, m.comingW, m.comingH, m.comingFlip, offset);
    if (!copy) return;
    m.comingStub = ShapeOf(*data);
    m.comingCopy = std::move(copy);
    m.comingOffset = offset;
}

TextPlaced CanvasRenderer::DrawText(const TextRun& run) {
    TextLook look{run.bold, run.italic};
    if (run.outlineRatio > 0) {
        look.outlineRatio = run.outlineRatio;
        look.outlineR = ColorByte(run.outline.r), look.outlineG = ColorByte(run.outline.g);
        look.outlineB = ColorByte(run.outline.b), look.outlineA = ColorByte(run.outline.a);
    }
    return AddTextBox(run.text, run.pixelSize, look, run.color, run.box, run.align);
}

void CanvasRenderer::ClipTo(IRect rect) { clip_ = Intersect(clip_, rect); }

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
                AddTextBox(item.text, item.fontSize, TextLook{item.bold}, item.color, item.rect, 1);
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
    item.a = ColorByte(tint.a);
    if (item.a == 0) return;
    item.r = ColorByte(tint.r);
    item.g = ColorByte(tint.g);
    item.b = ColorByte(tint.b);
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
                m->stub = ShapeOf(*data);
                m->data.reset();
                m->copyOf = m->stub.get();
            }
        }
        if (copy) {
            item.src = copy->surface;
            item.dst = {full.x + offset.x, full.y + offset.y, offset.w, offset.h};
            item.keep = copy;
        } else {
            // While the size keeps changing, stretch on the fly (the filtered copy comes once it settles).
            if (Area(full) <= kMaxScaledArea) settled_ = false;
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
    item.a = ColorByte(color.a);
    if (item.a == 0) return;
    item.r = ColorByte(color.r);
    item.g = ColorByte(color.g);
    item.b = ColorByte(color.b);
    item.dst = rect;
    item.bounds = Intersect(rect, clip_);
    if (item.bounds.Empty()) return;
    items_.push_back(std::move(item));
}

TextPlaced CanvasRenderer::AddTextBox(const std::string& text, int pixelSize, const TextLook& look, Color color,
                                      IRect box, int align) {
    DrawItem item;
    item.overlay = overlay_;
    item.a = ColorByte(color.a);
    if (item.a == 0) return {};
    // The player's text size; a text that then no longer fits its box is made smaller again, down to a floor
    // below its own size (an English text fits at its own size; a longer language's may need less).
    const int ownSize = pixelSize;
    if (Accessibility::TextSize() != 100) pixelSize = RoundPixel(float(pixelSize) * Accessibility::TextScale());
    // The colour is part of the rendered text (a tint would take the blitter's slow path); alpha stays a tint.
    auto surface =
        text_.Fit(text, pixelSize, TextCache::FloorSize(ownSize), look, ColorByte(color.r), ColorByte(color.g),
                  ColorByte(color.b), box.w > 0 ? box.w : 0, box.Empty() ? 0 : box.h, align);
    if (!surface) return {};
    int sw = surface->surface->w, sh = surface->surface->h;
    int x = align == 0 ? box.x : (align == 2 ? box.x + box.w - sw : box.x + (box.w - sw) / 2);
    int y = box.y + (box.h - sh) / 2;
    item.src = surface->surface;
    item.dst = {x, y, sw, sh};
    item.keep = surface;
    item.bounds = Intersect(item.dst, clip_);
    TextPlaced drawn{item.dst, pixelSize};
    if (item.bounds.Empty()) return drawn;
    items_.push_back(std::move(item));
    return drawn;
}

}  // namespace zel::canvas
