#pragma once
// Stand-in for the purchase windows until the window framework exists: keeps the loading cover's
// state and counts the payment-failed messages and no-ads window closings asked for.
#include <cstdint>

namespace Game::Runtime::UI {

class PurchasesPresentation final {
public:
    void ShowLoading(bool visible) { _isLoadingShown = visible; }
    void ShowPurchaseFailed() { ++_failedShown; }
    void TryHideNoAdsWindow() { ++_noAdsHidden; }

    bool IsLoadingShown() const { return _isLoadingShown; }
    int32_t FailedShownCount() const { return _failedShown; }
    int32_t NoAdsHiddenCount() const { return _noAdsHidden; }

private:
    bool _isLoadingShown = false;
    int32_t _failedShown = 0;
    int32_t _noAdsHidden = 0;
};

}  // namespace Game::Runtime::UI
