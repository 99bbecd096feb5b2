#pragma once
// The four offer rotations, their saved state (the variant on sale and when it began) and the
// timers that end a discount while the game runs. A base variant moves on only at a scene start
// after its hours; a discount also one second after its end while the game runs.
#include "economy/offers/OfferProduct.h"
#include "frame/save/data/GameStateData.h"
#include "platform/core/Event.h"
#include "shared/util/OneShotTimer.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Game::Runtime::Services::Economy {

class OffersService final {
public:
    explicit OffersService(Data::GameStateData& data);

    void OnSessionStart();
    // False while the type has no saved state (before the first session start).
    bool TryGetCurrent(Data::OfferType type, const OfferProduct::Variant*& variant) const;
    int32_t GetRemainingSeconds(Data::OfferType type) const;
    const OfferProduct* GetProduct(Data::OfferType type) const;
    // The first rotation, in offer order, that sells the product.
    bool TryFindOfferByPurchaseId(std::string_view productId, const OfferProduct*& offer) const;
    void UpdateOffer(Data::OfferType type) { CheckOffer(type, false); }

    // Offer order: NoAds, NoAdsPass, NoAdsBundle, UnlimCapacity.
    const std::vector<OfferProduct>& Offers() const { return _offers; }

    Engine::Event<Data::OfferType> OnStateChanged;

private:
    void CheckOffer(Data::OfferType type, bool isStart);
    Engine::OrderedMap<Data::OfferType, Data::OfferState>& States();
    const Data::OfferState* State(Data::OfferType type) const;

    std::vector<OfferProduct> _offers;
    Data::GameStateData& _data;
    std::map<Data::OfferType, std::unique_ptr<Util::OneShotTimer>> _timers;
};

}  // namespace Game::Runtime::Services::Economy
