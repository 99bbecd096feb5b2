/*
 * Declares one front for several smaller parts, so that the code filling the window can talk to
 * this class instead of to the rows, the milestone bar and the booster one by one. Data goes in as
 * strings and plain numbers, and presses come out through the four public events. The row methods
 * work on an index into the built rows, with RowCapacity giving the count. SetRow hands back the
 * row's rectangle, the type TrackPinnedTarget takes when the pinned copy has to follow that row.
 */
#pragma once
// The content of the event window: the banner with the event's name and time left, the ranking
// table (with the player's row pinned while it scrolls away), the milestone bar, the score
// booster and the big-reward hint. It only shows what the event window's presenter gives it and
// raises the player's presses.
#include "frame/config/EventReward.h"
#include "leaderboard/MilestoneStep.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Ui {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Leaderboard {
class EventRewardItem;
class EventRewardViewBuilder;
}  // namespace Game::Runtime::Gameplay::Leaderboard
namespace Game::Runtime::Gameplay::UI::Util {
class UITooltip;
}

namespace Game::Runtime::UI {

class LeaderboardMilestoneBar;
class LeaderboardPinnedRowHandler;
class LeaderboardRankView;
class LeaderboardScoreBoosterView;
class UIButton;

class LeaderboardEventUnlockedView final : public Engine::Component {
public:
    static constexpr int32_t Rows = 20;
    static LeaderboardEventUnlockedView& Build(Engine::Ui::RectTransform& content);

    void SetBanner(const std::string& sprite);
    void SetTitle(const std::string& sprite, const std::string& eventName);
    void SetTooltipScoreIcon(const std::string& tag);
    void SetTimer(const std::string& text);

    // Counts the rows really held rather than relying on Rows, so it is 0 while none has been
    // added.
    int32_t RowCapacity() const { return static_cast<int32_t>(_rows.size()); }
    // Index and rank are separate: the index picks the row object and the rank is the place it
    // stands for, so the two need not differ by one. The score is passed as text, so its format is
    // decided before the call.
    Engine::Ui::RectTransform& SetRow(int32_t index, int32_t rank, const std::string& name, const std::string& score,
                                      const std::string& flag, const std::string& scoreSprite, bool isPlayer);
    void HideRow(int32_t index);
    void SetPinnedPlayerData(const std::string& name, const std::string& flag, const std::string& scoreSprite,
                             const std::string& score, int32_t rank);
    void TrackPinnedTarget(Engine::Ui::RectTransform& row);
    // The pinned row's handler either follows a row, is forced on, or is cleared, and entering one
    // state ends the one before. Its ForceVisible drops the followed row and pins to the bottom
    // edge, so it needs no row rectangle.
    void ForcePinnedVisible();
    void ClearPinned();

    void SetMilestones(int32_t score, int32_t required, int32_t claimed, int32_t total);
    // An empty optional stands for no next reward; the milestone bar hides its reward button in
    // that case.
    void SetNextMilestoneReward(const std::optional<Data::Configs::EventReward>& reward,
                                Gameplay::Leaderboard::EventRewardViewBuilder& builder);
    // Has the same parameters and result as the milestone bar's PlaySteps, which passes a
    // milestone's index to the callback when the animation enters it and accepts an empty
    // callback.
    std::shared_ptr<Engine::Sequence> PlayMilestoneSteps(const std::vector<Gameplay::Leaderboard::MilestoneStep>& steps,
                                                         std::function<void(int32_t)> onEnterMilestone);
    void KillMilestoneAnimation();
    bool IsMilestoneAnimating() const;

    void SetBoosterIcon(const std::string& sprite);
    void SetBoosterCooldownSeconds(int32_t seconds);
    void SetBoosterCooldown(int32_t remainingSeconds);
    void SetBoosterReady();
    // Takes the total beside the time left because a share, such as a quarter for 30 of 120
    // seconds, can't be worked out from the time left alone.
    void SetBoosterActive(int32_t remainingSeconds, int32_t totalSeconds);

    bool NeedsRowRewards(int32_t index, int32_t rank) const;
    void BeginRowRewards(int32_t index, int32_t rank);
    // Returns a pointer, so callers must be ready for null, while PinnedRewardsSlot returns a
    // reference and has no way to report a lacking slot.
    Engine::Ui::RectTransform* GetRowRewardsSlot(int32_t index) const;
    void InvalidateRowRewards();
    void ClearPinnedRewards();
    Engine::Ui::RectTransform& PinnedRewardsSlot() const;
    void RefreshRewardValues(Gameplay::Leaderboard::EventRewardViewBuilder& builder);
    void ShowBigRewardTooltip(const Data::Configs::EventReward& reward, Gameplay::Leaderboard::EventRewardViewBuilder& builder);

    LeaderboardRankView* Row(int32_t index) const;
    LeaderboardRankView* PinnedRow() const { return _pinnedPlayerRow; }
    LeaderboardPinnedRowHandler* PinnedHandler() const { return _pinnedHandler; }
    LeaderboardMilestoneBar* MilestoneBar() const { return _milestoneBar; }
    LeaderboardScoreBoosterView* BoosterView() const { return _boosterView; }
    Engine::Ui::ScrollRect* Scroll() const { return _scroll; }
    UIButton* HowToPlayButton() const { return _howToPlayButton; }
    const std::string& TimerText() const;
    bool BigRewardTooltipShown() const;

    Engine::Event<> OnBoosterClaimClicked;
    Engine::Event<> OnHowToPlayButtonClicked;
    Engine::Event<> OnPlayerNameClicked;
    Engine::Event<> OnBigRewardTooltipButtonClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // These are plain pointers that start null and delete nothing when the view goes away.
    Engine::Ui::Image* _banner = nullptr;
    Engine::Ui::Image* _title = nullptr;
    Engine::Ui::Text* _titleText = nullptr;
    Engine::Ui::Text* _timerText = nullptr;
    LeaderboardMilestoneBar* _milestoneBar = nullptr;
    std::vector<LeaderboardRankView*> _rows;
    LeaderboardRankView* _pinnedPlayerRow = nullptr;
    LeaderboardPinnedRowHandler* _pinnedHandler = nullptr;
    Engine::Ui::Text* _rankText = nullptr;
    Engine::Ui::Text* _scoreText = nullptr;
    Engine::Ui::Text* _rewardsText = nullptr;
    LeaderboardScoreBoosterView* _boosterView = nullptr;
    UIButton* _howToPlayButton = nullptr;
    Gameplay::UI::Util::UITooltip* _bigRewardTooltip = nullptr;
    Engine::Ui::Text* _bigRewardTooltipText = nullptr;
    UIButton* _bigRewardTooltipButton = nullptr;
    Gameplay::Leaderboard::EventRewardItem* _tooltipRewardItem = nullptr;
    Engine::Ui::ScrollRect* _scroll = nullptr;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::UI
