#pragma once
// The six gem packs of the store; the larger four also take the forced ads away.
//
// A pack is granted when its order is paid: bought here, or delivered by the store with nobody
// waiting (paid after a deferral, or again after the game was closed). The no-ads mark of the
// larger packs comes back on a reinstall with the store's record of the player's orders.
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/data/OrderedSet.h"
#include "platform/di/Hooks.h"

#include <array>
#include <glm/vec3.hpp>
#include <string>

namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}

namespace Game::Runtime::Services::Economy {

class IAPService;
class PlayerFeatures;
class PurchasesSystem;
class RewardSystem;
struct IapPurchase;

struct GemsPackShopItem {
    int32_t Gems = 0;
    IapPurchase* Iap = nullptr;
    bool GivesNoAds = false;
    int32_t OldGems = 0;
};

class ShopGemsSystem final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    static constexpr size_t PacksCount = 6;

    ShopGemsSystem(PurchasesSystem& purchasesSystem, PlayerFeatures& playerFeatures,
                   SaveLoad::SaveLoadManager& saveLoadManager, RewardSystem& rewardSystem, IAPService& purchasesService);

    // Index 0 to 5; any other index reads the first pack.
    const GemsPackShopItem& GetShopItem(int32_t index) const;
    Engine::Task<bool> BuyGemsPack(int32_t index, glm::vec3 from, std::string context);

    void Dispose() override;

private:
    const GemsPackShopItem* FindByProduct(const std::string& productId) const;
    void Grant(const GemsPackShopItem& pack, glm::vec3 from);

    std::array<GemsPackShopItem, PacksCount> _gemsPackShopItems;
    PurchasesSystem& _purchasesSystem;
    PlayerFeatures& _playerFeatures;
    SaveLoad::SaveLoadManager& _saveLoadManager;
    RewardSystem& _rewardSystem;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Services::Economy
