#pragma once
// A station's looks: hidden (its line is closed), not purchased (a fenced building site with its
// name) and purchased (the platform with its shelter and sign), and the purchase effect.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <string>

namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::Gameplay::Stations {

class StationView final : public Engine::Component {
public:
    enum class StationViewType { Hidden = 0, NotPurchased = 1, Purchased = 2 };

    // ---- Designer values ----
    Engine::Transform* WidgetOrigin = nullptr;
    Engine::Transform* BuyWidgetOrigin = nullptr;
    Engine::GameObject* _model = nullptr;
    Engine::GameObject* _closedView = nullptr;

    void Init(Services::Items::ItemGenerator* itemGenerator, const std::string& stationName, bool hasPlot);
    void SetActive(StationViewType look);
    StationViewType State() const { return _state; }
    void PlayShowCloseViewBump();
    void PlayBuyVfx();
    const std::string& ClosedCaption() const { return _closedCaption; }

protected:
    void OnDestroy() override;

private:
    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    StationViewType _state = StationViewType::Hidden;
    std::string _closedCaption;
    Engine::TweenPtr _bump;
    Engine::TweenPtr _punch;
};

}  // namespace Game::Runtime::Gameplay::Stations
