#include "world/arrows/ArrowIndicatorService.h"

#include "frame/config/MainConfig.h"
#include "platform/core/Log.h"
#include "shared/factories/ItemGenerator.h"

namespace Game::Runtime::Gameplay::ArrowIndicator {

ArrowIndicatorService::ArrowIndicatorService(Services::Items::ItemGenerator& itemGenerator,
                                             Services::Factories::Factory& factory, const Data::Configs::MainConfig& config)
    : _itemGenerator(itemGenerator), _factory(factory), _prefabName(config.Factory.Quests.ArrowIndicatorPrefab) {
    if (_prefabName.empty()) _prefabName = ArrowIndicator::TemplateName;
}

ArrowIndicator* ArrowIndicatorService::GetArrowIndicator() {
    if (!_pool) {
        auto prefab = _factory.FindTemplate(_prefabName);
        if (!prefab) return nullptr;
        _pool = std::make_unique<Services::ObjectPool::UniversalPoolGO<ArrowIndicator>>(std::move(*prefab), POOL_NAME, _factory);
    }
    ArrowIndicator* arrow = _pool->Get();
    if (arrow && _itemGenerator.WorldContainer()) arrow->transform().SetParent(_itemGenerator.WorldContainer(), true);
    return arrow;
}

void ArrowIndicatorService::ShowArrow(Engine::Transform& target, Size size, Height height) {
    if (auto it = _activeIndicators.find(&target); it != _activeIndicators.end()) {
        if (FindArrow(target)) return;
        // The entry outlived its target (an object made anew at the same place in memory).
        if (auto* stale = it->second.Get()) stale->Hide();
        _activeIndicators.erase(it);
    }
    ArrowIndicator* arrow = GetArrowIndicator();
    if (!arrow) return;
    arrow->AttachTo(target, size, height);
    arrow->Show();
    _activeIndicators[&target] = Engine::Handle<ArrowIndicator>(arrow);
}

void ArrowIndicatorService::HideArrow(const Engine::Transform& target) {
    auto it = _activeIndicators.find(&target);
    if (it == _activeIndicators.end()) return;
    if (auto* arrow = it->second.Get()) arrow->Hide();
    _activeIndicators.erase(it);
}

void ArrowIndicatorService::HideAll() {
    for (auto& [target, handle] : _activeIndicators)
        if (auto* arrow = handle.Get()) arrow->Hide();
    _activeIndicators.clear();
}

ArrowIndicator* ArrowIndicatorService::FindArrow(const Engine::Transform& target) const {
    auto it = _activeIndicators.find(&target);
    if (it == _activeIndicators.end()) return nullptr;
    ArrowIndicator* arrow = it->second.Get();
    // An arrow whose target went away while it was shown answers for nothing new.
    return arrow && arrow->Target() == &target ? arrow : nullptr;
}

}  // namespace Game::Runtime::Gameplay::ArrowIndicator
