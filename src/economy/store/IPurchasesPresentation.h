#pragma once
// What the purchase flow needs of the HUD: the loading cover while the store answers, the
// payment-failed message ahead of anything queued, and the closing of the no-ads window after a
// bought offer. The HUD's presenter implements it.
namespace Game::Runtime::Services::Economy {

class IPurchasesPresentation {
public:
    virtual ~IPurchasesPresentation() = default;
    virtual void ShowLoading(bool visible) = 0;
    virtual void ShowPurchaseFailed() = 0;
    virtual void TryHideNoAdsWindow() = 0;
};

}  // namespace Game::Runtime::Services::Economy
