#pragma once
// The shop's coin and gem sections: three coin packs sized afresh at every opening and paid in
// gems, six gem packs of the store. A coin pack the gems cannot pay points the player to the gems.
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <array>
#include <glm/vec3.hpp>

namespace Engine::Di {
class Container;
}
namespace Engine::Ui {
class Text;
}
namespace Game::Runtime::Services::Economy {
class IapPriceService;
class PlayerFeatures;
class ShopCoinsPacksSystem;
class ShopGemsSystem;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::UI {

class ShopViewItem;
class ShopWindow;

class ShopView final : public Engine::Component {
public:
    // Scene parts.
    std::array<ShopViewItem*, 3> _coinsItems{};
    std::array<ShopViewItem*, 6> _gemsItems{};
    Engine::Ui::Text* _coinsTitle = nullptr;
    Engine::Ui::Text* _gemsTitle = nullptr;
    Engine::Ui::Text* _topSalesText = nullptr;
    Engine::Ui::Text* _bestValueText = nullptr;
    ShopWindow* _shopWindow = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    void RefreshCoins();
    void RefreshGems();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuyGems(int32_t index, glm::vec3 from);
    Engine::Task<void> BuyCoins(int32_t index, glm::vec3 from);

    Services::Economy::ShopCoinsPacksSystem* _coinsPacks = nullptr;
    Services::Economy::ShopGemsSystem* _gemsPacks = nullptr;
    Services::Economy::PlayerFeatures* _features = nullptr;
    Services::Economy::IapPriceService* _prices = nullptr;
    Engine::SubscriptionBag _shown;
};

}  // namespace Game::Runtime::UI
