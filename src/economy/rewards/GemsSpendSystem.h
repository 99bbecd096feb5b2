#pragma once
// Gems charged for something bought with gems; too few gems opens the not-enough-gems window.
#include <cstdint>
#include <string_view>

namespace Game::Runtime::Services::Economy {

class CurrencyService;
class INotEnoughGemsPresentation;

class GemsSpendSystem final {
public:
    GemsSpendSystem(CurrencyService& currencyService, INotEnoughGemsPresentation& notEnoughGemsPresentation)
        : _currencyService(currencyService), _notEnoughGemsPresentation(notEnoughGemsPresentation) {}

    // Does not save: the caller's grant or the periodic save writes the new balance.
    bool TrySpendGems(int32_t amount, std::string_view actionGroup, std::string_view objectName);

private:
    CurrencyService& _currencyService;
    INotEnoughGemsPresentation& _notEnoughGemsPresentation;
};

}  // namespace Game::Runtime::Services::Economy
