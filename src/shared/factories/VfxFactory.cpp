/*
 * Hands out pooled effects: a request finds or builds the pool of its type, takes an item from it,
 * poses it and then gives it the update service. Pools live in a map owned here until disposal, so
 * a pointer to one is good only until then.
 */
#include "shared/factories/VfxFactory.h"

#include <fmt/format.h>

namespace Game::Runtime::Services::Factories {

VfxFactory::VfxFactory(const Data::Configs::MainConfig& config, Entities::UpdateEntityService& updateService,
                       Factory& factory)
    : _config(config.Factory), _updateService(updateService), _factory(factory) {
    Gameplay::VFX::VfxItem::RegisterTemplateType();
}

// A failed build stores nothing, so the next request for that type searches the configuration
// again and logs again.
VfxFactory::Pool* VfxFactory::GetPool(Data::VFXType type) {
    if (auto it = _vfxPools.find(type); it != _vfxPools.end()) return it->second.get();
    const Data::Configs::VFXFactoryItem* entry = nullptr;
    // With two entries of one type, the first in configuration order decides the template.
    for (const auto& item : _config.VfxCollection)
        if (item.Type == type) {
            entry = &item;
            break;
        }
    if (!entry) {
        Engine::Log::Error("[VfxFactory] No effect of type {} in the configuration", Engine::EnumName(type));
        return nullptr;
    }
    auto prefab = _factory.FindTemplate(entry->Prefab);
    if (!prefab) return nullptr;
    auto pool = std::make_unique<Pool>(std::move(*prefab), fmt::format("{}_POOL", Engine::EnumName(type)), _factory,
                                       Pool::DEFAULT_CAPACITY, Pool::MAX_SIZE);
    return _vfxPools.emplace(type, std::move(pool)).first->second.get();
}

Gameplay::VFX::IVfxItem* VfxFactory::Get(Data::VFXType type, const glm::vec3& position, const glm::quat& rotation) {
    Pool* pool = GetPool(type);
    if (!pool) return nullptr;
    Gameplay::VFX::VfxItem* item = pool->Get();
    if (!item) return nullptr;
    // The pose is set before PreInit, so the item is already in place when it receives the update
    // service.
    item->transform().SetPositionAndRotation(position, rotation);
    item->PreInit(_updateService);
    return item;
}

void VfxFactory::Dispose() {
    for (auto& [type, pool] : _vfxPools) pool->Clear();
    _vfxPools.clear();
}

}  // namespace Game::Runtime::Services::Factories
