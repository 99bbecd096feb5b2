#pragma once
// The daily free gems block of the shop and of the not-enough-gems window: the claim button in
// the style of what can be claimed now (free, by ad with the claims done, or nothing until the
// next day), the gems it gives and the time to the next free claim.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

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
class DailyGemsSystem;
class PlayerFeatures;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::UI {

class ShopTimer;
class UIButton;

class DailyGemsView final : public Engine::Component {
public:
    // Scene parts.
    UIButton* _button = nullptr;
    Engine::GameObject* _notification = nullptr;
    ShopTimer* _timer = nullptr;
    Engine::Ui::Text* _freeGemsText = nullptr;
    Engine::Ui::Text* _dailyText = nullptr;
    Engine::Ui::Text* _jumpText = nullptr;
    Engine::Ui::Text* _claimText = nullptr;
    Engine::Ui::Text* _gemsCount = nullptr;
    bool _showTimer = true;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Refresh();
    // The not-enough-gems window's use: no countdown, and shown only while a claim is possible.
    void ShowIfNeeded();
    bool IsShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Services::Economy::DailyGemsSystem* _system = nullptr;
    Services::Economy::PlayerFeatures* _features = nullptr;
    Engine::Subscription _press;
    Engine::SubscriptionBag _shown;
};

}  // namespace Game::Runtime::UI
