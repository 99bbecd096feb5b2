#pragma once
// One store product of the catalogue. Its price text is built in until the store's localised
// price replaces it.
#include "frame/constants/GameConstants.h"
#include "platform/sdk/StoreSdk.h"

#include <optional>
#include <string>

namespace Game::Runtime::Services::Economy {

struct IapPurchase {
    using ProductSubtype = Data::GameConstants::ProductSubtype;

    IapPurchase(std::string id, Engine::StoreProductType productType, ProductSubtype subtype, std::string price,
                std::optional<std::string> appStoreId = std::nullopt,
                std::optional<std::string> googlePlayId = std::nullopt)
        : Id(id),
          ProductType(productType),
          Price(std::move(price)),
          GooglePlayId(googlePlayId.value_or(id)),
          AppStoreId(appStoreId.value_or(id)),
          Subtype(subtype) {}

    std::string Id;
    Engine::StoreProductType ProductType;
    std::string Price;
    std::string GooglePlayId;
    std::string AppStoreId;
    ProductSubtype Subtype;
};

}  // namespace Game::Runtime::Services::Economy
