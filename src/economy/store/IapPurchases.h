/*
 * Gives the program one shared, changeable object per store product, reached by name, through a
 * table or by id. Holders keep plain pointers to these statics, which nobody has to free.
 */
#pragma once
// The eighteen store products, shared by the whole run; only their price texts change.
#include "economy/store/IapPurchase.h"

#include <array>
#include <string_view>

namespace Game::Runtime::Services::Economy {

class IapPurchases {
public:
    static IapPurchase NoAds;
    static IapPurchase NoAdsPass;
    static IapPurchase NoAdsPassDiscount10;
    static IapPurchase NoAdsPassDiscount50;
    static IapPurchase UnlimCapacity;
    static IapPurchase NoAdsDiscount20;
    static IapPurchase NoAdsBundle;
    static IapPurchase NoAdsBundleDiscount20;
    static IapPurchase NoAdsBundleDiscount50;
    static IapPurchase GemPack1;
    static IapPurchase GemPack2;
    static IapPurchase GemPack3;
    static IapPurchase GemPack4;
    static IapPurchase GemPack5;
    static IapPurchase GemPack6;
    static IapPurchase TrainSkin1;
    static IapPurchase TrainSkin2;
    static IapPurchase TrainSkin3;

    // Every product, in the order that ResetPrices relies on; Find and the loading of kept prices
    // walk it.
    static const std::array<IapPurchase*, 18> All;
    // Indexed by gem pack, 0 to 5, in step with the rows of ShopGemsSystem.
    static const std::array<IapPurchase*, 6> GemsPacks;
    static const std::array<IapPurchase*, 3> TrainSkins;

    static IapPurchase* Find(std::string_view id);
    // Back to the built-in prices (tests).
    static void ResetPrices();
};

}  // namespace Game::Runtime::Services::Economy
