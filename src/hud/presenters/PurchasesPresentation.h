#pragma once
// What the purchase flow shows: the loading cover while the store answers, the payment-failed
// message ahead of anything queued, and the closing of the no-ads window after a bought offer.
#include "economy/store/IPurchasesPresentation.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

#include <cstdint>

namespace Game::Runtime::UI {

class HudManager;
class WindowManager;

class PurchasesPresentation final : public Services::Economy::IPurchasesPresentation {
public:
    PurchasesPresentation(HudManager& hudManager, WindowManager& windowManager)
        : _hudManager(hudManager), _windowManager(windowManager) {}
    ~PurchasesPresentation() override { _scope.Cancel(); }

    void ShowLoading(bool visible) override;
    void ShowPurchaseFailed() override;
    void TryHideNoAdsWindow() override;

    bool IsLoadingShown() const { return _isLoadingShown; }
    int32_t FailedShownCount() const { return _failedShown; }
    int32_t NoAdsHiddenCount() const { return _noAdsHidden; }

private:
    Engine::Task<void> OpenFailed();

    HudManager& _hudManager;
    WindowManager& _windowManager;
    Engine::CancellationTokenSource _scope;
    bool _isLoadingShown = false;
    int32_t _failedShown = 0;
    int32_t _noAdsHidden = 0;
};

}  // namespace Game::Runtime::UI
