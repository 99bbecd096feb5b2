#pragma once
// The bought store product ids.
#include "platform/data/OrderedSet.h"

#include <optional>
#include <string>

namespace Game::Runtime::Data::Providers {

class PurchasesDataProvider {
public:
    // A missing saved set leaves the empty one in place.
    void SetData(const std::optional<Engine::OrderedSet<std::string>>& purchases) {
        if (purchases) _purchases = *purchases;
    }
    const Engine::OrderedSet<std::string>& GetData() const { return _purchases; }
    void AddPurchase(const std::string& productId) { _purchases.insert(productId); }
    bool HasPurchase(const std::string& productId) const { return _purchases.contains(productId); }

private:
    Engine::OrderedSet<std::string> _purchases;
};

}  // namespace Game::Runtime::Data::Providers
