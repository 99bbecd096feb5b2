#pragma once
// Buying the variant of an offer that is on sale, granting its features and gems, and granting
// again what the store restores (the features, never the gems twice).
#include "economy/offers/OfferProduct.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

#include <glm/vec3.hpp>
#include <string>

namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}

namespace Game::Runtime::Services::Economy {

class IAPService;
class IPurchasesPresentation;
class OffersService;
class PlayerFeatures;
class PurchasesSystem;
class RewardSystem;

class OffersSystem final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    OffersSystem(OffersService& offersService, PurchasesSystem& purchasesSystem, IAPService& purchasesService,
                 PlayerFeatures& playerFeatures, RewardSystem& rewardSystem, SaveLoad::SaveLoadManager& saveLoadManager,
                 IPurchasesPresentation& purchasesPresentation);

    void Run();
    bool TryGetCurrentOfferProduct(Data::OfferType type, const OfferProduct::Variant*& variant) const;
    int32_t GetRemainingOfferSeconds(Data::OfferType type) const;
    // Completes when the purchase and any gem flight are done; callers need not wait.
    Engine::Task<void> PurchaseOffer(Data::OfferType type, glm::vec3 from, std::string context);
    void ApplyOfferFeatures(Data::OfferType type);

    void Dispose() override;

    Engine::Event<Data::OfferType> OnOfferChanged;

private:
    OffersService& _offersService;
    PurchasesSystem& _purchasesSystem;
    PlayerFeatures& _playerFeatures;
    RewardSystem& _rewardSystem;
    SaveLoad::SaveLoadManager& _saveLoadManager;
    IPurchasesPresentation& _purchasesPresentation;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Services::Economy
