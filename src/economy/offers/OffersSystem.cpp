/*
 * Connects the offer rotations to the store, the player's features and the gem rewards. A purchase
 * takes the variant on sale, waits for the store, unlocks the features with a forced save, and
 * then pays the gems. Two store events reach the same grants without a waiting buyer: restored
 * purchases unlock features, while a late delivery also pays gems. Changes in the rotations are
 * passed on through OnOfferChanged.
 */
#include "economy/offers/OffersSystem.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/offers/OffersService.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/store/IAPService.h"
#include "economy/store/IPurchasesPresentation.h"
#include "economy/store/IapPurchases.h"
#include "economy/store/PurchasesSystem.h"
#include "frame/constants/GameConstants.h"
#include "frame/save/SaveLoadManager.h"

namespace Game::Runtime::Services::Economy {

using Data::OfferType;
using Feature = PlayerFeatures::FeatureType;

OffersSystem::OffersSystem(OffersService& offersService, PurchasesSystem& purchasesSystem,
                           IAPService& purchasesService, PlayerFeatures& playerFeatures, RewardSystem& rewardSystem,
                           SaveLoad::SaveLoadManager& saveLoadManager, IPurchasesPresentation& purchasesPresentation)
    : _offersService(offersService),
      _purchasesSystem(purchasesSystem),
      _playerFeatures(playerFeatures),
      _rewardSystem(rewardSystem),
      _saveLoadManager(saveLoadManager),
      _purchasesPresentation(purchasesPresentation) {
    // Restored ids that belong to no offer are skipped. A discounted id leads to the same offer as
    // its base, so both restore the same features.
    _subscriptions += purchasesService.LoadAllPurchases.Subscribe([this](const Engine::OrderedSet<std::string>& ids) {
        for (const auto& id : ids) {
            const OfferProduct* offer = nullptr;
            if (_offersService.TryFindOfferByPurchaseId(id, offer)) ApplyOfferFeatures(offer->OfferType);
        }
    });
    // Paid with nobody waiting (after a deferral): everything the offer gives, once.
    _subscriptions += purchasesService.OnDeliveredWithoutBuyer.Subscribe([this](const std::string& id) {
        const OfferProduct* offer = nullptr;
        if (!_offersService.TryFindOfferByPurchaseId(id, offer)) return;
        ApplyOfferFeatures(offer->OfferType);
        // Nobody awaits this event handler, so the gem flight is let go with Forget and has no
        // start position to pass. The no-ads pass has a reward of 0 and skips this step.
        if (offer->HasGemsReward())
            _rewardSystem.GiveGems(offer->GemsReward, {}, std::string(Data::GameConstants::HardGems::Action::Shop), id)
                .Forget();
    });
    _subscriptions += _offersService.OnStateChanged.Subscribe([this](OfferType type) { OnOfferChanged(type); });
}

// Has to run before offers are read or bought, since the lookups fail while an offer has no saved
// entry.
void OffersSystem::Run() { _offersService.OnSessionStart(); }

bool OffersSystem::TryGetCurrentOfferProduct(OfferType type, const OfferProduct::Variant*& variant) const {
    return _offersService.TryGetCurrent(type, variant);
}

int32_t OffersSystem::GetRemainingOfferSeconds(OfferType type) const {
    return _offersService.GetRemainingSeconds(type);
}

Engine::Task<void> OffersSystem::PurchaseOffer(OfferType type, glm::vec3 from, std::string context) {
    const OfferProduct::Variant* variant = nullptr;
    // With nothing on sale, or a variant without a purchase, the call ends before the store is
    // asked.
    if (!_offersService.TryGetCurrent(type, variant) || !variant->Purchase) co_return;
    const OfferProduct* offer = _offersService.GetProduct(type);
    // Taken before the wait: the rotation may move on while the store is open, and the gems must
    // be reported under the product that was paid for.
    IapPurchase* purchase = variant->Purchase;
    const bool bought = co_await _purchasesSystem.Purchase(*purchase, std::move(context));
    if (!bought || !offer) co_return;
    // Features come before the gems, so that they do not wait for the icons to land.
    ApplyOfferFeatures(offer->OfferType);
    _purchasesPresentation.TryHideNoAdsWindow();
    if (offer->HasGemsReward())
        co_await _rewardSystem.GiveGems(offer->GemsReward, from,
                                        std::string(Data::GameConstants::HardGems::Action::Shop), purchase->Id);
}

// Grants by offer type, so the discount paid makes no difference. Restoring calls this again for
// features already unlocked, so it must stay free of one-time rewards such as gems.
void OffersSystem::ApplyOfferFeatures(OfferType type) {
    switch (type) {
        case OfferType::NoAds: _playerFeatures.Unlock(Feature::NoAds); break;
        case OfferType::NoAdsPass:
            _playerFeatures.Unlock(Feature::NoAds);
            _playerFeatures.Unlock(Feature::SkipAds);
            break;
        case OfferType::UnlimCapacity:
        case OfferType::NoAdsBundle:
            _playerFeatures.Unlock(Feature::NoAds);
            _playerFeatures.Unlock(Feature::UnlimCapacity);
            break;
    }
    _saveLoadManager.ForceSave();
}

// The handlers hold this object and must not be called once it is gone.
void OffersSystem::Dispose() { _subscriptions.Clear(); }

}  // namespace Game::Runtime::Services::Economy
