#pragma once
// One warp of the shop's time-warp section: its length, and either its gem price on the buy
// button or the stored count with a blue "use" button.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

class UIButton;

class TimeWarpShopItem final : public Engine::Component {
public:
    using Callback = std::function<void(int32_t)>;

    // Scene parts.
    Engine::Ui::Text* _timeText = nullptr;
    UIButton* _buyButton = nullptr;
    UIButton* _useButton = nullptr;
    Engine::GameObject* _countBadge = nullptr;
    Engine::Ui::Text* _countText = nullptr;

    void Init(int32_t index, Callback onBuy, Callback onUse);
    void SetTime(const std::string& text);
    void SetUseState(int32_t count);
    void SetBuyState(const std::string& priceText);

    int32_t Index() const { return _index; }

private:
    int32_t _index = 0;
    Callback _onBuy, _onUse;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
