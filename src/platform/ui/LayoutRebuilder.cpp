/*
 * Walks the rects below a root twice, children first and then parents first, with the same step at
 * each element. An inactive element ends the walk there, so its subtree keeps its old layout.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Engine::Ui {
namespace {

void Children(RectTransform& rt, void (*visit)(RectTransform&)) {
    for (Transform* child : rt.transform().Children())
        if (auto* c = child->gameObject().GetComponent<RectTransform>()) visit(*c);
}

void Fit(RectTransform& rt) {
    auto& go = rt.gameObject();
    if (!go.ActiveSelf()) return;
    rt.Sync();
    // The fitter goes before the group, so the children are arranged inside the size just fitted.
    if (auto* f = go.GetComponent<ContentSizeFitter>(); f && f->Enabled()) f->Apply();
    if (auto* g = go.GetComponent<LayoutGroup>(); g && g->Enabled()) g->Arrange();
}

void BottomUp(RectTransform& rt) {
    if (!rt.gameObject().ActiveSelf()) return;
    Children(rt, BottomUp);
    Fit(rt);
}

void TopDown(RectTransform& rt) {
    if (!rt.gameObject().ActiveSelf()) return;
    Fit(rt);
    Children(rt, TopDown);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    BottomUp(root);
    TopDown(root);
}

}  // namespace Engine::Ui
