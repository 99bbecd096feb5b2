#pragma once
// One offer's rotation: its variants in order (a base price and discounted copies, each on sale
// for its hours), where the rotation starts again after the last one, and the gems it adds.
#include "frame/save/data/OfferType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Runtime::Services::Economy {

struct IapPurchase;

struct OfferProduct {
    struct Variant {
        IapPurchase* Purchase = nullptr;
        int32_t DurationHours = 24;
        const Variant* Base = nullptr;  // the undiscounted variant, none for a base variant
        int32_t DiscountPercent = 0;
        bool ShowPopupOnSessionStart = false;

        bool IsDiscount() const { return Base != nullptr; }
    };

    Data::OfferType OfferType = Data::OfferType::NoAds;
    std::vector<std::shared_ptr<const Variant>> Variants;
    int32_t NextCycleStartFrom = 0;
    int32_t GemsReward = 0;

    bool HasGemsReward() const { return GemsReward > 0; }
};

}  // namespace Game::Runtime::Services::Economy
