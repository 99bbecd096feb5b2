#pragma once
// The skins the player owns and the one equipped, kept in the shared saved record. The default
// skin is owned from the start; an equipped skin that is not owned reads as the default skin.
#include "frame/config/MainConfig.h"
#include "frame/save/data/GameStateData.h"
#include "frame/types/TrainId.h"
#include "platform/core/Event.h"

#include <string_view>

namespace Game::Runtime::Gameplay::Customization {

using Data::TrainId;
using Data::Configs::TrainItemConfig;

class SkinService {
public:
    SkinService(Data::GameStateData& data, const Data::Configs::MainConfig& config);

    int32_t UnlockedCount() const { return static_cast<int32_t>(_data.Skins ? _data.Skins->size() : 0); }
    int32_t TotalCount() const { return _config.Count(); }
    TrainId Equipped() const;
    bool IsUnlocked(TrainId id) const;
    bool IsEquipped(TrainId id) const { return id == Equipped(); }
    // Stores the choice; checks no ownership, raises nothing and does not save.
    void SetEquipped(TrainId id);
    // Owned for good; raises OnUnlocked also when it was owned already. Does not save.
    void Unlock(TrainId id);
    void Revoke(TrainId id);
    // The store skin sold under that product id; false (and the default skin) when none is.
    bool TryGetByPurchaseId(std::string_view productId, TrainId& id) const;

    // The catalogue entry; a missing entry falls back to the default skin's with one warning.
    const TrainItemConfig* GetItem(TrainId id) const;
    const Data::Configs::TrainItemsCollectionConfig& Collection() const { return _config; }
    TrainId DefaultSkin() const { return _defaultSkin; }

    Engine::Event<TrainId> OnUnlocked;

private:
    // The owned set of the shared record, made when the save has none.
    Engine::OrderedSet<std::string>& Owned() const;

    Data::GameStateData& _data;
    const Data::Configs::TrainItemsCollectionConfig& _config;
    TrainId _defaultSkin;
};

}  // namespace Game::Runtime::Gameplay::Customization
