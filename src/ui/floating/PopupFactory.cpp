/*
 * Hands out pooled floating texts, creating the pool on the first request that finds its template.
 * The config is held by reference and must outlive the factory.
 */
#include "ui/floating/PopupFactory.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Services::Factories {

PopupFactory::PopupFactory(const Data::Configs::MainConfig& config, Factory& factory)
    : _config(config.Factory), _factory(factory) {}

UI::PopupText* PopupFactory::Get(const glm::vec3& position, const glm::quat& rotation, Engine::Transform& parent) {
    if (!_pool) {
        // An unset template name skips the lookup. A failed attempt leaves the pool empty, so the
        // next call tries again, but without a second warning.
        auto prefab = _config.PopupPrefab.empty() ? std::nullopt : _factory.FindTemplate(_config.PopupPrefab);
        if (!prefab) {
            if (!_warned) Engine::Log::Warning("[PopupFactory] No floating text template '{}'", _config.PopupPrefab);
            _warned = true;
            return nullptr;
        }
        _pool = std::make_unique<ObjectPool::UniversalPoolGO<UI::PopupText>>(*prefab, PoolName, _factory);
    }
    UI::PopupText* popup = _pool->Get();
    if (!popup) return nullptr;
    // Parenting comes first because keeping the world placement can change the local scale; the
    // position and PreInit then settle the final state.
    popup->transform().SetParent(&parent, true);
    popup->transform().SetPositionAndRotation(position, rotation);
    popup->PreInit();
    return popup;
}

void PopupFactory::Dispose() {
    if (_pool) _pool->Clear();
}

}  // namespace Game::Runtime::Services::Factories
