#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float w = std::log2(screen.x / reference.x);
    const float h = std::log2(screen.y / reference.y);
    const float m = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(w + (h - w) * m);
}

float Canvas::ScaleFactor() const {
    const glm::vec2 screen = Screen::Size();
    // Compared as cross products: a screen of exactly the reference shape is not narrower.
    const bool narrower = screen.x * ReferenceResolution.y < ReferenceResolution.x * screen.y;
    const float match = MatchWidthWhenNarrower && narrower ? 0.0f : MatchWidthOrHeight;
    if (screen != _scaledScreen || ReferenceResolution != _scaledReference || match != _scaledMatch) {
        _scale = ScaleFor(screen, ReferenceResolution, match);
        _scaledScreen = screen;
        _scaledReference = ReferenceResolution;
        _scaledMatch = match;
    }
    return _scale;
}

RectTransform& Canvas::Rect() const {
    GameObject& go = gameObject();
    if (!_rect || _rectComponents != go.ComponentsVersion()) {
        _rect = &go.GetOrAddComponent<RectTransform>();
        _rectComponents = go.ComponentsVersion();  // after the add, if it added one
    }
    return *_rect;
}

void Canvas::Awake() { gameObject().GetOrAddComponent<RectTransform>(); }

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Canvas::OnDestroy() { OnDisable(); }

std::vector<Canvas*> Canvas::Active() {
    std::vector<Canvas*> out;
    Active(out);
    return out;
}

void Canvas::Active(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry()) {
        if (!c->IsActiveAndEnabled()) continue;
        // A canvas inside another one is part of that one's tree.
        bool nested = false;
        for (Transform* t = c->transform().Parent(); t && !nested; t = t->Parent())
            nested = t->gameObject().GetComponent<Canvas>() != nullptr;
        if (!nested) out.push_back(c);
    }
    // A stable insertion sort: a handful of canvases, and no buffer to allocate as stable_sort does.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->SortOrder < out[j - 1]->SortOrder; --j) std::swap(out[j], out[j - 1]);
}

void Canvas::FitScreen() {
    const float s = ScaleFactor();
    const glm::vec2 screen = Screen::Size();
    auto& rt = Rect();
    // Under a parent rect the place would follow the parent's size, which the count does not see.
    if (&rt == _fitRect && rt.Changes() == _fitChanges && screen == _fitScreen && s == _fitScale && !rt.ParentRect())
        return;
    rt.SetAnchorMin(glm::vec2(0.5f));
    rt.SetAnchorMax(glm::vec2(0.5f));
    rt.SetPivot(glm::vec2(0.5f));
    rt.SetSizeDelta(screen / s);
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform().SetLocalScale({s, s, 1.0f});
    rt.SetAnchoredPosition(screen * 0.5f);
    _fitRect = &rt;
    _fitScreen = screen;
    _fitScale = s;
    _fitChanges = rt.Changes();
}

}  // namespace Engine::Ui
