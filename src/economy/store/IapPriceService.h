#pragma once
// The store's localised prices, kept in the preference store so that the next start shows them
// before the store answers.
#include "platform/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::Runtime::Services::Economy {

struct IapPurchase;

class IapPriceService final {
public:
    static constexpr std::string_view PricePrefsKey = "iap_price_";
    // A price text longer than this is not a price (and is not kept).
    static constexpr size_t MaxPriceLength = 32;

    IapPriceService();

    void SetNewPrices(const std::vector<std::pair<IapPurchase*, std::string>>& prices);

    Engine::Event<> OnPriceChanged;

private:
    void RefreshFromPrefs();
};

}  // namespace Game::Runtime::Services::Economy
