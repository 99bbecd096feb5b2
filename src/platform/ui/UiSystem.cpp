#include "platform/ui/UiSystem.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/WorldAnchor.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace Engine::Ui {
namespace {
struct Target {
    Handle<Ui::Graphic> Element;
    glm::mat4 WorldToLocal;
    glm::vec4 Clip;  // x0, y0, x1, y1 screen pixels; x1 < x0: none
    // The screen box (pixels, as Clip) outside which the graphic cannot be hit, a pixel wider all
    // round than its rect for rounding; x1 < x0: not worked out (while meshes are built).
    glm::vec4 Box;
    bool Stale = false;  // in a put-off run (below): skipped by touches until written again
};

// What an element hands down to its children in the draw walk.
struct DrawContext {
    glm::mat4 world;
    float alpha;
    bool blocks;
    glm::vec4 clip;
};

// An element that slid (a widget following the world under a moving camera) while the touch that
// asked for the targets was nowhere near it: its run is left stale, and written when a touch comes
// near it or the walk reaches it.
struct PutOff {
    Handle<RectTransform> element;
    // The element as it was when put off: the list is searched by address, and only a match asks
    // the handle whether it is still the same element.
    const RectTransform* address = nullptr;
    const RectTransform* parent;
    DrawContext above;  // what its parent handed it when it was put off
    size_t at;          // where its run starts in the canvas's list
    glm::vec4 bounds;   // screen pixels (x0, y0, x1, y1) outside which nothing of it can be hit
};

bool IsFor(const PutOff& p, const RectTransform& rt) { return p.address == &rt && p.element.Get() == &rt; }

// A canvas's touch targets in drawing order. Each element remembers where its subtree's sat (see
// RectTransform::KeptTargets), so that a later gathering moves the unchanged runs over and walks
// only the marked paths.
struct CanvasTargets {
    Handle<Canvas> canvas;
    std::vector<Target> targets;
    std::vector<PutOff> putOff;
};

struct Placement {
    int id;
    int order;
    std::shared_ptr<std::function<void()>> place;
};

struct SystemState {
    int inputHook = 0;
    int layoutHook = 0;
    int touchHook = 0;
    // On demand: a UiLayout step left waiting for a reader, with the real seconds it would have
    // ticked the scroll views by.
    bool onDemand = false;
    bool waiting = false;
    bool bringing = false;
    float waitedDelta = 0.0f;
    std::vector<Placement> placements;  // by order, then as added
    std::vector<Placement> running;     // the steps of the placing under way
    std::vector<Handle<ScrollRect>> seenScrolls;  // those the last layout ticked
    std::vector<CanvasTargets> targets;  // canvases from the lowest sort order
    std::vector<CanvasTargets> spare;
    std::vector<Target> gathered;
    std::vector<Target>* filling = nullptr;
    // An in-place walk writes over the kept targets from `writeAt`, while they name the same
    // elements in the same order; `writeFailed` once they do not.
    std::vector<Target>* overwriting = nullptr;
    size_t writeAt = 0, writeEnd = 0;
    bool writeFailed = false;
    // The touch point the targets are being brought up to date for (a sliding run far from it
    // may be put off), and the bounds of the run being written.
    bool probing = false;
    glm::vec2 probe{0.0f};
    std::vector<PutOff>* putOff = nullptr;
    glm::vec4* bounding = nullptr;
    std::vector<Canvas*> canvases;
    std::vector<WorldAnchor*> anchors;
    std::vector<ScrollRect*> scrolls;
    UiMesh mesh;
    bool buildsMeshes = true;
    bool targetsStale = false;  // no canvas walk since the last layout
};
// At namespace scope and built before any code runs, so that the hot walks reach it without the
// guard a function's static would check on every call.
constinit SystemState systemState;
SystemState& S() { return systemState; }

// Top down, each element placed from its parent's size as the walk already knows it. Only marked
// paths are walked: an element is laid out again when it or its parent changed, when its parent's
// size or pivot moved, or when it holds a fitter, a layout group or a scroll view (those read
// their content, which may change without a mark). True: walk here again next frame.
bool LayoutPass(RectTransform& rt, const RectTransform* parent, glm::vec2 parentSize, bool parentResized) {
    auto& go = rt.gameObject();
    if (!go.ActiveSelf()) return false;
    const uint8_t marks = rt.LayoutMarks();
    const UiParts& parts = rt.Parts();
    auto* fitter = parts.Fitter && parts.Fitter->Enabled() ? parts.Fitter : nullptr;
    auto* group = parts.Group && parts.Group->Enabled() ? parts.Group : nullptr;
    auto* scroll = parts.Scroll && parts.Scroll->Enabled() ? parts.Scroll : nullptr;
    const bool reads = fitter || group || scroll;
    const bool self = parentResized || (marks & RectTransform::NeedsLayout) || reads;
    if (!self && !(marks & RectTransform::MarkedBelow)) return false;
    rt.SetLayoutMarks(0);
    bool below = false;
    bool childrenResized = false;
    glm::vec2 size;
    if (self) {
        rt.SyncUnder(parent, parentSize);
        if (fitter) fitter->Apply();
        if (group) group->Arrange();
        if (scroll) S().scrolls.push_back(scroll);
        size = rt.SizeUnder(parentSize);  // after the fitter had its say
        childrenResized = !rt.LaidOutUnder(size);
        rt.RememberLaidOut(size);
    } else {
        size = rt.SizeUnder(parentSize);
    }
    const auto& children = rt.ChildRects();
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        // A switched-off child, or one unmarked, unmoved and reading nothing, has nothing to do.
        if (!childrenResized && c.LayoutMarks() == 0 && !c.SeenReads()) continue;
        if (!c.SeenActive()) continue;
        below = LayoutPass(c, &rt, size, childrenResized) || below;
    }
    // Marks raised while the walk was below here stay for the next frame.
    if (below) rt.SetLayoutMarks(rt.LayoutMarks() | RectTransform::MarkedBelow);
    return reads || rt.LayoutMarks() != 0;
}

glm::vec2 RootParentSize(const RectTransform& rt) {
    const RectTransform* parent = rt.ParentRect();
    return parent ? parent->Size() : glm::vec2(0.0f);
}

glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    if (a.z < a.x) return b;
    if (b.z < b.x) return a;
    glm::vec4 r{std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    if (r.z < r.x) r.z = r.x;  // empty, but still a clip
    if (r.w < r.y) r.w = r.y;
    return r;
}

// The screen box (pixels, y down: x0, y0, x1, y1) around a rect (local units) placed by `world`.
glm::vec4 ScreenBox(const glm::mat4& world, glm::vec4 r) {
    glm::vec4 b{1e30f, 1e30f, -1e30f, -1e30f};
    for (glm::vec2 c : {glm::vec2(r.x, r.y), glm::vec2(r.x, r.w), glm::vec2(r.z, r.w), glm::vec2(r.z, r.y)}) {
        const glm::vec4 w = world * glm::vec4(c, 0.0f, 1.0f);
        const glm::vec2 p = WorldToScreen({w.x, w.y});
        b = {std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y)};
    }
    return b;
}

// Whether the draw walk draws the element (and so its subtree) at all.
bool Drawn(const RectTransform& rt, const UiParts& parts) {
    if (!rt.gameObject().ActiveSelf()) return false;
    auto* anchor = parts.Anchor;
    return !(anchor && anchor->Enabled() && !anchor->IsShown());
}

// Of an element the last walk found hidden (no valid run, no targets): whether it still is. Its
// switch, its anchor's switch and its anchor's showing all mark it, so unmarked it is unchanged.
bool HiddenStill(const RectTransform& rt) { return !rt.TargetsChanged() || !Drawn(rt, rt.Parts()); }

// The element's own part of the walk; false when it is not drawn (then neither is its subtree).
bool DrawElement(RectTransform& rt, const RectTransform* parent, const glm::mat4& parentWorld, float alpha, bool blocks,
                 glm::vec4 clip, DrawContext& out) {
    const UiParts& parts = rt.Parts();
    if (!Drawn(rt, parts)) return false;
    rt.SyncUnder(parent, parent ? parent->Size() : glm::vec2(0.0f));
    const glm::mat4 world = parentWorld * rt.transform().LocalMatrix();
    for (CanvasGroup* g : parts.Groups) {
        if (!g->Enabled()) continue;
        alpha *= g->Alpha;
        blocks = blocks && g->BlocksRaycasts;
    }
    if (auto* mask = parts.Mask; mask && mask->Enabled()) {
        const glm::vec4 r = rt.Rect();
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (glm::vec2 c : {glm::vec2(r.x, r.y), glm::vec2(r.x, r.w), glm::vec2(r.z, r.w), glm::vec2(r.z, r.y)}) {
            const glm::vec4 w = world * glm::vec4(c, 0.0f, 1.0f);
            const glm::vec2 s = WorldToScreen({w.x, w.y});
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        clip = Intersect(clip, {lo.x, lo.y, hi.x, hi.y});
    }
    auto& mesh = S().mesh;
    if (S().buildsMeshes) {  // else the clip only goes into the touch targets
        if (clip.z >= clip.x) {
            const int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
            mesh.SetClip({x0, y0, static_cast<int>(std::ceil(clip.z)) - x0, static_cast<int>(std::ceil(clip.w)) - y0});
        } else {
            mesh.SetClip({0, 0, -1, -1});
        }
    }
    bool inverted = false;
    glm::mat4 inverse(1.0f);
    for (Graphic* g : parts.Graphics) {
        if (!g->Enabled()) continue;
        if (S().buildsMeshes) g->Populate(mesh, world, alpha);
        // Whether it takes touches, and whether a group above lets them through, is asked at the
        // touch: the kept targets need not change with those switches.
        auto& s = S();
        if (s.filling || s.overwriting) {
            if (!inverted) {
                inverse = glm::affineInverse(world);  // UI matrices place, turn and scale only
                inverted = true;
            }
            // Touches hit a graphic only inside its rect: its box on the screen lets a touch pass
            // over the graphic at a glance. Drawn frames gather every target, so they leave it out.
            glm::vec4 box{0.0f, 0.0f, -1.0f, -1.0f};
            if (!s.buildsMeshes || s.bounding) box = ScreenBox(world, g->Rect().Rect());
            const glm::vec4 spared =
                s.buildsMeshes ? glm::vec4(0.0f, 0.0f, -1.0f, -1.0f) : box + glm::vec4(-1.0f, -1.0f, 1.0f, 1.0f);
            if (s.filling) {
                s.filling->push_back({Handle<Graphic>(g), inverse, clip, spared});
            } else if (s.writeAt < s.writeEnd && (*s.overwriting)[s.writeAt].Element.Get() == g) {
                Target& t = (*s.overwriting)[s.writeAt++];
                t.WorldToLocal = inverse;
                t.Clip = clip;
                t.Box = spared;
                t.Stale = false;
            } else {
                s.writeFailed = true;
            }
            if (s.bounding) {
                glm::vec4& b = *s.bounding;
                b = {std::min(b.x, box.x), std::min(b.y, box.y), std::max(b.z, box.z), std::max(b.w, box.w)};
            }
        }
    }
    out = {world, alpha, blocks, clip};
    return true;
}

// The kept targets of `canvas`, moved out of the old list; empty and unkept when it had none.
CanvasTargets TakeKept(std::vector<CanvasTargets>& from, Canvas* canvas, bool& kept) {
    for (auto& entry : from)
        if (entry.canvas && entry.canvas.Get() == canvas) {
            kept = true;
            CanvasTargets out = std::move(entry);
            entry.canvas.Reset();
            return out;
        }
    kept = false;
    CanvasTargets fresh;
    fresh.canvas = Handle<Canvas>(canvas);
    return fresh;
}

// Whether the element is placed, clipped and measured as when its targets were last written.
bool StandsAsKept(RectTransform& rt, const DrawContext& ctx) {
    const auto& kept = rt.Kept();
    return ctx.world == kept.World && ctx.clip == kept.Clip && rt.Size() == kept.Size && rt.Pivot() == kept.Pivot;
}

void Keep(RectTransform& rt, const DrawContext& ctx, const glm::mat4& aboveWorld) {
    auto& kept = rt.Kept();
    kept.World = ctx.world;
    kept.Above = aboveWorld;
    kept.Turn = rt.transform().LocalRotation();
    kept.Scale = rt.transform().LocalScale();
    kept.Clip = ctx.clip;
    kept.Size = rt.Size();
    kept.Pivot = rt.Pivot();
}

// Draws `rt` and its subtree, appending their touch targets to `out`. With `all` every element is
// walked; else an unmarked child whose parent still stands, measures and clips as before has its
// run of targets moved over from `old` (where this element's run began at `oldFirst`).
void Gather(RectTransform& rt, const RectTransform* parent, const DrawContext& above, bool all,
            std::vector<Target>& old, size_t oldFirst, std::vector<Target>& out) {
    auto& s = S();
    auto& kept = rt.Kept();
    const size_t first = out.size();
    s.filling = &out;
    DrawContext ctx;
    const bool shown = DrawElement(rt, parent, above.world, above.alpha, above.blocks, above.clip, ctx);
    s.filling = nullptr;
    rt.ClearTargetsChanged();
    kept.HasBounds = false;
    if (kept.PutOff) {
        kept.PutOff = false;
        all = true;  // what it kept is older than its run
    }
    if (!shown) {
        kept.Valid = false;
        kept.Count = kept.Own = 0;
        return;
    }
    kept.Own = static_cast<uint32_t>(out.size() - first);
    const bool same = !all && kept.Valid && StandsAsKept(rt, ctx);
    kept.Valid = true;
    Keep(rt, ctx, above.world);
    const auto& children = rt.ChildRects();
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        auto& ck = c->Kept();
        const size_t start = out.size();
        if (same && ck.Valid && !c->TargetsChanged() && !s.buildsMeshes &&
            oldFirst + ck.First + ck.Count <= old.size()) {
            const auto from = old.begin() + static_cast<std::ptrdiff_t>(oldFirst + ck.First);
            std::move(from, from + static_cast<std::ptrdiff_t>(ck.Count), std::back_inserter(out));
        } else {
            Gather(*c, &rt, ctx, !same, old, oldFirst + ck.First, out);
        }
        ck.First = static_cast<uint32_t>(start - first);
        ck.Count = static_cast<uint32_t>(out.size() - start);
    }
    kept.Count = static_cast<uint32_t>(out.size() - first);
}

// The touch targets of `rt`'s subtree written over where they stand in `targets` (its run from
// `at`), walking the marked paths as Gather does, while the subtree still holds the same elements
// in the same order: an element that moves every frame (a label over the world) rewrites only its
// own few targets and moves nothing after it along. False as soon as the elements differ; what
// was written is right for this frame, and whatever was not (with the marks that lead to it) is
// left for Gather, which then walks the canvas from the kept values as they stand.
// An element seen moving (with bounds kept) whose subtree stands as it was and whose move since its
// bounds were taken is a plain shift, with the touch point outside the shifted bounds: nothing of
// it can be hit, so its run is marked stale and put off instead of written.
bool PutOffRun(RectTransform& rt, const RectTransform* parent, const DrawContext& above, std::vector<Target>& targets,
               size_t at) {
    auto& s = S();
    auto& kept = rt.Kept();
    const UiParts& parts = rt.Parts();
    if (!s.probing || !s.putOff || !kept.HasBounds) return false;
    if (!Drawn(rt, parts) || rt.Size() != kept.Size || rt.Pivot() != kept.Pivot) return false;
    if (kept.BoundsScreenHeight != Screen::Height()) return false;
    for (RectTransform* c : rt.ChildRects()) {
        const auto& ck = c->Kept();
        if (c->TargetsChanged()) return false;
        if (!ck.Valid && !(ck.Count == 0 && HiddenStill(*c))) return false;
    }
    rt.SyncUnder(parent, parent ? parent->Size() : glm::vec2(0.0f));  // as the walk would
    // Where the element's world matrix now puts its pivot. Under the parent it was kept under, with
    // the turn and scale it had, only the place can differ: the other columns are the kept ones,
    // and the place is the last column of the product, worked out alone in the same order.
    const Transform& t = rt.transform();
    glm::vec4 place;
    if (above.world == kept.Above && t.LocalRotation() == kept.Turn && t.LocalScale() == kept.Scale) {
        const glm::vec3 p = t.LocalPosition();
        place = above.world[0] * p.x + above.world[1] * p.y + above.world[2] * p.z + above.world[3];
    } else {
        const glm::mat4 world = above.world * t.LocalMatrix();
        for (int col = 0; col < 3; ++col)
            if (world[col] != kept.World[col]) return false;
        place = world[3];
    }
    const float dx = place.x - kept.World[3].x, dy = place.y - kept.World[3].y;
    if (place.z != kept.World[3].z || place.w != kept.World[3].w) return false;
    constexpr float margin = 2.0f;  // rounding of the shift
    const glm::vec4 b{kept.Bounds.x + dx - margin, kept.Bounds.y - dy - margin, kept.Bounds.z + dx + margin,
                      kept.Bounds.w - dy + margin};
    if (s.probe.x >= b.x && s.probe.x <= b.z && s.probe.y >= b.y && s.probe.y <= b.w) return false;
    for (size_t i = at; i < at + kept.Count; ++i) targets[i].Stale = true;
    kept.PutOff = true;
    rt.ClearTargetsChanged();
    auto& list = *s.putOff;
    if (auto it = std::find_if(list.begin(), list.end(), [&rt](const PutOff& p) { return IsFor(p, rt); });
        it != list.end()) {
        it->parent = parent;
        it->above = above;
        it->at = at;
        it->bounds = b;
    } else {
        list.push_back({Handle<RectTransform>(&rt), &rt, parent, above, at, b});
    }
    return true;
}

void ForgetPutOff(const RectTransform& rt) {
    auto* list = S().putOff;
    if (!list) return;
    list->erase(std::remove_if(list->begin(), list->end(), [&rt](const PutOff& p) { return IsFor(p, rt); }), list->end());
}

bool Refresh(RectTransform& rt, const RectTransform* parent, const DrawContext& above, bool all,
             std::vector<Target>& targets, size_t at) {
    auto& s = S();
    auto& kept = rt.Kept();
    if (!kept.Valid || at + kept.Count > targets.size()) return false;
    if (PutOffRun(rt, parent, above, targets, at)) return true;
    // The run of an element seen moving takes its bounds as it is written.
    const bool tracked = kept.Moves;
    glm::vec4 bounds{1e30f, 1e30f, -1e30f, -1e30f};
    glm::vec4* outerBounds = s.bounding;
    if (tracked) {
        s.bounding = &bounds;
        all = true;  // the bounds need every target of the run (and a run put off is older than its kept values)
    }
    const bool done = [&] {
        // Only something below changed, under a parent that stands as it did: the element hands
        // its children what it kept, and its own targets stand as written.
        if (!all && !rt.OwnTargetsChanged() && kept.Own <= kept.Count && Drawn(rt, rt.Parts())) {
            DrawContext ctx{kept.World, above.alpha, above.blocks, kept.Clip};
            for (CanvasGroup* g : rt.Parts().Groups) {
                if (!g->Enabled()) continue;
                ctx.alpha *= g->Alpha;
                ctx.blocks = ctx.blocks && g->BlocksRaycasts;
            }
            if (StandsAsKept(rt, ctx)) {
                for (RectTransform* c : rt.ChildRects()) {
                    const auto& ck = c->Kept();
                    if (ck.Valid && !c->TargetsChanged()) continue;
                    if (!ck.Valid && ck.Count == 0 && HiddenStill(*c)) {
                        c->ClearTargetsChanged();
                        continue;
                    }
                    if (!Refresh(*c, &rt, ctx, false, targets, at + ck.First)) return false;
                }
                rt.ClearTargetsChanged();
                return true;
            }
        }
        s.overwriting = &targets;
        s.writeAt = at;
        s.writeEnd = at + kept.Own;
        s.writeFailed = false;
        DrawContext ctx;
        const bool shown = DrawElement(rt, parent, above.world, above.alpha, above.blocks, above.clip, ctx);
        s.overwriting = nullptr;
        if (!shown || s.writeFailed || s.writeAt != at + kept.Own) return false;
        const bool same = !all && StandsAsKept(rt, ctx);
        // Moved by itself (a widget following something in the world, a tween): from now on its run
        // keeps bounds, so that its next slides can be put off. Only small runs under a parent: the
        // bounds need the whole run walked whenever it is written.
        constexpr uint32_t kMostTracked = 32;
        if (!all && parent && kept.Count <= kMostTracked && ctx.world != kept.World) kept.Moves = true;
        const auto& children = rt.ChildRects();
        for (size_t i = 0; i < children.size(); ++i) {
            RectTransform* c = children[i];
            const auto& ck = c->Kept();
            if (same && ck.Valid && !c->TargetsChanged()) continue;  // stands as it was
            if (!ck.Valid && ck.Count == 0 && HiddenStill(*c)) {
                c->ClearTargetsChanged();  // hidden then and now: nothing to write
                continue;
            }
            if (!Refresh(*c, &rt, ctx, !same, targets, at + ck.First)) return false;
        }
        // Kept only once the whole subtree is written: a walk that failed below leaves this element
        // as it was, so Gather sees it moved and walks all of its children.
        Keep(rt, ctx, above.world);
        rt.ClearTargetsChanged();
        return true;
    }();
    s.bounding = outerBounds;
    if (!done) return false;
    if (kept.PutOff) {
        kept.PutOff = false;
        ForgetPutOff(rt);
    }
    if (tracked) {
        kept.Bounds = bounds;
        kept.BoundsScreenHeight = Screen::Height();
        kept.HasBounds = true;
        if (outerBounds)
            *outerBounds = {std::min(outerBounds->x, bounds.x), std::min(outerBounds->y, bounds.y),
                            std::max(outerBounds->z, bounds.z), std::max(outerBounds->w, bounds.w)};
    }
    return true;
}

// Before a canvas is gathered anew: each put-off run is marked so that the walk writes it.
void FlushPutOff(std::vector<PutOff>& list) {
    for (auto& p : list)
        if (RectTransform* rt = p.element.Get()) rt->MarkTargetsChanged();
    list.clear();
}

// Meshes (when building them) of every canvas, lowest sort order first, and the touch targets of
// each canvas that changed since they were gathered.
void DrawCanvases() {
    auto& s = S();
    s.targetsStale = false;
    s.spare.swap(s.targets);
    s.targets.clear();
    const DrawContext top{glm::mat4(1.0f), 1.0f, true, {0.0f, 0.0f, -1.0f, -1.0f}};
    for (Canvas* canvas : s.canvases) {
        RectTransform& root = canvas->Rect();
        bool kept = false;
        CanvasTargets entry = TakeKept(s.spare, canvas, kept);
        s.putOff = &entry.putOff;
        const bool refreshed =
            kept && root.TargetsChanged() && !s.buildsMeshes && Refresh(root, root.ParentRect(), top, false, entry.targets, 0);
        s.putOff = nullptr;
        if (refreshed) {
            s.targets.push_back(std::move(entry));
            continue;
        }
        if (!kept || root.TargetsChanged() || s.buildsMeshes) {
            FlushPutOff(entry.putOff);
            s.mesh.Clear();
            s.gathered.clear();
            Gather(root, root.ParentRect(), top, !kept || s.buildsMeshes, entry.targets, 0, s.gathered);
            root.Kept().First = 0;
            entry.targets.swap(s.gathered);
            if (s.buildsMeshes) s.mesh.Flush(canvas->EditDrawList());
        }
        s.targets.push_back(std::move(entry));
    }
    s.spare.clear();
}
}  // namespace

namespace {
void RunPlacements() {
    auto& s = S();
    // A step may add or remove steps: those run from the next time. The copy keeps its room.
    s.running = s.placements;
    for (const auto& p : s.running) (*p.place)();
    s.running.clear();
}

bool ScrollsAtRest() {
    for (const auto& h : S().seenScrolls)
        if (ScrollRect* scroll = h.Get(); scroll && scroll->Enabled() && !scroll->AtRest()) return false;
    return true;
}

void LayoutStep(float deltaTime) {
    auto& s = S();
    if (s.onDemand && ScrollsAtRest()) {
        s.waiting = true;
        s.waitedDelta = deltaTime;
        return;
    }
    if (s.onDemand) {
        s.waiting = false;  // what the steps read is brought up to date by this very step
        RunPlacements();    // their own hooks stood aside
    }
    UiSystem::Update(deltaTime);
}
}  // namespace

void UiSystem::Install() {
    Uninstall();
    auto& s = S();
    // A frame whose touches will hit-test the UI brings it up to date first, before anything of
    // the frame has moved: the touches meet the screen as the last frame left it.
    s.touchHook = FrameLoop::AddHook(FramePhase::Input, [] {
        if (S().waiting && !Input::Touches().empty()) BringUpToDate();
    }, -1000);
    s.inputHook = FrameLoop::AddHook(FramePhase::Input, [] { EventSystem::Process(Input::Touches()); }, 100);
    s.layoutHook = FrameLoop::AddHook(FramePhase::UiLayout, [] { LayoutStep(Time::UnscaledDeltaTime()); });
}

void UiSystem::Uninstall() {
    auto& s = S();
    if (s.touchHook) FrameLoop::RemoveHook(s.touchHook);
    if (s.inputHook) FrameLoop::RemoveHook(s.inputHook);
    if (s.layoutHook) FrameLoop::RemoveHook(s.layoutHook);
    s.touchHook = s.inputHook = s.layoutHook = 0;
    s.waiting = false;
}

void UiSystem::SetLayoutOnDemand(bool onDemand) {
    auto& s = S();
    if (!onDemand) BringUpToDate();
    s.onDemand = onDemand;
}

bool UiSystem::LayoutOnDemand() { return S().onDemand; }

void UiSystem::BringUpToDate() {
    auto& s = S();
    if (!s.waiting || s.bringing) return;
    s.bringing = true;
    RunPlacements();
    Update(s.waitedDelta);
    s.bringing = false;
}

int UiSystem::AddPlacement(std::function<void()> place, int order) {
    auto shared = std::make_shared<std::function<void()>>(std::move(place));
    // On demand the UI's own step runs it; without that step installed, nothing would.
    const int id = FrameLoop::AddHook(FramePhase::UiLayout, [shared] {
        if (!S().onDemand || !S().layoutHook) (*shared)();
    }, order);
    auto& list = S().placements;
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Placement& p) { return o < p.order; });
    list.insert(at, Placement{id, order, std::move(shared)});
    return id;
}

void UiSystem::RemovePlacement(int id) {
    FrameLoop::RemoveHook(id);
    std::erase_if(S().placements, [id](const Placement& p) { return p.id == id; });
}

void UiSystem::Update(float deltaTime) {
    auto& s = S();
    s.waiting = false;
    WorldAnchor::Active(s.anchors);
    for (auto* anchor : s.anchors) anchor->Place();
    Canvas::Active(s.canvases);
    s.scrolls.clear();
    for (Canvas* canvas : s.canvases) {
        canvas->FitScreen();
        RectTransform& root = canvas->Rect();
        LayoutPass(root, root.ParentRect(), RootParentSize(root), false);
    }
    s.seenScrolls.clear();
    for (auto* scroll : s.scrolls) {
        scroll->Tick(deltaTime);
        s.seenScrolls.emplace_back(scroll);
    }
    if (s.buildsMeshes) {
        DrawCanvases();
    } else {
        // Nothing is drawn: the touch targets are gathered when a touch first asks for them, and
        // only for the canvases in which something changed.
        s.targetsStale = true;
        s.mesh.Clear();
        for (Canvas* canvas : s.canvases)
            if (!canvas->DrawList().Indices.empty()) s.mesh.Flush(canvas->EditDrawList());
    }
}

void UiSystem::SetBuildsMeshes(bool build) { S().buildsMeshes = build; }

void UiSystem::DrawLists(std::vector<const UiDrawList*>& out) {
    BringUpToDate();
    out.clear();
    for (Canvas* c : Canvas::Active()) out.push_back(&c->DrawList());
}

namespace {
// Whether a canvas group between the element and its canvas lets touches through.
bool PassedThrough(const Graphic& g, const Transform& canvasRoot) {
    for (const Transform* t = &g.transform(); t; t = t->Parent()) {
        if (auto* rt = t->gameObject().GetComponent<RectTransform>())
            for (CanvasGroup* group : rt->Parts().Groups)
                if (group->Enabled() && !group->BlocksRaycasts) return true;
        if (t == &canvasRoot) break;
    }
    return false;
}

// The target's element when it takes touches at all (a put-off target is nowhere near the touch)
// and the point lies in its box.
Graphic* Touchable(const Target& t, glm::vec2 p) {
    if (t.Stale) return nullptr;
    if (t.Box.z >= t.Box.x && (p.x < t.Box.x || p.x > t.Box.z || p.y < t.Box.y || p.y > t.Box.w)) return nullptr;
    Graphic* g = t.Element.Get();
    return g && g->RaycastTarget ? g : nullptr;
}

// The element `g` of a touchable target when the point (in screen pixels and in canvas world
// units) hits it.
Graphic* HitOf(Graphic* g, const Target& t, const Transform& canvasRoot, glm::vec2 screenPoint, glm::vec2 world) {
    if (!g->IsActiveAndEnabled()) return nullptr;
    if (t.Clip.z >= t.Clip.x &&
        (screenPoint.x < t.Clip.x || screenPoint.x > t.Clip.z || screenPoint.y < t.Clip.y || screenPoint.y > t.Clip.w))
        return nullptr;
    const glm::vec2 local(t.WorldToLocal * glm::vec4(world, 0.0f, 1.0f));
    return g->HitTest(local) && !PassedThrough(*g, canvasRoot) ? g : nullptr;
}

// The targets brought up to date for a touch at `screenPoint`.
void FreshTargets(glm::vec2 screenPoint) {
    auto& s = S();
    if (!s.targetsStale) return;
    Canvas::Active(s.canvases);
    s.probing = true;
    s.probe = screenPoint;
    DrawCanvases();
    s.probing = false;
}

// A touch near a put-off run writes it first (or, should it no longer hold the same elements,
// gathers its canvas anew).
void WritePutOffNear(CanvasTargets& entry, glm::vec2 screenPoint) {
    auto& s = S();
    for (size_t i = 0; i < entry.putOff.size();) {
        {
            const PutOff& far = entry.putOff[i];
            const glm::vec4& b = far.bounds;
            const bool near = screenPoint.x >= b.x && screenPoint.x <= b.z && screenPoint.y >= b.y && screenPoint.y <= b.w;
            if (!near && far.element.Get()) {
                ++i;
                continue;
            }
        }
        const PutOff p = entry.putOff[i];  // the walk below may drop it from the list
        RectTransform* rt = p.element.Get();
        s.putOff = &entry.putOff;
        const bool written = rt && rt->ParentRect() == p.parent && Refresh(*rt, p.parent, p.above, true, entry.targets, p.at);
        s.putOff = nullptr;
        if (!written) {
            Canvas* canvas = entry.canvas.Get();
            if (!canvas) return;
            FlushPutOff(entry.putOff);
            RectTransform& root = canvas->Rect();
            const DrawContext top{glm::mat4(1.0f), 1.0f, true, {0.0f, 0.0f, -1.0f, -1.0f}};
            s.gathered.clear();
            Gather(root, root.ParentRect(), top, false, entry.targets, 0, s.gathered);
            root.Kept().First = 0;
            entry.targets.swap(s.gathered);
            return;
        }
        i = 0;  // written: it left the list, and runs put off inside it with it
    }
}
}  // namespace

namespace {
// Every hit under the point, topmost first, until `take` says it has what it wants.
template <class Take>
void VisitHits(glm::vec2 screenPoint, Take&& take) {
    UiSystem::BringUpToDate();
    FreshTargets(screenPoint);
    const glm::vec2 world = ScreenToWorld(screenPoint);
    auto& canvases = S().targets;
    for (size_t c = canvases.size(); c-- > 0;) {
        Canvas* canvas = canvases[c].canvas.Get();
        if (!canvas) continue;
        if (!canvases[c].putOff.empty()) WritePutOffNear(canvases[c], screenPoint);
        const Transform& root = canvas->transform();
        auto& targets = canvases[c].targets;
        for (size_t i = targets.size(); i-- > 0;) {
            Graphic* g = Touchable(targets[i], screenPoint);
            if (g && HitOf(g, targets[i], root, screenPoint, world) && take(*g)) return;
        }
    }
}
}  // namespace

GameObject* UiSystem::Raycast(glm::vec2 screenPoint) {
    GameObject* hit = nullptr;
    VisitHits(screenPoint, [&hit](Graphic& g) {
        hit = &g.gameObject();
        return true;
    });
    return hit;
}

void UiSystem::RaycastAll(const Canvas& canvas, glm::vec2 screenPoint, std::vector<GameObject*>& hits) {
    const Transform& root = canvas.transform();
    VisitHits(screenPoint, [&](Graphic& g) {
        if (g.transform().IsChildOf(root)) hits.push_back(&g.gameObject());
        return false;
    });
}

}  // namespace Engine::Ui
