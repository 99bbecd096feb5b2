/*
 * Keeps a list of enabled anchors and moves an element over its projected world point. OnEnable
 * and OnDisable maintain the shared list, Active copies out the entries that are active at that
 * moment, and Place does the work for a single anchor.
 */
#include "platform/ui/WorldAnchor.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Engine::Ui {
namespace {
std::vector<WorldAnchor*>& Registry() {
    static std::vector<WorldAnchor*> list;
    return list;
}
}  // namespace

std::vector<WorldAnchor*> WorldAnchor::Active() {
    std::vector<WorldAnchor*> out;
    Active(out);
    return out;
}

void WorldAnchor::Active(std::vector<WorldAnchor*>& out) {
    out.clear();
    for (auto* a : Registry())
        if (a->IsActiveAndEnabled()) out.push_back(a);
}

void WorldAnchor::OnEnable() {
    auto& r = Registry();
    // The search keeps an anchor from being listed twice.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void WorldAnchor::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void WorldAnchor::OnDestroy() { OnDisable(); }

void WorldAnchor::Place() {
    if (!Projection) return;
    const glm::vec3 point = (Target ? Target->transform().Position() : WorldPoint) + WorldOffset;
    const glm::vec3 screen = Projection(point);
    const bool shown = !(HideBehindCamera && screen.z < 0.0f);
    if (shown != _shown) {
        _shown = shown;
        // The touch targets skip a hidden element.
        if (auto* rt = gameObject().GetComponent<RectTransform>()) rt->MarkChanged(false);
    }
    // A hidden element keeps its last position until its point is in front of the camera again.
    if (!_shown) return;
    const glm::vec2 world = ScreenToWorld(glm::vec2(screen) + ScreenOffset);
    auto& rt = gameObject().GetOrAddComponent<RectTransform>();
    // The order matters: the parent chain is synced first, then the world position is written,
    // then this rect syncs. Only x and y follow the projection; z is carried over.
    if (auto* parent = rt.ParentRect()) parent->SyncChain();
    const float z = transform().Position().z;
    transform().SetPosition({world.x, world.y, z});
    rt.Sync();
}

}  // namespace Engine::Ui
