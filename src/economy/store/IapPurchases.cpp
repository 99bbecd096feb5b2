/*
 * Defines the catalogue: one object per product with its built-in price, and the tables that point
 * at those objects. A price written through a table is seen by everyone who holds the same
 * product. The order inside the tables carries meaning, since prices are reset and gem packs are
 * chosen by position.
 */
#include "economy/store/IapPurchases.h"

namespace Game::Runtime::Services::Economy {

namespace {
using Engine::StoreProductType;
using Subtype = Data::GameConstants::ProductSubtype;
using P = Data::GameConstants::Purchases;
constexpr auto NonConsumable = StoreProductType::NonConsumable;
constexpr auto Consumable = StoreProductType::Consumable;
// IapPurchase takes std::string, and a string_view does not convert to one implicitly.
std::string S(std::string_view v) { return std::string(v); }
}  // namespace

IapPurchase IapPurchases::NoAds{S(P::NO_ADS), NonConsumable, Subtype::noads, "$4.99"};
IapPurchase IapPurchases::NoAdsPass{S(P::NO_ADS_PASS), NonConsumable, Subtype::noads_pass, "$19.99"};
// A discount is a product of its own with the subtype of the full-price one: $19.99 less 10% is
// $17.99. The last argument is the App Store id; the Google Play id, left out, falls back to Id.
IapPurchase IapPurchases::NoAdsPassDiscount10{S(P::NO_ADS_PASS_DISCOUNT_10), NonConsumable, Subtype::noads_pass,
                                             "$17.99", S(P::NO_ADS_PASS_DISCOUNT_10_APPSTORE)};
IapPurchase IapPurchases::NoAdsPassDiscount50{S(P::NO_ADS_PASS_DISCOUNT_50), NonConsumable, Subtype::noads_pass,
                                             "$9.99", S(P::NO_ADS_PASS_DISCOUNT_50_APPSTORE)};
IapPurchase IapPurchases::UnlimCapacity{S(P::UNLIM_CAPACITY), NonConsumable, Subtype::unlim_capacity, "$9.99",
                                        S(P::UNLIM_CAPACITY_APPSTORE)};
IapPurchase IapPurchases::NoAdsDiscount20{S(P::NO_ADS_DISCOUNT_20), NonConsumable, Subtype::noads, "$3.99",
                                          S(P::NO_ADS_DISCOUNT_20_APPSTORE)};
IapPurchase IapPurchases::NoAdsBundle{S(P::NO_ADS_BUNDLE), NonConsumable, Subtype::no_ads_bundle, "$9.99",
                                      S(P::NO_ADS_BUNDLE_APPSTORE)};
IapPurchase IapPurchases::NoAdsBundleDiscount20{S(P::NO_ADS_BUNDLE_DISCOUNT_20), NonConsumable, Subtype::no_ads_bundle,
                                                "$7.99", S(P::NO_ADS_BUNDLE_DISCOUNT_20_APPSTORE)};
IapPurchase IapPurchases::NoAdsBundleDiscount50{S(P::NO_ADS_BUNDLE_DISCOUNT_50), NonConsumable, Subtype::no_ads_bundle,
                                                "$4.99", S(P::NO_ADS_BUNDLE_DISCOUNT_50_APPSTORE)};
// Consumable, so a pack can be bought again, unlike the one-time products around it.
IapPurchase IapPurchases::GemPack1{S(P::GEM_PACK_1), Consumable, Subtype::gems_pack, "$1.99"};
IapPurchase IapPurchases::GemPack2{S(P::GEM_PACK_2), Consumable, Subtype::gems_pack, "$4.99"};
IapPurchase IapPurchases::GemPack3{S(P::GEM_PACK_3), Consumable, Subtype::gems_pack, "$9.99"};
IapPurchase IapPurchases::GemPack4{S(P::GEM_PACK_4), Consumable, Subtype::gems_pack, "$19.99"};
IapPurchase IapPurchases::GemPack5{S(P::GEM_PACK_5), Consumable, Subtype::gems_pack, "$29.99"};
IapPurchase IapPurchases::GemPack6{S(P::GEM_PACK_6), Consumable, Subtype::gems_pack, "$49.99"};
IapPurchase IapPurchases::TrainSkin1{S(P::TrainSkin1), NonConsumable, Subtype::train_skin, "$2.99"};
IapPurchase IapPurchases::TrainSkin2{S(P::TrainSkin2), NonConsumable, Subtype::train_skin, "$4.99"};
IapPurchase IapPurchases::TrainSkin3{S(P::TrainSkin3), NonConsumable, Subtype::train_skin, "$4.99"};

// ResetPrices pairs this order with its own price list, so a product added or moved here must be
// added or moved there too.
const std::array<IapPurchase*, 18> IapPurchases::All{
    &NoAds,    &NoAdsPass, &NoAdsPassDiscount10, &NoAdsPassDiscount50, &UnlimCapacity, &NoAdsDiscount20,
    &NoAdsBundle, &NoAdsBundleDiscount20, &NoAdsBundleDiscount50, &GemPack1, &GemPack2, &GemPack3,
    &GemPack4, &GemPack5, &GemPack6, &TrainSkin1, &TrainSkin2, &TrainSkin3};
// Positions start at 0 and names at 1: ShopGemsSystem's index 2 is GemPack3, the 800 gems for
// $9.99.
const std::array<IapPurchase*, 6> IapPurchases::GemsPacks{&GemPack1, &GemPack2, &GemPack3,
                                                          &GemPack4, &GemPack5, &GemPack6};
const std::array<IapPurchase*, 3> IapPurchases::TrainSkins{&TrainSkin1, &TrainSkin2, &TrainSkin3};

// Compares Id only, so a differing App Store id is not found. The result is the shared product
// itself, or null for an unknown id.
IapPurchase* IapPurchases::Find(std::string_view id) {
    for (auto* p : All)
        if (p->Id == id) return p;
    return nullptr;
}

void IapPurchases::ResetPrices() {
    // The built-in texts are repeated here because a store price overwrites Price. Position 9,
    // "$1.99", belongs to GemPack1.
    static const std::array<const char*, 18> builtIn{"$4.99",  "$19.99", "$17.99", "$9.99",  "$9.99",  "$3.99",
                                                     "$9.99",  "$7.99",  "$4.99",  "$1.99",  "$4.99",  "$9.99",
                                                     "$19.99", "$29.99", "$49.99", "$2.99",  "$4.99",  "$4.99"};
    // Only the objects in memory change; prices kept in the preferences stay and return with the
    // next IapPriceService.
    for (size_t i = 0; i < All.size(); ++i) All[i]->Price = builtIn[i];
}

}  // namespace Game::Runtime::Services::Economy
