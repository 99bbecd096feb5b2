/*
 * Reads and writes one wallet through callbacks, so the amounts stay with their owner and are
 * looked up afresh when needed. Coins use the balance getter and setter, while other types go
 * straight to the map.
 */
#include "frame/providers/ResourcesData.h"

#include "frame/providers/SaturatingMath.h"

#include <stdexcept>

namespace Game::Runtime::Data::ResourceSystem {

ResourcesData::ResourcesData(std::function<ResourceMap&()> getDict, std::function<int32_t()> getCurrency,
                             std::function<void(int32_t)> setCurrency)
    : _getDict(std::move(getDict)), _getCurrency(std::move(getCurrency)), _setCurrency(std::move(setCurrency)) {
    if (!_getDict) throw std::invalid_argument("getDict");
}

int32_t ResourcesData::Get(ResourceType type) const {
    if (type == ResourceType::Coin) return _getCurrency ? _getCurrency() : 0;
    const auto* amount = _getDict().TryGet(type);
    return amount ? *amount : 0;
}

void ResourcesData::Set(ResourceType type, int32_t value) {
    if (type == ResourceType::Coin) {
        // Without a setter a coin write is dropped; it must not fall through to the map, where Get
        // does not look for coins.
        if (_setCurrency) _setCurrency(value);
        return;
    }
    _getDict()[type] = value;
}

void ResourcesData::AddAll(int32_t count) {
    for (auto& [type, amount] : _getDict()) amount = Providers::SaturatingAdd(amount, count);
}

}  // namespace Game::Runtime::Data::ResourceSystem
