#pragma once
// The card of one location on the locations map: its name, the level it needs, its coins and
// multiplier, whether the player is here or has finished it, and a press to pick it.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "flow/locations/LocationScrollItemData.h"

#include <vector>

namespace Engine::Ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;

class LocationMapItemWidget final : public Engine::Component {
public:
    Engine::Event<int32_t> OnItemClick;

    Engine::Ui::Text* _starCount = nullptr;
    Engine::Ui::Text* _name = nullptr;
    Engine::Ui::Text* _multiplierText = nullptr;
    Engine::Ui::Image* _train = nullptr;
    Engine::Ui::Text* _coinsText = nullptr;
    Engine::GameObject* _finishedState = nullptr;
    Engine::GameObject* _currentLabel = nullptr;
    UIButton* _button = nullptr;
    Engine::Ui::CanvasGroup* _canvasGroup = nullptr;
    std::vector<Engine::Ui::Image*> _stateImages;
    Engine::GameObject* _moneyIcon = nullptr;
    Engine::Ui::Text* _youAreHereText = nullptr;
    Engine::Ui::Text* _trainText = nullptr;
    Engine::Ui::Text* _letsGoText = nullptr;

    void Bind(const LocationScrollItemData& data);
    void ShowWithDelay(float delay);
    void SetCoins(int64_t coins);
    int32_t AbsoluteIndex() const { return _absoluteIndex; }
    bool IsShownEntry() const { return _isShown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetUp();

    Engine::Subscription _press;
    bool _isSetUp = false;
    Engine::TweenPtr _showTween;
    int32_t _absoluteIndex = 0;
    bool _isShown = false;
};

}  // namespace Game::Runtime::UI
