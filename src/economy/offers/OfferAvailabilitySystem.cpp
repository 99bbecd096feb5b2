/*
 * Combines the offer configuration with the owned features into one yes or no, worked out anew on
 * each question. A change in either source is forwarded as OnStateChanged without checking whether
 * an answer differs, so listeners have to ask again.
 */
#include "economy/offers/OfferAvailabilitySystem.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/offers/OffersConfigService.h"

namespace Game::Runtime::Services::Economy {

using Data::OfferType;
using Feature = PlayerFeatures::FeatureType;

OfferAvailabilitySystem::OfferAvailabilitySystem(OffersConfigService& offersConfig, PlayerFeatures& playerFeatures)
    : _offersConfig(offersConfig), _playerFeatures(playerFeatures) {
    _subscriptions += _offersConfig.OnStateChanged.Subscribe([this] { OnStateChanged(); });
    _subscriptions += _playerFeatures.OnStateChanged.Subscribe([this] { OnStateChanged(); });
}

bool OfferAvailabilitySystem::CanShow(OfferType type) const {
    if (!_offersConfig.IsEnabled(type)) return false;
    switch (type) {
        case OfferType::NoAds:
        // Both offers depend on the same feature, so owning it hides the two together.
        case OfferType::NoAdsBundle: return !_playerFeatures.Has(Feature::NoAds);
        case OfferType::NoAdsPass: return !_playerFeatures.Has(Feature::SkipAds);
        case OfferType::UnlimCapacity: return !_playerFeatures.Has(Feature::UnlimCapacity);
    }
    // An offer type not listed above depends on the configuration alone.
    return true;
}

bool OfferAvailabilitySystem::TryGetSimpleOfferType(OfferType& type) const {
    if (CanShow(OfferType::NoAds)) {
        type = OfferType::NoAds;
        return true;
    }
    // Written even when the result is false, so `type` counts only after true.
    type = OfferType::NoAdsBundle;
    return CanShow(OfferType::NoAdsBundle);
}

}  // namespace Game::Runtime::Services::Economy
