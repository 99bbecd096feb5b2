#pragma once
// The HUD time warp's offer: one 3-minute warp for a rewarded ad, used at once, or a pack of ten
// for gems, stored. The ad option is hidden for a player who owns skip-ads.
#include "platform/core/Event.h"
#include "ui/windows/BaseUIWindow.h"

namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

class UIButton;

class TimeWarpOfferWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/TimeWarpOfferWindow";
    static void BuildTemplate(Engine::GameObject& root);

    void SetAdsAvailable(bool available);
    bool IsAdsOptionShown() const;

    Engine::Event<> OnAdsClicked;
    Engine::Event<> OnGemsClicked;

    UIButton* AdsButton() const { return _adsButton; }
    UIButton* GemsButton() const { return _gemsButton; }

protected:
    void OnInit() override;
    void OnCreated() override;

private:
    UIButton* _adsButton = nullptr;
    UIButton* _gemsButton = nullptr;
    Engine::GameObject* _adsPanel = nullptr;
    Engine::Ui::Text* _titleText = nullptr;
    Engine::Ui::Text* _descriptionText = nullptr;
    Engine::Ui::Text* _gemsPackTitleText = nullptr;
    Engine::Ui::Text* _adsPackTitleText = nullptr;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
