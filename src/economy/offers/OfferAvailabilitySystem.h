#pragma once
// Whether an offer may be shown at all: the offer group enables it and the player does not own
// what it sells yet.
#include "frame/save/data/OfferType.h"
#include "platform/core/Event.h"

namespace Game::Runtime::Services::Economy {

class OffersConfigService;
class PlayerFeatures;

class OfferAvailabilitySystem final {
public:
    OfferAvailabilitySystem(OffersConfigService& offersConfig, PlayerFeatures& playerFeatures);

    bool CanShow(Data::OfferType type) const;
    // NoAds when it can show, else NoAdsBundle with its own answer.
    bool TryGetSimpleOfferType(Data::OfferType& type) const;

    Engine::Event<> OnStateChanged;

private:
    OffersConfigService& _offersConfig;
    PlayerFeatures& _playerFeatures;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Services::Economy
