#pragma once
// Opens the no-ads window on one offer with the context analytics reads, without waiting.
#include "economy/offers/IOfferPopupPresentation.h"
#include "frame/save/data/OfferType.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

#include <string>
#include <utility>
#include <vector>

namespace Game::Runtime::UI {

class WindowManager;

class OfferPopupPresentation final : public Services::Economy::IOfferPopupPresentation {
public:
    explicit OfferPopupPresentation(WindowManager& windowManager) : _windowManager(windowManager) {}
    ~OfferPopupPresentation() override { _scope.Cancel(); }

    void Show(Data::OfferType type, std::string context) override;
    // Every offer asked for in this scene, in order.
    const std::vector<std::pair<Data::OfferType, std::string>>& Shown() const { return _shown; }

private:
    Engine::Task<void> Open(Data::OfferType type, std::string context);

    WindowManager& _windowManager;
    Engine::CancellationTokenSource _scope;
    std::vector<std::pair<Data::OfferType, std::string>> _shown;
};

}  // namespace Game::Runtime::UI
