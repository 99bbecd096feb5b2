#pragma once
// A station's looks: hidden (its line is closed), not purchased (a fenced building site with its
// name) and purchased (the platform with its shelter and name board), and the purchase effect.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <string>

namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::Gameplay::Stations {

class StationSignView;

class StationView final : public Engine::Component {
public:
    enum class StationViewType { Hidden = 0, NotPurchased = 1, Purchased = 2 };

    // ---- Designer values ----
    Engine::Transform* WidgetOrigin = nullptr;
    Engine::Transform* BuyWidgetOrigin = nullptr;
    Engine::Transform* SignOrigin = nullptr;  // the top of the name board's posts
    Engine::GameObject* _model = nullptr;
    Engine::GameObject* _closedView = nullptr;

    void Init(Services::Items::ItemGenerator* itemGenerator, const std::string& stationName, bool hasPlot);
    // The HUD's boards for this station: the name board of the bought station and the caption of
    // its building site. They take the look the view already has.
    void BindSigns(StationSignView* stationSign, StationSignView* closedViewText);
    void SetActive(StationViewType look);
    StationViewType State() const { return _state; }
    void SetDeliveredPassengers(int32_t count, bool animate);
    void PlayShowCloseViewBump();
    void PlayBuyVfx();
    const std::string& ClosedCaption() const { return _closedCaption; }
    StationSignView* Sign() const { return _stationSign; }
    StationSignView* ClosedViewText() const { return _closedViewText; }

protected:
    void OnDestroy() override;

private:
    void ApplySigns();

    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    StationSignView* _stationSign = nullptr;
    StationSignView* _closedViewText = nullptr;
    StationViewType _state = StationViewType::Hidden;
    std::string _name;
    std::string _closedCaption;
    std::string _deliveredText;
    bool _hasPlot = false;
    Engine::TweenPtr _bump;
    Engine::TweenPtr _punch;
};

}  // namespace Game::Runtime::Gameplay::Stations
