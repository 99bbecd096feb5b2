/*
 * Builds the main view of a running event, with banner, timer, ranking table, milestone bar,
 * booster and big reward tooltip, and offers setters that fill it. It makes no decisions about the
 * data: callers push values in, which are handed on to the child views, and clicks travel back out
 * through the view's own On... members. Build creates the parts and stores their pointers, and
 * Awake sets the fixed texts and subscribes to the children. The table rows are created once and
 * reused by index, while a separate pinned row repeats the player's entry and is steered by its
 * own handler.
 */
#include "leaderboard/ui/LeaderboardEventUnlockedView.h"

#include "leaderboard/EventRewardItem.h"
#include "leaderboard/EventRewardViewBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/util/UITooltip.h"
#include "leaderboard/ui/LeaderboardMilestoneBar.h"
#include "leaderboard/ui/LeaderboardPinnedRowHandler.h"
#include "leaderboard/ui/LeaderboardRankView.h"
#include "leaderboard/ui/LeaderboardScoreBoosterView.h"
#include "leaderboard/ui/LeaderboardSprites.h"
#include "leaderboard/ui/LeaderboardUi.h"

namespace Game::Runtime::UI {

namespace {
constexpr float RowWidth = 1000.0f;
// The distance from one row's top to the next, so it includes a gap of 10.
constexpr float RowStep = LeaderboardRankView::Height + 10.0f;
constexpr float TableTop = 560.0f;     // from the top of the content
constexpr float TableBottom = 560.0f;  // from the bottom: the milestone bar and the booster
// The static empty string lets this return a reference even when the label is missing.
const std::string& TextOf(const Engine::Ui::Text* text) {
    static const std::string none;
    return text ? text->GetText() : none;
}
}  // namespace

LeaderboardEventUnlockedView& LeaderboardEventUnlockedView::Build(Engine::Ui::RectTransform& content) {
    LeaderboardSprites::Install();
    auto& view = content.gameObject().AddComponent<LeaderboardEventUnlockedView>();

    auto& banner = UiLook::Rect("Banner", content, {0.5f, 1.0f}, {0.5f, 1.0f}, {1040.0f, 330.0f}, {0.0f, -150.0f});
    view._banner = &UiLook::AddPanel(banner, "leaderboard/first_to_the_station_banner");
    // The banner is decoration and must not take pointer input meant for the controls.
    view._banner->RaycastTarget = false;
    auto& title = UiLook::Rect("Title", banner, {0.5f, 0.5f}, {700.0f, 160.0f}, {0.0f, 40.0f});
    view._title = &UiLook::AddPanel(title, "leaderboard/first_to_the_station_title");
    view._title->RaycastTarget = false;
    view._titleText = &UiLook::AddLabel(title, "Name", "", UiLook::TextWindowTitle, {580.0f, 110.0f}, {0.0f, 5.0f});
    view._titleText->Settings.AutoSize = true;
    view._titleText->Settings.MaxSize = 64.0f;
    auto& timerBg = UiLook::Rect("TimerBG", banner, {0.5f, 0.0f}, {380.0f, 70.0f}, {0.0f, 60.0f});
    UiLook::AddPanel(timerBg, UiLook::PanelDark).RaycastTarget = false;
    view._timerText = &UiLook::AddLabel(timerBg, "Timer", "", UiLook::TextHudValue, {360.0f, 62.0f});
    view._timerText->Settings.AutoSize = true;
    view._timerText->Settings.MaxSize = 40.0f;

    ButtonSpec help;
    help.Style = UIButton::ButtonStyle::Blue;
    help.Size = {110.0f, 110.0f};
    help.Anchor = {0.0f, 1.0f};
    help.Position = {90.0f, -90.0f};
    help.Text = "?";
    view._howToPlayButton = &ButtonBuilder::Create(content, "HowToPlayButton", help);

    // Placed relative to the table: -560 + 70 = -490, so the headers keep their distance above its
    // top edge if TableTop changes.
    auto& headers = UiLook::Rect("Headers", content, {0.5f, 1.0f}, {0.5f, 1.0f}, {RowWidth, 60.0f}, {0.0f, -TableTop + 70.0f});
    view._rankText = &UiLook::AddLabel(headers, "Rank", "", UiLook::TextHudLabel, {140.0f, 56.0f}, {80.0f, 0.0f}, {0.0f, 0.5f});
    view._rewardsText = &UiLook::AddLabel(headers, "Rewards", "", UiLook::TextHudLabel, {300.0f, 56.0f}, {-365.0f, 0.0f},
                                          {1.0f, 0.5f});
    view._scoreText = &UiLook::AddLabel(headers, "Score", "", UiLook::TextHudLabel, {160.0f, 56.0f}, {-100.0f, 0.0f}, {1.0f, 0.5f});

    // The table: a clipped viewport with the rows, and the pinned copy of the player's row.
    auto& table = UiLook::Fill("Table", content);
    // The table stretches with the content and gives up 560 at both ends; in a content 1920 high
    // it is 1920 - 1120 = 800 high.
    table.SetOffsets({0.0f, TableBottom}, {0.0f, -TableTop});
    auto& viewport = UiLook::Fill("Viewport", table);
    viewport.gameObject().AddComponent<Engine::Ui::RectMask>();
    // Fully transparent, this image only gives the viewport a surface for pointer hits, so a drag
    // that begins in the gap between rows can still scroll.
    auto& hit = viewport.gameObject().AddComponent<Engine::Ui::Image>();
    hit.Color = {1.0f, 1.0f, 1.0f, 0.0f};
    // The height covers the full set of Rows, each with its gap, because the rows are placed by
    // hand below.
    auto& rows = UiLook::Rect("Content", viewport, {0.5f, 1.0f}, {0.5f, 1.0f}, {RowWidth, RowStep * Rows}, {0.0f, 0.0f});
    auto& scroll = viewport.gameObject().AddComponent<Engine::Ui::ScrollRect>();
    scroll.Content = &rows;
    scroll.Viewport = &viewport;
    scroll.Horizontal = false;
    scroll.Movement = Engine::Ui::MovementType::Elastic;
    view._scroll = &scroll;
    for (int32_t i = 0; i < Rows; ++i) {
        auto& row = LeaderboardRankView::Create(rows, "Row" + std::to_string(i + 1), RowWidth);
        row.Rect().SetAnchoredPosition({0.0f, -RowStep * static_cast<float>(i)});
        view._rows.push_back(&row);
    }
    // A child of the table and not of the viewport, so the pinned row neither scrolls with the
    // rows nor is clipped by the mask. Being created after the viewport, it also draws over the
    // rows.
    auto& pinnedRoot = UiLook::Rect("PinnedRoot", table, {0.5f, 0.0f}, {0.5f, 0.0f}, {RowWidth + 20.0f, 180.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(pinnedRoot, UiLook::PanelDark, {1.0f, 1.0f, 1.0f, 0.9f}).RaycastTarget = false;
    view._pinnedPlayerRow = &LeaderboardRankView::Create(pinnedRoot, "PinnedPlayerRow", RowWidth);
    // Centres the pinned row in its panel, where the rows of the table hang from the top of the
    // scrolled content.
    view._pinnedPlayerRow->Rect().SetAnchor({0.5f, 0.5f}, {0.5f, 0.5f});
    view._pinnedHandler = &table.gameObject().AddComponent<LeaderboardPinnedRowHandler>();
    // The handler needs both the scrolling parts and the pinned parts, so this call comes after
    // all of them exist.
    view._pinnedHandler->SetParts(scroll, viewport, rows, pinnedRoot, *view._pinnedPlayerRow);

    view._milestoneBar = &LeaderboardMilestoneBar::Create(content, {1000.0f, 230.0f}, {0.0f, 250.0f});
    view._boosterView = &LeaderboardScoreBoosterView::Create(content, {600.0f, 150.0f}, {-120.0f, 60.0f});

    ButtonSpec gift;
    gift.Style = UIButton::ButtonStyle::Yellow;
    gift.Size = {150.0f, 150.0f};
    gift.Anchor = {1.0f, 0.0f};
    gift.Position = {-110.0f, 135.0f};
    gift.Icon = "leaderboard/first_to_the_station_reward";
    gift.IconSize = 110.0f;
    view._bigRewardTooltipButton = &ButtonBuilder::Create(content, "BigRewardButton", gift);
    auto& tooltip = UiLook::Rect("BigRewardTooltip", content, {1.0f, 0.0f}, {1.0f, 0.0f}, {720.0f, 200.0f}, {-40.0f, 220.0f});
    UiLook::AddPanel(tooltip, UiLook::PanelDark).RaycastTarget = false;
    view._bigRewardTooltipText = &UiLook::AddLabel(tooltip, "Text", "", UiLook::TextHudLabel, {500.0f, 180.0f}, {-90.0f, 0.0f});
    view._bigRewardTooltipText->Settings.AutoSize = true;
    view._bigRewardTooltipText->Settings.MaxSize = 34.0f;
    auto& tipItem = UiLook::Rect("Reward", tooltip, {1.0f, 0.5f}, {1.0f, 0.5f}, {160.0f, 180.0f}, {-10.0f, 0.0f});
    view._tooltipRewardItem = &Gameplay::Leaderboard::EventRewardItem::Create(tipItem, /*shortForm=*/true);
    // The tooltip component sits on the panel itself, so the text and the reward item inside it
    // belong to the same object tree.
    view._bigRewardTooltip = &tooltip.gameObject().AddComponent<Gameplay::UI::Util::UITooltip>();
    view._bigRewardTooltip->SetParts(view._bigRewardTooltipText);
    return view;
}

// The parts must already be assigned when this runs: a missing one is skipped silently and its
// clicks would then go nowhere.
void LeaderboardEventUnlockedView::Awake() {
    if (_rankText) _rankText->SetText(::LocKeys::Rank());
    if (_scoreText) _scoreText->SetText(::LocKeys::Score());
    if (_rewardsText) _rewardsText->SetText(::LocKeys::Rewards());
    if (_boosterView) _subscriptions += _boosterView->OnClaimClicked.Subscribe([this] { OnBoosterClaimClicked(); });
    if (_howToPlayButton) _subscriptions += _howToPlayButton->PressButtonEvent.Subscribe([this] { OnHowToPlayButtonClicked(); });
    if (_bigRewardTooltipButton)
        _subscriptions += _bigRewardTooltipButton->PressButtonEvent.Subscribe([this] { OnBigRewardTooltipButtonClicked(); });
    // Table rows and the pinned row report through the same member and pass no index, so a
    // listener learns only that the player's row was clicked.
    for (auto* row : _rows) _subscriptions += row->OnPlayerRowClicked.Subscribe([this] { OnPlayerNameClicked(); });
    if (_pinnedPlayerRow) _subscriptions += _pinnedPlayerRow->OnPlayerRowClicked.Subscribe([this] { OnPlayerNameClicked(); });
}

// The callbacks capture this, so they are dropped before the view goes away.
void LeaderboardEventUnlockedView::OnDestroy() { _subscriptions.Clear(); }

void LeaderboardEventUnlockedView::SetBanner(const std::string& sprite) { LeaderboardUi::SetIcon(_banner, sprite); }
void LeaderboardEventUnlockedView::SetTitle(const std::string& sprite, const std::string& eventName) {
    LeaderboardUi::SetIcon(_title, sprite);
    if (_titleText) _titleText->SetText(eventName);
}
// The tag goes to both views that mention the score in a tooltip, which keeps their icons the
// same.
void LeaderboardEventUnlockedView::SetTooltipScoreIcon(const std::string& tag) {
    if (_milestoneBar) _milestoneBar->SetTooltipScoreIcon(tag);
    if (_boosterView) _boosterView->SetTooltipScoreIcon(tag);
}
void LeaderboardEventUnlockedView::SetTimer(const std::string& text) {
    if (_timerText) _timerText->SetText(text);
}

// Returns the row's rect, which is what TrackPinnedTarget takes when the row is the player's.
Engine::Ui::RectTransform& LeaderboardEventUnlockedView::SetRow(int32_t index, int32_t rank, const std::string& name,
                                                                const std::string& score, const std::string& flag,
                                                                const std::string& scoreSprite, bool isPlayer) {
    // The index is not checked here, so the caller must keep it from 0 to below the number of
    // rows; HideRow, in contrast, ignores an index outside that range.
    auto* row = _rows[static_cast<size_t>(index)];
    // Undoes an earlier HideRow, since rows are reused and not rebuilt.
    row->SetActive(true);
    row->Bind(rank, name, score, flag, scoreSprite, isPlayer);
    return row->Rect();
}

void LeaderboardEventUnlockedView::HideRow(int32_t index) {
    if (auto* row = Row(index)) row->SetActive(false);
}

void LeaderboardEventUnlockedView::SetPinnedPlayerData(const std::string& name, const std::string& flag,
                                                       const std::string& scoreSprite, const std::string& score, int32_t rank) {
    // Bind takes its arguments in a different order from this method. Four of them are strings, so
    // a mix-up would still compile.
    if (_pinnedPlayerRow) _pinnedPlayerRow->Bind(rank, name, score, flag, scoreSprite, /*isPlayer=*/true);
}
// The row passed here is the one the pinned copy stands for, so it has to be a row of this table.
void LeaderboardEventUnlockedView::TrackPinnedTarget(Engine::Ui::RectTransform& row) {
    if (_pinnedHandler) _pinnedHandler->TrackRow(row);
}
void LeaderboardEventUnlockedView::ForcePinnedVisible() {
    if (_pinnedHandler) _pinnedHandler->ForceVisible();
}
void LeaderboardEventUnlockedView::ClearPinned() {
    if (_pinnedHandler) _pinnedHandler->Clear();
}

void LeaderboardEventUnlockedView::SetMilestones(int32_t score, int32_t required, int32_t claimed, int32_t total) {
    if (_milestoneBar) _milestoneBar->Bind(score, required, claimed, total);
}
void LeaderboardEventUnlockedView::SetNextMilestoneReward(const std::optional<Data::Configs::EventReward>& reward,
                                                          Gameplay::Leaderboard::EventRewardViewBuilder& builder) {
    if (_milestoneBar) _milestoneBar->SetNextReward(reward, builder);
}
std::shared_ptr<Engine::Sequence> LeaderboardEventUnlockedView::PlayMilestoneSteps(
    const std::vector<Gameplay::Leaderboard::MilestoneStep>& steps, std::function<void(int32_t)> onEnterMilestone) {
    // Returns null when there is no bar, and the callback is then never called, so a caller must
    // not rely on either to carry on.
    return _milestoneBar ? _milestoneBar->PlaySteps(steps, std::move(onEnterMilestone)) : nullptr;
}
void LeaderboardEventUnlockedView::KillMilestoneAnimation() {
    if (_milestoneBar) _milestoneBar->KillAnimation();
}
// A missing bar counts as not animating, so code that waits for the animation is not held up.
bool LeaderboardEventUnlockedView::IsMilestoneAnimating() const { return _milestoneBar && _milestoneBar->IsAnimating(); }

void LeaderboardEventUnlockedView::SetBoosterIcon(const std::string& sprite) {
    if (_boosterView) _boosterView->SetIcon(sprite);
}
// Not to be confused with SetBoosterCooldown, which takes the time still remaining; both take a
// plain integer, so the compiler cannot tell them apart.
void LeaderboardEventUnlockedView::SetBoosterCooldownSeconds(int32_t seconds) {
    if (_boosterView) _boosterView->SetCooldownSeconds(seconds);
}
void LeaderboardEventUnlockedView::SetBoosterCooldown(int32_t remainingSeconds) {
    if (_boosterView) _boosterView->SetCooldown(remainingSeconds);
}
void LeaderboardEventUnlockedView::SetBoosterReady() {
    if (_boosterView) _boosterView->SetReady();
}
// Takes the total as well as the remaining time; with 30 left of 120, for example, a quarter of
// the boost remains.
void LeaderboardEventUnlockedView::SetBoosterActive(int32_t remainingSeconds, int32_t totalSeconds) {
    if (_boosterView) _boosterView->SetActive(remainingSeconds, totalSeconds);
}

LeaderboardRankView* LeaderboardEventUnlockedView::Row(int32_t index) const {
    // The sign is tested before the cast, because -1 as size_t would become a huge index. An index
    // outside the range gives null, which the row methods below treat as nothing to do.
    return index >= 0 && index < RowCapacity() ? _rows[static_cast<size_t>(index)] : nullptr;
}
// An index without a row needs no rewards, so a caller that asks first will not go on to build any
// for it.
bool LeaderboardEventUnlockedView::NeedsRowRewards(int32_t index, int32_t rank) const {
    auto* row = Row(index);
    return row && row->NeedsRewards(rank);
}
void LeaderboardEventUnlockedView::BeginRowRewards(int32_t index, int32_t rank) {
    if (auto* row = Row(index)) row->BeginRewards(rank);
}
// The slot is the parent for a row's reward views; it is null for an index without a row, so check
// it before building.
Engine::Ui::RectTransform* LeaderboardEventUnlockedView::GetRowRewardsSlot(int32_t index) const {
    auto* row = Row(index);
    return row ? &row->RewardsSlot() : nullptr;
}
// Clears the table rows only; the pinned row has its own call, ClearPinnedRewards, and both are
// needed to reset everything that shows rank rewards.
void LeaderboardEventUnlockedView::InvalidateRowRewards() {
    for (auto* row : _rows) row->ClearRewards();
}
void LeaderboardEventUnlockedView::ClearPinnedRewards() {
    if (_pinnedPlayerRow) _pinnedPlayerRow->ClearRewards();
}
// Returns a reference with no null check, so the pinned row must exist, unlike GetRowRewardsSlot,
// which can answer null.
Engine::Ui::RectTransform& LeaderboardEventUnlockedView::PinnedRewardsSlot() const { return _pinnedPlayerRow->RewardsSlot(); }

// Updates rewards already on display in the rows, the pinned row and the milestone bar. The big
// reward tooltip is left out because its item is populated afresh on each show.
void LeaderboardEventUnlockedView::RefreshRewardValues(Gameplay::Leaderboard::EventRewardViewBuilder& builder) {
    for (auto* row : _rows) row->RefreshRewards(builder);
    if (_pinnedPlayerRow) _pinnedPlayerRow->RefreshRewards(builder);
    if (_milestoneBar) _milestoneBar->RefreshShownReward(builder);
}

void LeaderboardEventUnlockedView::ShowBigRewardTooltip(const Data::Configs::EventReward& reward,
                                                        Gameplay::Leaderboard::EventRewardViewBuilder& builder) {
    if (!_bigRewardTooltip) return;
    // The value put into the localized string is an opening colour tag and not a word, so the text
    // after its place takes that colour.
    _bigRewardTooltip->Show(LeaderboardUi::Format(::LocKeys::CollectAllGiftsToWin0The(), "<color=#31E144>"), 2.0f);
    // Populates the item made in Build instead of creating a new one, so repeated taps do not pile
    // up reward views.
    if (_tooltipRewardItem) builder.Populate(*_tooltipRewardItem, reward);
}

const std::string& LeaderboardEventUnlockedView::TimerText() const { return TextOf(_timerText); }
// A view without a tooltip reports it as not shown.
bool LeaderboardEventUnlockedView::BigRewardTooltipShown() const { return _bigRewardTooltip && _bigRewardTooltip->IsShown(); }

}  // namespace Game::Runtime::UI
