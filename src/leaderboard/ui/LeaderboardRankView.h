#pragma once
// One row of the event's ranking table: the place (a medal for the top three), the country
// flag, the name, the place rewards and the score. Names are outside text and shown escaped;
// the player's own row is green and its name opens the change-name window.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <string>

namespace Engine::Ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Leaderboard {
class EventRewardViewBuilder;
}

namespace Game::Runtime::UI {

class LeaderboardRankView final : public Engine::Component {
public:
    static constexpr float Height = 150.0f;
    static LeaderboardRankView& Create(Engine::Ui::RectTransform& parent, std::string name, float width);

    void SetActive(bool active);
    // `name` as the player or the names asset wrote it.
    void Bind(int32_t rank, const std::string& name, const std::string& score, const std::string& flag,
              const std::string& scoreSprite, bool isPlayer);
    void ApplyRank(int32_t rank, bool isPlayer);

    bool NeedsRewards(int32_t rank) const { return rank != _boundRewardsRank; }
    void BeginRewards(int32_t rank);
    void ClearRewards() { BeginRewards(-1); }
    void RefreshRewards(Gameplay::Leaderboard::EventRewardViewBuilder& builder);
    Engine::Ui::RectTransform& RewardsSlot() const { return *_rewardContainer; }
    Engine::Ui::RectTransform& Rect() const;

    bool IsPlayer() const { return _isPlayer; }
    const std::string& NameText() const;
    const std::string& ScoreText() const;
    const std::string& RankText() const;
    int32_t ShownMedal() const { return _shownMedal; }
    float ScoreBgWidth() const;
    Engine::Ui::Button* NameButton() const { return _rawButton; }

    Engine::Event<> OnPlayerRowClicked;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The name takes the room up to the row's first reward, or up to the score when the place has
    // none: a place of one reward shows its name large, one of four keeps it short of them.
    void LateUpdate() override;

private:
    Engine::Ui::Image* _rowBackground = nullptr;
    Engine::Ui::Text* _rankText = nullptr;
    Engine::Ui::Image* _topRankIcons[3] = {nullptr, nullptr, nullptr};
    Engine::Ui::Image* _flag = nullptr;
    Engine::Ui::Text* _nameText = nullptr;
    Engine::Ui::Text* _scoreText = nullptr;
    Engine::Ui::Button* _rawButton = nullptr;
    Engine::Ui::Image* _scoreBg = nullptr;
    Engine::Ui::Image* _scoreIcon = nullptr;
    Engine::Ui::RectTransform* _rewardContainer = nullptr;
    float _scoreBgMinWidth = 140.0f;
    float _scoreBgPadding = 10.0f;
    int32_t _boundRewardsRank = -1;
    bool _isPlayer = false;
    int32_t _shownMedal = 0;
    float _nameWidth = 0.0f;
    Engine::Subscription _click;
};

}  // namespace Game::Runtime::UI
