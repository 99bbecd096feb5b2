/*
 * Lays out one table row from code and keeps it in step with the data bound to it. Create builds
 * the child objects and stores pointers to them; Bind then sets the place, name, score and colours
 * and widens the score pill to its text. Rewards follow their own path: BeginRewards empties the
 * slot and notes the rank, the slot is filled from outside through RewardsSlot, and RefreshRewards
 * passes the items found there to the builder. LateUpdate reads the resulting pill and reward
 * positions and gives the name whatever width is left.
 */
#include "leaderboard/ui/LeaderboardRankView.h"

#include "leaderboard/EventRewardItem.h"
#include "leaderboard/EventRewardViewBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/look/UiLook.h"
#include "leaderboard/ui/LeaderboardSprites.h"
#include "leaderboard/ui/LeaderboardUi.h"

#include <algorithm>

namespace Game::Runtime::UI {

namespace {
constexpr glm::vec4 PlayerScoreBg{0.16f, 0.55f, 0.12f, 1.0f};
constexpr glm::vec4 BotScoreBg{0.87f, 0.9f, 0.95f, 1.0f};
// The empty string is static because a reference is returned: it has to outlive the call when
// there is no text object.
const std::string& TextOf(const Engine::Ui::Text* text) {
    static const std::string none;
    return text ? text->GetText() : none;
}
}  // namespace

LeaderboardRankView& LeaderboardRankView::Create(Engine::Ui::RectTransform& parent, std::string name, float width) {
    LeaderboardSprites::Install();
    auto& row = UiLook::Rect(std::move(name), parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {width, Height}, {0.0f, 0.0f});
    auto& view = row.gameObject().AddComponent<LeaderboardRankView>();
    view._rowBackground = &UiLook::AddPanel(row, "leaderboard/row_normal");
    view._rowBackground->RaycastTarget = false;

    auto& rank = UiLook::Rect("Rank", row, {0.0f, 0.5f}, {0.5f, 0.5f}, {90.0f, 90.0f}, {62.0f, 0.0f});
    view._rankText = &UiLook::AddLabel(rank, "RankText", "", UiLook::TextWindowTitle, {90.0f, 80.0f});
    view._rankText->Settings.AutoSize = true;
    view._rankText->Settings.MaxSize = 50.0f;
    // All three medals are created hidden, and index i holds the medal for place i + 1. ApplyRank
    // relies on that order.
    for (int i = 0; i < 3; ++i) {
        auto& medal = UiLook::Rect("Top" + std::to_string(i + 1), rank, {0.5f, 0.5f}, {96.0f, 96.0f});
        view._topRankIcons[i] = &UiLook::AddIcon(medal, "leaderboard/rank_" + std::to_string(i + 1));
        medal.gameObject().SetActive(false);
    }
    auto& flag = UiLook::Rect("Flag", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {66.0f, 44.0f}, {120.0f, 0.0f});
    view._flag = &UiLook::AddIcon(flag, "flags/unknown");

    // The name ends where a row of four rewards (108 apart, right-aligned before the score) begins:
    // a place with more rewards than the slot's three reaches further left than the slot.
    const float nameWidth = std::max(140.0f, width - 200.0f - 200.0f - 4.0f * 108.0f - 12.0f);
    // A row 1000 wide gives the name 1000 - 844 = 156; below a width of 984 the floor of 140
    // applies. This is only a starting width, as LateUpdate replaces it once it has measured the
    // row.
    auto& nameRect = UiLook::Rect("Name", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {nameWidth, 100.0f}, {200.0f, 0.0f});
    view._nameText = &UiLook::AddLabel(nameRect, "NameText", "", UiLook::TextWindowBody, {nameWidth, 90.0f});
    view._nameText->Settings.AlignX = Engine::TextAlignX::Left;
    view._nameText->Settings.AutoSize = true;
    view._nameText->Settings.MaxSize = 42.0f;
    view._nameText->Settings.Bold = true;
    view._nameText->Settings.Wrap = false;  // a long name shrinks rather than breaks
    // The image has zero alpha: it draws nothing but gives the button an area that can be hit.
    auto& nameHit = nameRect.gameObject().AddComponent<Engine::Ui::Image>();
    nameHit.Color = {1.0f, 1.0f, 1.0f, 0.0f};
    view._rawButton = &nameRect.gameObject().AddComponent<Engine::Ui::Button>();

    auto& rewards = UiLook::Rect("Rewards", row, {1.0f, 0.5f}, {1.0f, 0.5f}, {330.0f, 120.0f}, {-200.0f, 0.0f});
    view._rewardContainer = &rewards;

    auto& scoreBg = UiLook::Rect("ScoreBG", row, {1.0f, 0.5f}, {1.0f, 0.5f}, {140.0f, 76.0f}, {-18.0f, 0.0f});
    view._scoreBg = &UiLook::AddPanel(scoreBg, UiLook::PanelInset, BotScoreBg);
    view._scoreBg->RaycastTarget = false;
    auto& scoreIcon = UiLook::Rect("ScoreIcon", scoreBg, {0.0f, 0.5f}, {56.0f, 56.0f}, {4.0f, 0.0f});
    view._scoreIcon = &UiLook::AddIcon(scoreIcon, "leaderboard/first_to_the_station_score");
    view._scoreText = &UiLook::AddLabel(scoreBg, "ScoreText", "", UiLook::TextWindowBody, {100.0f, 70.0f}, {-10.0f, 0.0f},
                                        {1.0f, 0.5f});
    // Anchored to the pill's right edge, so the digits keep their distance from that edge when
    // Bind widens the pill.
    view._scoreText->gameObject().GetComponent<Engine::Ui::RectTransform>()->SetAnchor({1.0f, 0.5f}, {1.0f, 0.5f});
    view._scoreText->Settings.Bold = true;
    view._scoreText->Settings.AlignX = Engine::TextAlignX::Right;
    return view;
}

// The handler reads _isPlayer at the moment of the press, so a row bound again to another place
// needs no new subscription.
void LeaderboardRankView::Awake() {
    if (_rawButton)
        _click = _rawButton->OnClick.Subscribe([this] {
            if (_isPlayer) OnPlayerRowClicked();
        });
}

// The handler captures this, so the subscription must not outlive the component.
void LeaderboardRankView::OnDestroy() { _click.Reset(); }

Engine::Ui::RectTransform& LeaderboardRankView::Rect() const { return *gameObject().GetComponent<Engine::Ui::RectTransform>(); }

void LeaderboardRankView::SetActive(bool active) { gameObject().SetActive(active); }

// Shows either a medal or the number, not both. Rank 2 turns on the medal at index 1 and hides the
// emptied number; rank 4 turns all medals off and shows "4". Ranks below 1 also take the number
// path and leave _shownMedal at 0.
void LeaderboardRankView::ApplyRank(int32_t rank, bool isPlayer) {
    const bool top = rank >= 1 && rank <= 3;
    _shownMedal = top ? rank : 0;
    for (int i = 0; i < 3; ++i)
        if (_topRankIcons[i]) _topRankIcons[i]->gameObject().SetActive(top && i == rank - 1);
    if (!_rankText) return;
    _rankText->gameObject().SetActive(!top);
    UiLook::ApplyText(*_rankText, isPlayer ? UiLook::TextWindowTitle : UiLook::TextWindowBody);
    // Set after ApplyText, so that the weight holds whatever the applied look says.
    _rankText->Settings.Bold = true;
    _rankText->SetText(top ? std::string{} : std::string(isPlayer ? "<color=#FFFFFF>" : "<color=#404264>") + std::to_string(rank));
}

// Can be called again on the same row for another place: each property that depends on isPlayer is
// set in both cases, so nothing of the former binding stays. Rewards are not touched here.
void LeaderboardRankView::Bind(int32_t rank, const std::string& name, const std::string& score, const std::string& flag,
                               const std::string& scoreSprite, bool isPlayer) {
    _isPlayer = isPlayer;
    ApplyRank(rank, isPlayer);
    if (_scoreBg) _scoreBg->Color = isPlayer ? PlayerScoreBg : BotScoreBg;
    LeaderboardUi::SetIcon(_flag, flag);
    LeaderboardUi::SetIcon(_scoreIcon, scoreSprite);
    if (_nameText) {
        // Escaped so that markup characters in a name are shown as typed and not read as tags.
        _nameText->SetText(Engine::RichText::Escape(name));
        _nameText->Color = isPlayer ? glm::vec4(1.0f) : LeaderboardUi::Ink;
        _nameText->OutlineWidth = isPlayer ? 3.0f : 0.0f;
        _nameText->OutlineColor = {0.12f, 0.4f, 0.08f, 1.0f};
    }
    if (_scoreText) {
        // The text goes in before PreferredWidth is read, because the pill is sized from the new
        // digits.
        _scoreText->SetText(std::string(isPlayer ? "<color=#FFFFFF>" : "<color=#404264>") + score);
        // The score's pill grows with its digits.
        const float width = std::max(_scoreBgMinWidth, _scoreText->PreferredWidth() + _scoreBgPadding + 60.0f);
        // Digits 100 wide give a pill of 100 + 10 + 60 = 170 and a text box of 106; digits up to
        // 70 wide stay at the minimum of 140. The 64 taken off the text box leaves room for the
        // score icon.
        if (auto* bg = _scoreBg ? _scoreBg->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr)
            bg->SetSizeDelta({width, bg->SizeDelta().y});
        if (auto* textRect = _scoreText->gameObject().GetComponent<Engine::Ui::RectTransform>())
            textRect->SetSizeDelta({width - 64.0f, textRect->SizeDelta().y});
    }
    if (_rowBackground) _rowBackground->SetSprite(isPlayer ? "leaderboard/row_player" : "leaderboard/row_normal");
    if (_rawButton) _rawButton->Interactable = isPlayer;
}

// Runs late in the frame to see the pill and rewards as the frame's other work left them. In a
// 1000-wide row with a 140 pill the limit is 842, so with no rewards the name gets 842 - 12 - 200
// = 630. One reward 100 wide in the slot's middle moves the limit to 585 and the name to 373.
void LeaderboardRankView::LateUpdate() {
    auto* nameRect = _rawButton ? _rawButton->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    auto* rowRect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (!nameRect || !rowRect || !_nameText || !_rewardContainer) return;
    // In the row's own units from its left edge; the rewards stand round the middle of their slot.
    const float rowWidth = rowRect->SizeDelta().x;
    const auto* bg = _scoreBg ? _scoreBg->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    float end = rowWidth - 18.0f - (bg ? bg->SizeDelta().x : _scoreBgMinWidth);
    const glm::vec2 slot = _rewardContainer->SizeDelta();
    // The slot hangs from the row's right edge, so its negative x is added to the row width; the
    // pivot term then moves from the pivot to the middle. With pivot 1 and width 330 that is 1000
    // - 200 - 165 = 635.
    const float slotMiddle = rowWidth + _rewardContainer->AnchoredPosition().x + slot.x * (0.5f - _rewardContainer->Pivot().x);
    for (const auto* child : _rewardContainer->transform().Children()) {
        const auto* reward = child->gameObject().GetComponent<Engine::Ui::RectTransform>();
        if (!reward || !child->gameObject().ActiveSelf()) continue;
        // Taking the smallest left edge makes the order of the children irrelevant.
        end = std::min(end, slotMiddle + reward->AnchoredPosition().x - reward->SizeDelta().x * 0.5f);
    }
    const float left = nameRect->AnchoredPosition().x;
    const float width = std::max(140.0f, end - 12.0f - left);
    // Unchanged inputs give exactly the same float, so this comparison is enough to avoid resizing
    // the rectangles every frame.
    if (width == _nameWidth) return;
    _nameWidth = width;
    nameRect->SetSizeDelta({width, nameRect->SizeDelta().y});
    if (auto* textRect = _nameText->gameObject().GetComponent<Engine::Ui::RectTransform>())
        textRect->SetSizeDelta({width, textRect->SizeDelta().y});
}

// The rank is noted even without a container, so NeedsRewards stops asking until the rank changes.
// ClearRewards passes -1, which stands for no rewards bound.
void LeaderboardRankView::BeginRewards(int32_t rank) {
    _boundRewardsRank = rank;
    if (!_rewardContainer) return;
    // Taken by value, so destroying children cannot disturb the list being walked.
    const auto children = _rewardContainer->transform().Children();
    for (auto* child : children) Engine::GameObject::Destroy(&child->gameObject());
}

// Updates the existing items in place, without rebuilding them; children that carry no
// EventRewardItem are passed over.
void LeaderboardRankView::RefreshRewards(Gameplay::Leaderboard::EventRewardViewBuilder& builder) {
    if (!_rewardContainer) return;
    for (auto* child : _rewardContainer->transform().Children())
        if (auto* item = child->gameObject().GetComponent<Gameplay::Leaderboard::EventRewardItem>()) builder.Refresh(*item);
}

const std::string& LeaderboardRankView::NameText() const { return TextOf(_nameText); }
const std::string& LeaderboardRankView::ScoreText() const { return TextOf(_scoreText); }
const std::string& LeaderboardRankView::RankText() const { return TextOf(_rankText); }
float LeaderboardRankView::ScoreBgWidth() const {
    auto* bg = _scoreBg ? _scoreBg->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    return bg ? bg->SizeDelta().x : 0.0f;
}

}  // namespace Game::Runtime::UI
