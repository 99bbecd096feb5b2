#pragma once
// One offer card of the shop: the current variant's store price on its buy button, and while a
// discount runs the full price crossed out with the percent and the time it has left.
#include "frame/save/data/OfferType.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Services::Economy {
class IapPriceService;
class OffersSystem;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::UI {

class OfferButton;
class ShopTimer;
class UIButton;
class WindowManager;

class ShopOfferView final : public Engine::Component {
public:
    Data::OfferType _type = Data::OfferType::NoAds;
    UIButton* _button = nullptr;
    OfferButton* _offerButton = nullptr;
    ShopTimer* _timer = nullptr;
    UIButton* _extraButton = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Refresh();
    void SetActionButtonText(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<void> OpenDetails();

    Services::Economy::OffersSystem* _offers = nullptr;
    Services::Economy::IapPriceService* _prices = nullptr;
    WindowManager* _windows = nullptr;
    Engine::SubscriptionBag _presses;
    Engine::SubscriptionBag _shown;
};

}  // namespace Game::Runtime::UI
