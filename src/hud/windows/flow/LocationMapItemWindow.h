#pragma once
// The card of one location on the locations map: its picture and name, what it takes to go there
// (or that it is done), the level it needs, its income multiplier, and the travel button (which
// reads "continue" for the location the player is in). The locations map screen shows and fills
// it directly, outside the window queue; a tap on the dimmed background closes it.
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "shared/locations/LocationViewData.h"
#include "ui/windows/BaseUIWindow.h"

namespace Engine::Ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;

class LocationMapItemWindow final : public BaseUIWindow {
public:
    using LocationViewData = Game::Assets::App::Scripts::Runtime::Gameplay::Locations::LocationViewData;

    // Builds the card hidden under the locations map screen.
    static LocationMapItemWindow& Build(Engine::Ui::RectTransform& parent);

    void PostInit(const LocationViewData& current, int32_t maxRequiredLevel, bool isNextComingLocation,
                  int32_t coinsMultiplier);
    void SetCompleted(bool isCompleted);
    void SetMapItemWindowDescriptionText(const std::string& text);
    void ChangeLocation();

    Engine::Event<int32_t> MoveToNextLocationEvent;

    UIButton* MoveButton() const { return _moveButton; }
    const LocationViewData& Data() const { return _locationData; }
    Engine::Ui::Text* ConditionsText() const { return _locationMoveConditionsText; }
    bool IsCompletedShown() const;

protected:
    void OnInit() override;
    void OnDestroyed() override;

private:
    Engine::Ui::Button* _bgButton = nullptr;
    Engine::Ui::Image* _preview = nullptr;
    Engine::Ui::Text* _title = nullptr;
    UIButton* _moveButton = nullptr;
    Engine::Ui::Text* _locationMoveConditionsText = nullptr;
    Engine::Ui::Text* _targetUnlockLevelText = nullptr;
    Engine::GameObject* _notCompletedIcon = nullptr;
    Engine::GameObject* _completedIcon = nullptr;
    Engine::GameObject* _comingSoonLabel = nullptr;
    Engine::GameObject* _glareMoveButton = nullptr;
    Engine::Ui::Text* _coinsMultiplier = nullptr;
    Engine::Ui::Text* _comingSoonText = nullptr;

    LocationViewData _locationData;
    Engine::TweenPtr _moveButtonTween;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
