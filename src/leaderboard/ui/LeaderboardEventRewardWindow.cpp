/*
 * Builds and runs a window that presents a list of rewards and reports them when they are
 * collected. BuildTemplate lays out the fixed parts, OnInit resolves the services and wires the
 * button, and PostInit applies the context, rebuilds the reward tiles, then lays them out and
 * starts the show. The tiles are kept in two parallel lists: one drives layout and animation, the
 * other pairs each reward with its item for Collect. OnInit has to run before PostInit, because no
 * tiles are made without the resolved builder.
 */
#include "leaderboard/ui/LeaderboardEventRewardWindow.h"

#include "leaderboard/EventRewardItem.h"
#include "leaderboard/EventRewardViewBuilder.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "leaderboard/ui/LeaderboardSprites.h"
#include "leaderboard/ui/LeaderboardUi.h"

namespace Game::Runtime::UI {

namespace Leaderboard = Gameplay::Leaderboard;

namespace {
// Neighbouring tiles in a row stand ItemWidth + ItemGap = 196 apart, and a full row of four is 4 *
// 170 + 3 * 26 = 758 wide, which fits the 860 wide rewards container.
constexpr float ItemWidth = 170.0f;
constexpr float ItemHeight = 200.0f;
constexpr float ItemGap = 26.0f;
constexpr size_t PerRow = 4;

// Reuses the group already on the element and adds one only when it is missing, so a repeated show
// does not stack groups on the same object.
Engine::Ui::CanvasGroup& GroupOf(Engine::Ui::RectTransform& element) {
    auto* group = element.gameObject().GetComponent<Engine::Ui::CanvasGroup>();
    return group ? *group : element.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
}
// Returns a reference, so a missing label needs a string that outlives the call; the static empty
// one serves for that.
const std::string& TextOf(const Engine::Ui::Text* text) {
    static const std::string none;
    return text ? text->GetText() : none;
}

// Fades the element in while it rises back to where it rests.
void FadeMoveIn(Engine::Sequence& sequence, float at, Engine::Ui::RectTransform& element) {
    auto& group = GroupOf(element);
    // The element must stand in its final place when this is called: the position is captured here
    // as the end of the move, before the element is shifted down by MoveOffset. Captured after the
    // shift, it would leave the element 100 units too low.
    const glm::vec2 rest = element.AnchoredPosition();
    group.Alpha = 0.0f;
    element.SetAnchoredPosition(rest - glm::vec2(0.0f, LeaderboardEventRewardWindow::MoveOffset));
    sequence.Insert(at, Engine::Ui::UiTweens::Fade(group, 1.0f, LeaderboardEventRewardWindow::FadeDuration));
    sequence.Insert(at, Engine::Ui::UiTweens::AnchorPos(element, rest, LeaderboardEventRewardWindow::FadeDuration)
                            ->SetEase(Engine::Ease::OutCubic));
}
}  // namespace

void LeaderboardEventRewardWindow::BuildTemplate(Engine::GameObject& root) {
    LeaderboardSprites::Install();
    const WindowFrame frame = WindowLayout::Build(root, "", {940.0f, 1240.0f}, /*withClose=*/false);
    // Collected only through the button: a tap beside the window lands on the dim, not the world.
    if (auto* dim = root.transform().Find("Dim")) dim->gameObject().GetComponent<Engine::Ui::Image>()->RaycastTarget = true;
    auto& window = root.AddComponent<LeaderboardEventRewardWindow>();
    // The base window gets no button here; this window closes from Collect, which the collect
    // button triggers.
    window.SetParts(*frame.Container, nullptr);
    window._titleText = frame.Title;

    auto& header = UiLook::Rect("Header", *frame.Body, {0.5f, 1.0f}, {0.5f, 1.0f}, {860.0f, 420.0f}, {0.0f, -10.0f});
    window._header = &header;
    auto& cup = UiLook::Rect("EventIcon", header, {0.5f, 1.0f}, {0.5f, 1.0f}, {240.0f, 240.0f}, {0.0f, 0.0f});
    window._eventIcon = &UiLook::AddIcon(cup, "leaderboard/first_to_the_station_reward");
    auto& badge = UiLook::Rect("PlaceBadge", cup, {1.0f, 1.0f}, {110.0f, 110.0f}, {0.0f, -10.0f});
    UiLook::AddIcon(badge, 3);
    window._placeText = &UiLook::AddLabel(badge, "Place", "", UiLook::TextHudValue, {90.0f, 70.0f}, {0.0f, -4.0f});
    // Hidden until PostInit receives a place above zero.
    badge.gameObject().SetActive(false);
    window._placeBadge = &badge.gameObject();
    auto& ribbon = UiLook::Rect("EventTitle", header, {0.5f, 1.0f}, {0.5f, 1.0f}, {600.0f, 110.0f}, {0.0f, -235.0f});
    window._eventTitleIcon = &UiLook::AddPanel(ribbon, "leaderboard/first_to_the_station_title");
    window._eventTitleIcon->RaycastTarget = false;
    window._eventTitleText = &UiLook::AddLabel(ribbon, "Name", "", UiLook::TextWindowTitle, {500.0f, 80.0f}, {0.0f, 4.0f});
    window._eventTitleText->Settings.AutoSize = true;
    window._eventTitleText->Settings.MaxSize = 48.0f;
    window._endedText = &UiLook::AddLabel(header, "Ended", "", UiLook::TextWindowBody, {600.0f, 60.0f}, {0.0f, -380.0f},
                                          {0.5f, 1.0f});
    window._endedText->Settings.Bold = true;
    window._endedText->Color = {0.86f, 0.22f, 0.2f, 1.0f};

    window._descriptionText = &UiLook::AddLabel(*frame.Body, "Description", "", UiLook::TextWindowBody, {800.0f, 80.0f},
                                                {0.0f, -470.0f}, {0.5f, 1.0f});
    window._descriptionText->Settings.AutoSize = true;
    window._descriptionText->Settings.MaxSize = 44.0f;
    window._descriptionText->Settings.Bold = true;

    window._rewardsContainer = &UiLook::Rect("Rewards", *frame.Body, {0.5f, 1.0f}, {0.5f, 1.0f}, {860.0f, 460.0f},
                                             {0.0f, -540.0f});
    ButtonSpec collect;
    collect.Style = UIButton::ButtonStyle::Green;
    collect.Size = {440.0f, 140.0f};
    collect.Anchor = {0.5f, 0.0f};
    collect.Position = {0.0f, 40.0f};
    collect.Text = "Collect";
    window._collectButton = &ButtonBuilder::Create(*frame.Body, "CollectButton", collect);
}

void LeaderboardEventRewardWindow::OnInit() {
    // Either service may be absent. Without the builder PostInit makes no tiles, and without the
    // session the ribbon text is left as it is.
    _builder = _diContainer ? _diContainer->TryResolve<Leaderboard::EventRewardViewBuilder>() : nullptr;
    _session = _diContainer ? _diContainer->TryResolve<Leaderboard::LeaderboardEventSession>() : nullptr;
    if (_titleText) _titleText->SetText(::LocKeys::Congratulations());
    if (_endedText) _endedText->SetText(::LocKeys::HasEnded());
    if (_collectButton) {
        _collectButton->SetText(::LocKeys::Collect());
        // The callback captures this, so the subscription is held in a member and reset in
        // OnDestroyed.
        _collectPress = _collectButton->PressButtonEvent.Subscribe([this] { Collect(); });
    }
}

void LeaderboardEventRewardWindow::OnDestroyed() {
    _collectPress.Reset();
    // The sequence's completion callback also uses this, so it must not outlive the window.
    if (_showSequence) _showSequence->Kill();
}

// The ribbon is named only when ui is the very object held inside one of the session's events,
// because the match below is by address. An equal copy would leave the text unchanged.
void LeaderboardEventRewardWindow::PostInit(const std::vector<Data::Configs::EventReward>& rewards,
                                            const Leaderboard::EventRewardContext& context,
                                            const Data::Configs::LeaderboardEventUiConfig& ui) {
    LeaderboardUi::SetIcon(_eventTitleIcon, ui.Title);
    LeaderboardUi::SetIcon(_eventIcon, ui.RewardIcon);
    // The event whose look this is names the ribbon.
    if (_eventTitleText && _session)
        for (const auto& event : _session->Cycle()._events)
            if (&event.Ui == &ui) _eventTitleText->SetText(LeaderboardUi::EventName(event.EventId));
    if (_descriptionText) _descriptionText->SetText(context.Description);
    if (_endedText) _endedText->gameObject().SetActive(context.ShowEnded);
    // A place of zero or less hides the badge; the number is still written to its label but stays
    // hidden with it.
    if (_placeBadge) _placeBadge->SetActive(context.Place > 0);
    if (_placeText) _placeText->SetText(std::to_string(context.Place));

    // A running show still animates the old tiles, so it is stopped before they are destroyed.
    if (_showSequence) _showSequence->Kill();
    if (_rewardsContainer) {
        // This is a copy of the child list, so destroying the children cannot disturb the loop
        // over it.
        const auto children = _rewardsContainer->transform().Children();
        for (auto* child : children) Engine::GameObject::Destroy(&child->gameObject());
    }
    // Both lists point at the tiles just removed. They are emptied and refilled together, so an
    // index means the same reward in each.
    _entries.clear();
    _itemRects.clear();
    if (_builder && _rewardsContainer)
        for (const auto& reward : rewards) {
            auto& item = _builder->Build(reward, *_rewardsContainer);
            // LayOutItems and PlayShow dereference this without a check, so an item from the
            // builder must carry a RectTransform.
            auto* rect = item.gameObject().GetComponent<Engine::Ui::RectTransform>();
            _entries.push_back({reward, rect, &item});
            _itemRects.push_back(rect);
        }
    LayOutItems();
    PlayShow();
}

void LeaderboardEventRewardWindow::LayOutItems() {
    // Rows of up to four, each row centred; pack tooltips open above their tile.
    const size_t count = _itemRects.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t row = i / PerRow;
        // A short last row is centred by its own count. With six tiles, row 1 holds min(4, 6 - 4)
        // = 2, its width is 2 * 170 + 26 = 366, and its tiles stand at x = -183 + 85 = -98 and at
        // 98. Since i is below count, inRow is at least one and the unsigned subtractions cannot
        // wrap.
        const size_t inRow = std::min(PerRow, count - row * PerRow);
        const float width = static_cast<float>(inRow) * ItemWidth + static_cast<float>(inRow - 1) * ItemGap;
        const float x = -width * 0.5f + ItemWidth * 0.5f + static_cast<float>(i % PerRow) * (ItemWidth + ItemGap);
        auto* rect = _itemRects[i];
        rect->SetAnchor({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetSizeDelta({ItemWidth, ItemHeight});
        // Rows step down by the tile height plus 30, so the first stands at y = -20 and the second
        // at -250.
        rect->SetAnchoredPosition({x, -20.0f - static_cast<float>(row) * (ItemHeight + 30.0f)});
    }
}

void LeaderboardEventRewardWindow::PlayShow() {
    // Locked until the sequence completes, so the rewards cannot be collected by a press while
    // they are still coming in.
    if (_collectButton) _collectButton->SetInteractable(false);
    if (_showSequence) _showSequence->Kill();
    auto sequence = Engine::Tween::NewSequence();
    // Runs on unscaled time; otherwise a paused game would freeze the show and leave the button
    // locked.
    sequence->SetUnscaled(true);
    sequence->SetLink(gameObject());
    if (_header) FadeMoveIn(*sequence, 0.0f, *_header);
    if (auto* description = _descriptionText ? _descriptionText->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr)
        FadeMoveIn(*sequence, StepDelay, *description);
    for (size_t i = 0; i < _itemRects.size(); ++i) {
        auto& rect = *_itemRects[i];
        auto& group = GroupOf(rect);
        group.Alpha = 0.0f;
        rect.transform().SetLocalScale(glm::vec3(0.6f));
        // With three rewards the tiles start at 0.4, 0.5 and 0.6 and the last ends at 1.1; the
        // button then starts at 0.9 + 0.3 = 1.2 and is in at 1.55.
        const float at = 0.4f + ItemStagger * static_cast<float>(i);
        sequence->Insert(at, Engine::Ui::UiTweens::Fade(group, 1.0f, ItemDuration));
        sequence->Insert(at, Engine::TweenShortcuts::Scale(rect.transform(), 1.0f, ItemDuration)->SetEase(Engine::Ease::OutBack));
    }
    if (_collectButton)
        if (auto* rect = _collectButton->gameObject().GetComponent<Engine::Ui::RectTransform>())
            FadeMoveIn(*sequence, CollectButtonStart(_itemRects.size()), *rect);
    sequence->OnComplete([this] {
        if (_collectButton) _collectButton->SetInteractable(true);
        // Pack tooltips wait for the end, when the tiles have reached full size.
        for (auto& entry : _entries)
            if (entry.Item) entry.Item->ShowPackTooltip();
    });
    _showSequence = sequence;
}

void LeaderboardEventRewardWindow::Collect() {
    // Disabled first, so another press while the window closes does not report the rewards again.
    if (_collectButton) _collectButton->SetInteractable(false);
    std::vector<Leaderboard::EventRewardPlacement> placements;
    for (const auto& entry : _entries) {
        Leaderboard::EventRewardPlacement placement;
        placement.Reward = entry.Reward;
        // Read while the tiles still exist; an entry without an item falls back to the origin.
        placement.ScreenPosition = entry.Item ? entry.Item->transform().Position() : glm::vec3(0.0f);
        // A resource pack also reports the positions of its separate resource icons; for other
        // rewards that list stays empty.
        if (entry.Item && entry.Reward.As<Data::Configs::ResourcePackReward>())
            entry.Item->CollectResourceIconPositions(placement.ResourcePositions);
        placements.push_back(std::move(placement));
    }
    // Listeners run before the window closes and receive a reference to a local list, so they must
    // copy whatever they keep.
    OnCollectEvent(placements);
    Close(true);
}

// ActiveSelf reads the object's own flag, as set by PostInit, regardless of whether its parents
// are active.
bool LeaderboardEventRewardWindow::EndedShown() const { return _endedText && _endedText->gameObject().ActiveSelf(); }
bool LeaderboardEventRewardWindow::PlaceShown() const { return _placeBadge && _placeBadge->ActiveSelf(); }
const std::string& LeaderboardEventRewardWindow::PlaceText() const { return TextOf(_placeText); }
const std::string& LeaderboardEventRewardWindow::DescriptionText() const { return TextOf(_descriptionText); }

}  // namespace Game::Runtime::UI
