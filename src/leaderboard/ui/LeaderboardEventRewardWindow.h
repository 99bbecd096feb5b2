#pragma once
// Rewards to collect: for a milestone, the big reward, or the end of an event with the final
// place. The header, the description and the rewards come in one after another; the collect
// button reports every reward with where its icon stands, so their flight starts there.
#include "frame/config/EventReward.h"
#include "frame/config/LeaderboardEventConfig.h"
#include "leaderboard/EventRewardContext.h"
#include "leaderboard/EventRewardPlacement.h"
#include "ui/windows/BaseUIWindow.h"

#include <vector>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Leaderboard {
class EventRewardItem;
class EventRewardViewBuilder;
class LeaderboardEventSession;
}  // namespace Game::Runtime::Gameplay::Leaderboard

namespace Game::Runtime::UI {

class LeaderboardEventRewardWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/LeaderboardEventRewardWindow";
    static constexpr float FadeDuration = 0.35f;
    static constexpr float MoveOffset = 100.0f;
    static constexpr float StepDelay = 0.2f;
    static constexpr float ItemStagger = 0.1f;
    static constexpr float ItemDuration = 0.5f;
    static void BuildTemplate(Engine::GameObject& root);

    void PostInit(const std::vector<Data::Configs::EventReward>& rewards, const Gameplay::Leaderboard::EventRewardContext& context,
                  const Data::Configs::LeaderboardEventUiConfig& ui);
    void Collect();

    // When the collect button starts coming in, for a number of rewards.
    static float CollectButtonStart(size_t items) { return 0.9f + ItemStagger * static_cast<float>(items); }

    UIButton* CollectButton() const { return _collectButton; }
    size_t ItemCount() const { return _entries.size(); }
    bool EndedShown() const;
    bool PlaceShown() const;
    const std::string& PlaceText() const;
    const std::string& DescriptionText() const;

    Engine::Event<const std::vector<Gameplay::Leaderboard::EventRewardPlacement>&> OnCollectEvent;

protected:
    void OnInit() override;
    void OnDestroyed() override;

private:
    struct Entry {
        Data::Configs::EventReward Reward;
        Engine::Ui::RectTransform* Rect = nullptr;
        Gameplay::Leaderboard::EventRewardItem* Item = nullptr;
    };
    void PlayShow();
    void LayOutItems();

    Engine::Ui::Image* _eventTitleIcon = nullptr;
    Engine::Ui::Text* _eventTitleText = nullptr;
    Engine::Ui::Text* _endedText = nullptr;
    Engine::Ui::Text* _titleText = nullptr;
    Engine::Ui::Text* _descriptionText = nullptr;
    Engine::GameObject* _placeBadge = nullptr;
    Engine::Ui::Image* _eventIcon = nullptr;
    Engine::Ui::Text* _placeText = nullptr;
    Engine::Ui::RectTransform* _rewardsContainer = nullptr;
    Engine::Ui::RectTransform* _header = nullptr;
    UIButton* _collectButton = nullptr;
    Gameplay::Leaderboard::EventRewardViewBuilder* _builder = nullptr;
    Gameplay::Leaderboard::LeaderboardEventSession* _session = nullptr;
    std::vector<Entry> _entries;
    std::vector<Engine::Ui::RectTransform*> _itemRects;
    Engine::TweenPtr _showSequence;
    Engine::Subscription _collectPress;
};

}  // namespace Game::Runtime::UI
