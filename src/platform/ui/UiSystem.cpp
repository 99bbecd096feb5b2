#include "platform/ui/UiSystem.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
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

namespace Engine::Ui {
namespace {
struct Target {
    Handle<Ui::Graphic> Element;
    glm::mat4 WorldToLocal;
    glm::vec4 Clip;  // x0, y0, x1, y1 screen pixels; x1 < x0: none
};

struct SystemState {
    int inputHook = 0;
    int layoutHook = 0;
    std::vector<Target> targets;  // drawing order, canvases from the lowest sort order
    std::vector<Canvas*> canvases;
    std::vector<ScrollRect*> scrolls;
    UiMesh mesh;
    bool buildsMeshes = true;
    bool targetsStale = false;  // no canvas walk since the last layout
};
SystemState& S() {
    static SystemState state;
    return state;
}

// Top down, each element placed from its parent's size as the walk already knows it.
void LayoutPass(RectTransform& rt, const RectTransform* parent, glm::vec2 parentSize) {
    auto& go = rt.gameObject();
    if (!go.ActiveSelf()) return;
    rt.SyncUnder(parent, parentSize);
    const UiParts& parts = rt.Parts();
    if (auto* f = parts.Fitter; f && f->Enabled()) f->Apply();
    if (auto* g = parts.Group; g && g->Enabled()) g->Arrange();
    if (auto* s = parts.Scroll; s && s->Enabled()) S().scrolls.push_back(s);
    const glm::vec2 size = rt.SizeUnder(parentSize);  // after the fitter had its say
    for (Transform* child : rt.transform().Children())
        if (auto* c = child->gameObject().GetComponent<RectTransform>()) LayoutPass(*c, &rt, size);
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

// Sizes are frozen for the walk, so each element is placed from the parent the walk comes from.
void DrawPass(RectTransform& rt, const RectTransform* parent, const glm::mat4& parentWorld, float alpha, bool blocks,
              glm::vec4 clip) {
    auto& go = rt.gameObject();
    if (!go.ActiveSelf()) return;
    const UiParts& parts = rt.Parts();
    if (auto* anchor = parts.Anchor; anchor && anchor->Enabled() && !anchor->IsShown()) return;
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
    if (clip.z >= clip.x) {
        const int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
        mesh.SetClip({x0, y0, static_cast<int>(std::ceil(clip.z)) - x0, static_cast<int>(std::ceil(clip.w)) - y0});
    } else {
        mesh.SetClip({0, 0, -1, -1});
    }
    bool inverted = false;
    glm::mat4 inverse(1.0f);
    for (Graphic* g : parts.Graphics) {
        if (!g->Enabled()) continue;
        if (S().buildsMeshes) g->Populate(mesh, world, alpha);
        if (g->RaycastTarget && blocks) {
            if (!inverted) {
                inverse = glm::affineInverse(world);  // UI matrices place, turn and scale only
                inverted = true;
            }
            S().targets.push_back({Handle<Graphic>(g), inverse, clip});
        }
    }
    for (Transform* child : rt.transform().Children())
        if (auto* c = child->gameObject().GetComponent<RectTransform>()) DrawPass(*c, &rt, world, alpha, blocks, clip);
}
// Meshes (when building them) and touch targets of every canvas, lowest sort order first.
void DrawCanvases() {
    auto& s = S();
    s.targets.clear();
    s.targetsStale = false;
    RectTransform::BeginFrozenSizes();
    for (Canvas* canvas : s.canvases) {
        s.mesh.Clear();
        DrawPass(canvas->Rect(), canvas->Rect().ParentRect(), glm::mat4(1.0f), 1.0f, true, {0.0f, 0.0f, -1.0f, -1.0f});
        s.mesh.Flush(canvas->EditDrawList());
    }
    RectTransform::EndFrozenSizes();
}
}  // namespace

void UiSystem::Install() {
    Uninstall();
    auto& s = S();
    s.inputHook = FrameLoop::AddHook(FramePhase::Input, [] { EventSystem::Process(Input::Touches()); }, 100);
    s.layoutHook = FrameLoop::AddHook(FramePhase::UiLayout, [] { Update(Time::UnscaledDeltaTime()); });
}

void UiSystem::Uninstall() {
    auto& s = S();
    if (s.inputHook) FrameLoop::RemoveHook(s.inputHook);
    if (s.layoutHook) FrameLoop::RemoveHook(s.layoutHook);
    s.inputHook = s.layoutHook = 0;
}

void UiSystem::Update(float deltaTime) {
    auto& s = S();
    for (auto* anchor : WorldAnchor::Active()) anchor->Place();
    s.canvases = Canvas::Active();
    s.scrolls.clear();
    for (Canvas* canvas : s.canvases) {
        canvas->FitScreen();
        LayoutPass(canvas->Rect(), canvas->Rect().ParentRect(), RootParentSize(canvas->Rect()));
    }
    for (auto* scroll : s.scrolls) scroll->Tick(deltaTime);
    if (s.buildsMeshes) {
        DrawCanvases();
    } else {
        // Nothing is drawn: the touch targets are gathered when a touch first asks for them.
        s.targets.clear();
        s.targetsStale = true;
        s.mesh.Clear();
        for (Canvas* canvas : s.canvases)
            if (!canvas->DrawList().Indices.empty()) s.mesh.Flush(canvas->EditDrawList());
    }
}

void UiSystem::SetBuildsMeshes(bool build) { S().buildsMeshes = build; }

void UiSystem::DrawLists(std::vector<const UiDrawList*>& out) {
    out.clear();
    for (Canvas* c : Canvas::Active()) out.push_back(&c->DrawList());
}

namespace {
// The target's element when the point (in screen pixels and in canvas world units) hits it.
Graphic* HitOf(const Target& t, glm::vec2 screenPoint, glm::vec2 world) {
    Graphic* g = t.Element.Get();
    if (!g || !g->IsActiveAndEnabled()) return nullptr;
    if (t.Clip.z >= t.Clip.x &&
        (screenPoint.x < t.Clip.x || screenPoint.x > t.Clip.z || screenPoint.y < t.Clip.y || screenPoint.y > t.Clip.w))
        return nullptr;
    const glm::vec2 local(t.WorldToLocal * glm::vec4(world, 0.0f, 1.0f));
    return g->HitTest(local) ? g : nullptr;
}

void FreshTargets() {
    if (!S().targetsStale) return;
    S().canvases = Canvas::Active();
    DrawCanvases();
}
}  // namespace

GameObject* UiSystem::Raycast(glm::vec2 screenPoint) {
    FreshTargets();
    const glm::vec2 world = ScreenToWorld(screenPoint);
    auto& targets = S().targets;
    for (size_t i = targets.size(); i-- > 0;)
        if (Graphic* g = HitOf(targets[i], screenPoint, world)) return &g->gameObject();
    return nullptr;
}

void UiSystem::RaycastAll(const Canvas& canvas, glm::vec2 screenPoint, std::vector<GameObject*>& hits) {
    FreshTargets();
    const glm::vec2 world = ScreenToWorld(screenPoint);
    const Transform& root = canvas.transform();
    auto& targets = S().targets;
    for (size_t i = targets.size(); i-- > 0;)
        if (Graphic* g = HitOf(targets[i], screenPoint, world); g && g->transform().IsChildOf(root))
            hits.push_back(&g->gameObject());
}

}  // namespace Engine::Ui
