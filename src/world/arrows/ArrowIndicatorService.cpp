/*
 * Hands out pooled arrows and remembers, by the address of a target's transform, which arrow hangs
 * over it. Showing or hiding one arrow first drops the entries whose target or arrow is gone, so
 * the lookup that follows works on live pairs. The address serves as the key, while the handles in
 * the entry decide whether it still holds.
 */
#include "world/arrows/ArrowIndicatorService.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shared/factories/ItemGenerator.h"

namespace Game::Runtime::Gameplay::ArrowIndicator {

ArrowIndicatorService::ArrowIndicatorService(Services::Items::ItemGenerator& itemGenerator)
    : _itemGenerator(itemGenerator) {}

ArrowIndicator* ArrowIndicatorService::GetArrowIndicator() {
    ArrowIndicator* arrow = _itemGenerator.GetArrowIndicator<ArrowIndicator>();
    if (arrow && _itemGenerator.WorldContainer()) arrow->transform().SetParent(_itemGenerator.WorldContainer(), true);
    return arrow;
}

// An entry stays while both of its handles resolve. If just the target is gone, the arrow is told
// to hide, unless it is already hiding.
void ArrowIndicatorService::DropDestroyedTargets() {
    std::erase_if(_activeIndicators, [](auto& item) {
        const Entry& entry = item.second;
        if (entry.Target && entry.Arrow) return false;
        if (auto* arrow = entry.Arrow.Get(); arrow && !arrow->IsHiding()) arrow->Hide();
        return true;
    });
}

const ArrowIndicatorService::Entry* ArrowIndicatorService::FindEntry(const Engine::Transform& target) const {
    auto it = _activeIndicators.find(&target);
    if (it == _activeIndicators.end()) return nullptr;
    const Entry& entry = it->second;
    // Another object now at a destroyed target's address is not that target.
    if (entry.Target.Get() != &target.gameObject() || !entry.Arrow) return nullptr;
    return &entry;
}

void ArrowIndicatorService::ShowArrow(Engine::Transform& target, Size size, Height height) {
    DropDestroyedTargets();
    // A target that already has an arrow keeps it as it is: a second call with another size or
    // height changes nothing.
    if (FindEntry(target)) return;
    ArrowIndicator* arrow = GetArrowIndicator();
    // Without an arrow nothing is recorded, so a later call tries again.
    if (!arrow) return;
    arrow->AttachTo(target, size, height);
    arrow->Show();
    _activeIndicators[&target] = Entry{&target.gameObject(), arrow};
}

void ArrowIndicatorService::HideArrow(const Engine::Transform& target) {
    DropDestroyedTargets();
    auto it = _activeIndicators.find(&target);
    if (it == _activeIndicators.end()) return;
    if (auto* arrow = it->second.Arrow.Get()) arrow->Hide();
    _activeIndicators.erase(it);
}

void ArrowIndicatorService::HideAll() {
    for (auto& [target, entry] : _activeIndicators)
        if (auto* arrow = entry.Arrow.Get()) arrow->Hide();
    _activeIndicators.clear();
}

ArrowIndicator* ArrowIndicatorService::FindArrow(const Engine::Transform& target) const {
    const Entry* entry = FindEntry(target);
    return entry ? entry->Arrow.Get() : nullptr;
}

// Tests the handles itself because a const method cannot drop dead entries, which may stay in the
// map until the next show or hide.
size_t ArrowIndicatorService::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_activeIndicators.begin(), _activeIndicators.end(),
                                             [](const auto& item) { return item.second.Target && item.second.Arrow; }));
}

}  // namespace Game::Runtime::Gameplay::ArrowIndicator
