#pragma once
// The shop's offers section: one card per offer, each shown exactly while its offer can be shown,
// and the section itself while at least one card is.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <array>

namespace Engine::Di {
class Container;
}
namespace Engine::Ui {
class Text;
}
namespace Game::Runtime::Services::Economy {
class OfferAvailabilitySystem;
}

namespace Game::Runtime::UI {

class ShopOfferView;
class ShopWindow;

class ShopOffersView final : public Engine::Component {
public:
    ShopOfferView* _noAdsPass = nullptr;
    ShopOfferView* _unlimCapacity = nullptr;
    ShopOfferView* _noAds = nullptr;
    ShopOfferView* _noAdsBundle = nullptr;
    Engine::Ui::Text* _title = nullptr;
    ShopWindow* _shopWindow = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Refresh();

protected:
    void OnDestroy() override;

private:
    Services::Economy::OfferAvailabilitySystem* _availability = nullptr;
    Engine::Subscription _subscription;
};

}  // namespace Game::Runtime::UI
