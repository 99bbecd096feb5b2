#pragma once
// The coins earned while the game was away: how much, how much of the longest counted absence it
// took, and three ways to collect: three times for gems, twice for a rewarded ad, or plain by
// closing the window (its close button or a tap outside). It only shows and forwards the presses.
#include "platform/core/Event.h"
#include "ui/windows/BaseUIWindow.h"

#include <functional>

namespace Engine::Ui {
class Text;
}
namespace Game::Runtime::Services::Economy {
class AdsService;
class PlayerFeatures;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::UI {

class ShopViewItem;
class UIProgressBarWithPercentage;

class OfflineEarningsWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/OfflineEarningsWindow";
    static void BuildTemplate(Engine::GameObject& root);

    void OnPostInit(int32_t reward, int32_t passedSeconds, int32_t maxSeconds, int32_t gemsMultiplier, int32_t gemsPrice,
                    int32_t adsMultiplier, std::function<void()> gemsClicked, std::function<void()> adsClicked,
                    std::function<void()> closeClicked);

    ShopViewItem* GemsItem() const { return _multiplyByGemsItem; }
    ShopViewItem* AdsItem() const { return _multiplyByAdsItem; }
    Engine::GameObject* LoadingOverlay() const { return _loadingOverlay; }
    UIProgressBarWithPercentage* TimeProgressBar() const { return _timeProgressBar; }
    Engine::Ui::Text* CoinsText() const { return _coinsText; }

protected:
    void OnInit() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void ClickOption(int32_t index);
    void ClickClose();
    void Refresh();
    void SetLoadingAds(bool available);

    Engine::Ui::Text* _coinsText = nullptr;
    UIProgressBarWithPercentage* _timeProgressBar = nullptr;
    ShopViewItem* _multiplyByGemsItem = nullptr;
    ShopViewItem* _multiplyByAdsItem = nullptr;
    Engine::GameObject* _loadingOverlay = nullptr;
    Engine::Ui::Text* _earnedText = nullptr;
    Engine::Ui::Text* _offlineText = nullptr;
    Engine::Ui::Text* _maxOfflineTimeText = nullptr;
    Engine::Ui::Text* _getMoreText = nullptr;

    std::function<void()> _multiplyByGemsClick;
    std::function<void()> _multiplyByAdsClick;
    std::function<void()> _closeClick;
    Services::Economy::PlayerFeatures* _playerFeatures = nullptr;
    Services::Economy::AdsService* _adsService = nullptr;
    Engine::Subscription _closeSubscription;
    Engine::SubscriptionBag _shown;
};

}  // namespace Game::Runtime::UI
