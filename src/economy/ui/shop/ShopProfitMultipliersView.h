#pragma once
// The shop's profit boosts: twice or three times the profit for a while, bought for gems. A boost
// that runs shows "+" before its length and the time it has left; buying it again lengthens it.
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
class BoosterManager;
class ProfitMultiplierSystem;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::UI {

class ShopViewItem;
class ShopWindow;

class ShopProfitMultipliersView final : public Engine::Component {
public:
    // Scene parts.
    std::array<ShopViewItem*, 3> _profitMultiplierItems{};
    std::array<Engine::Ui::Text*, 3> _multiplierTexts{};
    Engine::Ui::Text* _title = nullptr;
    ShopWindow* _shopWindow = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy(int32_t index);

    Services::Economy::ProfitMultiplierSystem* _system = nullptr;
    Services::Economy::BoosterManager* _boosters = nullptr;
    Engine::SubscriptionBag _shown;
};

}  // namespace Game::Runtime::UI
