#pragma once
// One row of the shop: what it gives, the earlier smaller amount crossed out, the price on its buy
// button, the no-ads mark and an optional countdown. The buy button answers with the row's index
// and where the row stands, so the icons fly from there.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

class ShopTimer;
class UIButton;

class ShopViewItem final : public Engine::Component {
public:
    using OnBuy = std::function<void(int32_t, glm::vec3)>;

    // Scene parts.
    Engine::Ui::Text* _amount = nullptr;
    Engine::Ui::Text* _oldAmount = nullptr;
    Engine::GameObject* _oldAmountRoot = nullptr;  // the old amount with its line through it
    Engine::Ui::Text* _price = nullptr;
    Engine::GameObject* _noAdsIcon = nullptr;
    UIButton* _buyButton = nullptr;
    ShopTimer* _timer = nullptr;

    void Init(int32_t index, OnBuy onBuy);
    void SetPrice(const std::string& text);
    void SetAmount(const std::string& text);
    void SetOldAmount(const std::string& text);
    void HideOldAmount();
    void SetNoAdsVisibility(bool visible);
    void StartTimer(int32_t seconds);

    int32_t Index() const { return _index; }
    UIButton* BuyButton() const { return _buyButton; }

private:
    int32_t _index = 0;
    OnBuy _onBuy;
    Engine::Subscription _press;
};

}  // namespace Game::Runtime::UI
