/*
 * Keeps each offer's place in its rotation as an index and a start time in the game state, and
 * works out from these what is on sale and for how long. The rotations are built in the
 * constructor and not changed later, so pointers handed out to offers and variants stay good while
 * the service lives. OnSessionStart has to run first, as it creates or repairs the entries that
 * the lookups depend on. CheckOffer then moves an expired entry on and reports the offer to
 * listeners.
 */
#include "economy/offers/OffersService.h"

#include "economy/store/IapPurchases.h"
#include "shared/time/TimeExtensions.h"

#include <algorithm>

namespace Game::Runtime::Services::Economy {

using Data::OfferType;
using Util::Extensions::TimeExtensions;
using Variant = OfferProduct::Variant;

namespace {
std::shared_ptr<const Variant> Base(IapPurchase& purchase) {
    return std::make_shared<const Variant>(Variant{&purchase, 24, nullptr, 0, false});
}
// The new variant keeps a raw pointer to its base, so the base must also stand in the same offer's
// Variants, which keep it alive.
std::shared_ptr<const Variant> Discount(IapPurchase& purchase, const std::shared_ptr<const Variant>& base,
                                        int32_t percent, bool popup = false) {
    return std::make_shared<const Variant>(Variant{&purchase, 24, base.get(), percent, popup});
}
// Widened to 64 bits before the multiplication. A 24-hour variant begun at 1000 ends at 1000 +
// 86400 = 87400.
int64_t EndOf(const Data::OfferState& state, const Variant& variant) {
    return state.StartTime + static_cast<int64_t>(variant.DurationHours) * 3600;
}
}  // namespace

OffersService::OffersService(Data::GameStateData& data) : _data(data) {
    using P = IapPurchases;
    auto noAds = Base(P::NoAds);
    _offers.push_back({OfferType::NoAds, {noAds, Discount(P::NoAdsDiscount20, noAds, 20)}, 0, 50});

    auto pass = Base(P::NoAdsPass);
    auto pass10 = Discount(P::NoAdsPassDiscount10, pass, 10, true);
    // The first pass runs through indexes 0 to 4, later ones alternate between 3 and 4. The
    // discounts that ask for the pop-up, at 1 and 2, therefore belong to the first pass.
    _offers.push_back({OfferType::NoAdsPass,
                       {pass, pass10, Discount(P::NoAdsPassDiscount50, pass, 50, true),
                        Discount(P::NoAdsPassDiscount10, pass, 10), pass},
                       3, 0});

    // Indexes 0, 2 and 4 are the same base, 1 and 5 the same 20 % discount.
    auto bundle = Base(P::NoAdsBundle);
    auto bundle20 = Discount(P::NoAdsBundleDiscount20, bundle, 20);
    _offers.push_back({OfferType::NoAdsBundle,
                       {bundle, bundle20, bundle, Discount(P::NoAdsBundleDiscount50, bundle, 50), bundle, bundle20},
                       4, 100});

    _offers.push_back({OfferType::UnlimCapacity, {Base(P::UnlimCapacity)}, 0, 100});
}

Engine::OrderedMap<OfferType, Data::OfferState>& OffersService::States() {
    if (!_data.Offers) _data.Offers.emplace();
    return *_data.Offers;
}

// Reads without creating the map, so a const lookup before the first session start finds null.
const Data::OfferState* OffersService::State(OfferType type) const {
    return _data.Offers ? _data.Offers->TryGet(type) : nullptr;
}

const OfferProduct* OffersService::GetProduct(OfferType type) const {
    for (const auto& offer : _offers)
        if (offer.OfferType == type) return &offer;
    return nullptr;
}

void OffersService::OnSessionStart() {
    const int64_t now = TimeExtensions::Now();
    auto& states = States();
    for (const auto& offer : _offers) {
        const auto count = static_cast<int32_t>(offer.Variants.size());
        if (auto* state = states.TryGet(offer.OfferType)) {
            // A saved index can lie outside the current variant list; it restarts at the repeating
            // part with full hours.
            if (state->CurrentIndex < 0 || state->CurrentIndex >= count) {
                state->CurrentIndex = offer.NextCycleStartFrom;
                state->StartTime = now;
            }
        } else {
            states[offer.OfferType] = Data::OfferState{0, now};
        }
    }
    // A second loop, so that each offer has a valid entry before CheckOffer raises the first
    // event.
    for (const auto& offer : _offers) CheckOffer(offer.OfferType, true);
}

bool OffersService::TryGetCurrent(OfferType type, const Variant*& variant) const {
    variant = nullptr;
    const auto* state = State(type);
    const auto* offer = GetProduct(type);
    if (!state || !offer || state->CurrentIndex < 0 || state->CurrentIndex >= static_cast<int32_t>(offer->Variants.size()))
        return false;
    variant = offer->Variants[static_cast<size_t>(state->CurrentIndex)].get();
    return true;
}

// An expired variant gives 0, not a negative number, and so does an offer with no current variant.
int32_t OffersService::GetRemainingSeconds(OfferType type) const {
    const Variant* variant = nullptr;
    if (!TryGetCurrent(type, variant)) return 0;
    const int64_t left = EndOf(*State(type), *variant) - TimeExtensions::Now();
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

bool OffersService::TryFindOfferByPurchaseId(std::string_view productId, const OfferProduct*& found) const {
    found = nullptr;
    for (const auto& offer : _offers)
        for (const auto& variant : offer.Variants)
            if (variant->Purchase && variant->Purchase->Id == productId) {
                found = &offer;
                return true;
            }
    return false;
}

void OffersService::CheckOffer(OfferType type, bool isStart) {
    const Variant* variant = nullptr;
    if (!TryGetCurrent(type, variant)) return;
    const auto* offer = GetProduct(type);
    auto& state = States()[type];
    const int64_t now = TimeExtensions::Now();
    // Moves one step at most and starts the next variant now, so time away skips no variant. For
    // the pass at index 4, next is 5, which equals the count, so it returns to 3. An offer with
    // one variant returns to 0 and begins its hours again.
    if (now >= EndOf(state, *variant) && (isStart || variant->IsDiscount())) {
        const int32_t next = state.CurrentIndex + 1;
        state.CurrentIndex = next >= static_cast<int32_t>(offer->Variants.size()) ? offer->NextCycleStartFrom : next;
        state.StartTime = now;
    }
    if (variant->IsDiscount()) {
        auto& timer = _timers[type];
        if (!timer) timer = std::make_unique<Util::OneShotTimer>();
        // A running timer is left alone, so repeated UpdateOffer calls do not push its end back.
        if (!timer->IsRunning())
            timer->Start(static_cast<float>(GetRemainingSeconds(type) + 1), [this, type] { CheckOffer(type, false); },
                         true);
    }
    OnStateChanged(type);
}

}  // namespace Game::Runtime::Services::Economy
