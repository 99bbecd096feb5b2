#pragma once
// The depot's button on the gameplay screen: the equipped skin's picture, how many skins are
// owned of all, and a badge while a new skin waits to be looked at. Shown while the remote
// train-skins switch is on.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Data::Configs {
struct MainConfig;
}
namespace Game::Runtime::Gameplay::Customization {
class CustomizationFlow;
class SkinEquipSystem;
class SkinNotificationSystem;
class SkinService;
}  // namespace Game::Runtime::Gameplay::Customization

namespace Game::Runtime::UI {

class UIButton;

class CustomizationOpenButton final : public Engine::Component {
public:
    UIButton* _button = nullptr;
    Engine::Ui::Image* _icon = nullptr;
    Engine::Ui::Text* _counter = nullptr;
    Engine::GameObject* _content = nullptr;

    void Construct(Gameplay::Customization::CustomizationFlow& flow, Gameplay::Customization::SkinEquipSystem& equip,
                   const Data::Configs::MainConfig& config, Gameplay::Customization::SkinService& skins);
    void InjectDependencies(Engine::Di::Container& container) override;

    const std::string& CounterText() const;
    bool IsShown() const;

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void RefreshIcon();
    void RefreshCounter();
    void RefreshVisibility();

    Gameplay::Customization::CustomizationFlow* _flow = nullptr;
    Gameplay::Customization::SkinService* _skins = nullptr;
    const Data::Configs::MainConfig* _config = nullptr;
    Engine::SubscriptionBag _subscriptions;
};

// The red dot on the depot button: shown exactly while some owned skin is still unseen.
class CustomizationButtonNotificationBadgeView final : public Engine::Component {
public:
    Engine::GameObject* _badge = nullptr;

    void Construct(Gameplay::Customization::SkinNotificationSystem& notifications);
    void InjectDependencies(Engine::Di::Container& container) override;
    bool IsShown() const;

protected:
    void OnDestroy() override { _changed.Reset(); }

private:
    void Refresh();

    Gameplay::Customization::SkinNotificationSystem* _notifications = nullptr;
    Engine::Subscription _changed;
};

}  // namespace Game::Runtime::UI
