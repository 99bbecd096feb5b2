#pragma once
// The shop's time warps: a 5, 10 or 20-minute warp bought for gems is used at once; stored warps
// of those lengths are used from here too.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <array>

namespace Engine {
class GameObject;
}
namespace Engine::Di {
class Container;
}
namespace Engine::Ui {
class Text;
}
namespace Game::Runtime::Services::Economy {
class CurrencyService;
class ITimeWarpUsePresentation;
class TimeWarpService;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::UI {

class ShopWindow;
class TimeWarpShopItem;

class ShopTimeWarpView final : public Engine::Component {
public:
    // Scene parts.
    ShopWindow* _shopWindow = nullptr;
    Engine::GameObject* _offersRoot = nullptr;
    std::array<TimeWarpShopItem*, 3> _items{};
    Engine::Ui::Text* _title = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Refresh();
    void UpdateVisibility();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Buy(int32_t index);
    void Use(int32_t index);

    Services::Economy::TimeWarpService* _service = nullptr;
    Services::Economy::CurrencyService* _currencyService = nullptr;
    Services::Economy::ITimeWarpUsePresentation* _usePresentation = nullptr;
    Engine::Subscription _remote;
    Engine::Subscription _stock;
};

}  // namespace Game::Runtime::UI
