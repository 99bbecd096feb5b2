#pragma once
// The locations map: a scrolling zig-zag of the chain's locations from the bottom up, the
// player's overall level and a close button. The locations map controller fills it; the player
// state machine shows it in place of the gameplay screen.
#include "flow/locations/ILocationMapScreen.h"
#include "platform/core/Event.h"
#include "ui/windows/BaseHudScreen.h"
#include "train/input/ILocationMapView.h"
#include "shared/locations/LocationViewData.h"

#include <vector>

namespace Engine::Ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::UI {

class LocationMapItemView;
class LocationMapItemWindow;
class UIButton;

class LocationMapScreen final : public BaseHudScreen, public Gameplay::Train::ILocationMapView,
                                public Systems::ILocationMapScreen {
public:
    Engine::Event<> OnExitPress;
    Engine::Event<int32_t> OnMapItemClick;
    Engine::Event<int32_t> MoveToNextLocationEvent;

    void ShowMapScreen() override { Show(); }
    void HideMapScreen() override { Hide(); }
    Engine::Event<>& ExitPressEvent() override { return OnExitPress; }

    UIButton* _closeButton = nullptr;
    LocationMapItemWindow* _locationMapItemWindow = nullptr;
    Engine::Ui::Text* _levelStarText = nullptr;
    Engine::Ui::Text* _levelText = nullptr;
    Engine::Ui::ScrollRect* _scrollRect = nullptr;
    Engine::Ui::RectTransform* _content = nullptr;
    Engine::Ui::RectTransform* _itemsContainer = nullptr;
    float _verticalSpacing = 400.0f;
    float _horizontalOffset = 200.0f;
    float _topPadding = 160.0f;
    float _bottomPadding = 160.0f;

    // The item generator makes the entries.
    void Construct(Services::Items::ItemGenerator* itemGenerator) { _itemGenerator = itemGenerator; }
    void InjectDependencies(Engine::Di::Container& container) override;
    void Init() override;
    void ClickCloseButton() override;
    void BuildList(const std::vector<LocationScrollItemData>& items) override;
    void ScrollToCurrent(int32_t currentIndex, int32_t totalCount) override;
    void SetGeneralLevel(int32_t level) override;
    // The card of one entry, shown at once (not through the window queue) and filled.
    void ShowMapItemWindow(const Game::Assets::App::Scripts::Runtime::Gameplay::Locations::LocationViewData& data,
                           int32_t maxLevel, bool isNextComingLocation, int32_t coinsMultiplier) override;
    Engine::Subscription SubscribeMapItemClick(std::function<void(int32_t)> handler) override {
        return OnMapItemClick.Subscribe(std::move(handler));
    }
    Engine::Subscription SubscribeMoveToNextLocation(std::function<void(int32_t)> handler) override {
        return MoveToNextLocationEvent.Subscribe(std::move(handler));
    }
    LocationMapItemWindow* MapItemWindow() const { return _locationMapItemWindow; }
    const std::vector<LocationMapItemView*>& Items() const { return _items; }

    // Lays the screen out under the HUD root, hidden.
    static LocationMapScreen& Build(Engine::Ui::RectTransform& parent);

protected:
    void Awake() override;

private:
    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    std::vector<LocationMapItemView*> _items;
    Engine::SubscriptionBag _itemClicks;
    Engine::Subscription _close;
    Engine::Subscription _move;
};

}  // namespace Game::Runtime::UI
