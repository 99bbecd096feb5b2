#pragma once
// Which offers the remote offer group shows.
#include "frame/save/data/OfferType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

#include <set>

namespace Game::Runtime::Services::Economy {

class OffersConfigService final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    OffersConfigService();

    // Group 0 the baseline set, group 1 the group-A set, any other group nothing.
    bool IsEnabled(Data::OfferType type) const;
    void Dispose() override { _remote.Reset(); }

    Engine::Event<> OnStateChanged;

private:
    std::set<Data::OfferType> _offersBaseline{Data::OfferType::NoAdsPass, Data::OfferType::UnlimCapacity,
                                              Data::OfferType::NoAds};
    std::set<Data::OfferType> _offersGroupA{Data::OfferType::NoAdsPass, Data::OfferType::NoAdsBundle};
    Engine::Subscription _remote;
};

}  // namespace Game::Runtime::Services::Economy
