#pragma once
// The end of an order: on success its coin reward with a button to double it for a rewarded ad
// (a plain take-it button comes in after 2 s), or "Claim" when ads are off; on failure the reason
// and a "Close" button. The opener awaits WaitCloseAsync for the multiplier (1, or 2 after a
// watched ad) and pays the reward itself.
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "ui/windows/BaseUIWindow.h"

#include <string>
#include <vector>

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Services::Economy {
class AdsService;
class BoosterManager;
class PlayerFeatures;
}  // namespace Game::Runtime::Services::Economy
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}

namespace Game::Runtime::UI {

class UIButton;

class QuestResultWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/QuestResultWindow";
    static constexpr const char* Placement = "side_quest_reward";
    static constexpr float Width = 900.0f;
    // The panel's heights, in this canvas's units (the reward row needs the extra room).
    static constexpr float SuccessHeight = 875.0f;
    static constexpr float FailureHeight = 700.0f;
    static constexpr float NoThanksDelay = 2.0f;
    static void BuildTemplate(Engine::GameObject& root);

    void PostInit(const std::string& title, const std::string& msg, bool isSuccess, int32_t coinsReward);
    // The reward multiplier, once the window has closed and its close animation had time to end.
    Engine::Task<int32_t> WaitCloseAsync(Engine::CancellationToken token = {});

    // What the player sees, for tests and the scripted player.
    UIButton* AdButton() const { return _adButton; }
    UIButton* NoThanksButton() const { return _noThanksButton; }
    Engine::Ui::Text* TitleText() const { return _title; }
    Engine::Ui::Text* MessageText() const { return _windowMsg; }
    Engine::Ui::Text* RewardText() const { return _rewardText; }
    Engine::Ui::Text* CloseButtonText() const { return _closeButtonText; }
    Engine::GameObject* RewardBlock() const { return _rewardBlock; }
    Engine::GameObject* AdsLoader() const { return _adsLoader; }
    Engine::Ui::RectTransform* Background() const { return _bg; }
    int32_t RewardMultiplier() const { return _rewardMultiplier; }

protected:
    void OnInit() override;

private:
    void SetRewardText(int32_t coins);
    void OnUpdateRewardView();
    void OnChangeAdState(bool available);
    void OnPressAdButton();
    void CompleteShowAd();
    // Ads are shown to this player (the ad-free feature not owned).
    bool IsAdsActive() const;
    static Engine::Task<void> ShowAdAsync(Engine::Handle<QuestResultWindow> self, int32_t fill);
    void DefaultCollect();
    void OnClose();
    void ShowCloseButtonForm(const std::string& text);
    void PlayPopIn(bool isSuccess);
    static Engine::Task<void> ShowNoThanksLater(Engine::Handle<QuestResultWindow> self, int32_t fill, Engine::CancellationToken token);

    UIButton* _adButton = nullptr;
    UIButton* _noThanksButton = nullptr;
    Engine::Ui::Text* _title = nullptr;
    Engine::Ui::Text* _windowMsg = nullptr;
    Engine::Ui::Text* _rewardText = nullptr;
    Engine::Ui::Text* _closeButtonText = nullptr;
    Engine::GameObject* _rewardBlock = nullptr;
    Engine::GameObject* _adsLoader = nullptr;
    std::vector<Engine::Ui::RectTransform*> _showElements;
    Engine::Ui::RectTransform* _bg = nullptr;
    Engine::GameObject* _successParticles = nullptr;
    Services::Economy::AdsService* _adsService = nullptr;
    Services::Economy::PlayerFeatures* _features = nullptr;
    Services::Economy::BoosterManager* _boosterManager = nullptr;
    Systems::Train::TrainStatsModifierSystem* _modifierSystem = nullptr;
    int32_t _rewardMultiplier = 1;
    int32_t _fill = 0;  // counts the fills, so a late timer of an earlier one does nothing
    int32_t _coinsReward = 0;
    bool _isWindowClosed = false;
    Engine::SubscriptionBag _filled;
    Engine::TweenPtr _popIn;
};

}  // namespace Game::Runtime::UI
