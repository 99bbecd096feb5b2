/*
 * Builds the reward window's template, fills it with one item for each positive reward, plays its
 * entrance and reports where the items stand when the player collects. PostInit is the entry for
 * each show: it clears the last show, makes and lays out the items, then starts the sequence. The
 * Collect button is disabled at that start and enabled when the sequence completes. A press hands
 * the placements to OnCollectEvent and then closes the window.
 */
#include "economy/ui/shop/TimeWarpRewardWindow.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/elements/ResourceItems.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"

#include <string>

namespace Game::Runtime::UI {

namespace {
constexpr float ItemWidth = 230.0f;
constexpr float ItemHeight = 220.0f;

// Reuses a group that is already there, so showing the window again doesn't add another one to the
// title, description or button.
Engine::Ui::CanvasGroup& GroupOf(Engine::GameObject& object) {
    auto* group = object.GetComponent<Engine::Ui::CanvasGroup>();
    return group ? *group : object.AddComponent<Engine::Ui::CanvasGroup>();
}

// Alpha 0 and 100 units below its place, then back in 0.35 s with a cubic ease-out.
void FadeAndMoveIn(Engine::Sequence& sequence, float at, Engine::Ui::RectTransform& element) {
    auto& group = GroupOf(element.gameObject());
    // The current y is taken as the resting place and as the tween's target, so it has to be read
    // before the element is moved down.
    const float y = element.AnchoredPosition().y;
    group.Alpha = 0.0f;
    element.SetAnchoredY(y - TimeWarpRewardWindow::MoveOffset);
    sequence.Insert(at, Engine::Ui::UiTweens::Fade(group, 1.0f, TimeWarpRewardWindow::FadeDuration)
                            ->SetEase(Engine::Ease::OutCubic));
    sequence.Insert(at, Engine::Ui::UiTweens::AnchorPosY(element, y, TimeWarpRewardWindow::FadeDuration)
                            ->SetEase(Engine::Ease::OutCubic));
}

// Alpha 0 and scale 0.6, then to full in 0.5 s with a back ease-out.
void PopIn(Engine::Sequence& sequence, float at, Engine::Ui::RectTransform& element) {
    auto& group = GroupOf(element.gameObject());
    group.Alpha = 0.0f;
    element.transform().SetLocalScale(glm::vec3(0.6f));
    sequence.Insert(at, Engine::Ui::UiTweens::Fade(group, 1.0f, TimeWarpRewardWindow::ItemDuration)
                            ->SetEase(Engine::Ease::OutBack));
    // A back ease-out runs past its target before settling, so the item briefly grows beyond full
    // size.
    sequence.Insert(at, Engine::TweenShortcuts::Scale(element.transform(), 1.0f, TimeWarpRewardWindow::ItemDuration)
                            ->SetEase(Engine::Ease::OutBack));
}
}  // namespace

void TimeWarpRewardWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {900.0f, 860.0f}, false);
    auto& window = root.AddComponent<TimeWarpRewardWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    window._titleText = frame.Title;
    // The title text's parent is what gets animated, so everything under that parent moves
    // together with the text.
    window._titleRect = frame.Title ? frame.Title->gameObject().transform().Parent()->gameObject().GetComponent<Engine::Ui::RectTransform>()
                                    : nullptr;
    auto& clock = UiLook::Rect("Clock", *frame.Body, {0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -50.0f});
    UiLook::AddIcon(clock, 13);
    window._descriptionText = &UiLook::AddLabel(*frame.Body, "Description", "", UiLook::TextWindowBody, {800.0f, 80.0f},
                                                {0.0f, -180.0f}, {0.5f, 1.0f});
    window._descriptionText->Settings.Bold = true;
    window._rewardsContainer = &UiLook::Rect("Rewards", *frame.Body, {0.5f, 1.0f}, {820.0f, ItemHeight}, {0.0f, -280.0f});
    ButtonSpec collect;
    collect.Style = UIButton::ButtonStyle::Green;
    collect.Size = {420.0f, 130.0f};
    collect.Anchor = {0.5f, 0.0f};
    collect.Position = {0.0f, 50.0f};
    collect.Text = " ";
    window._collectButton = &ButtonBuilder::Create(*frame.Body, "CollectButton", collect);
}

// The captions are set here, on the created window, and not in BuildTemplate, which leaves the
// button with a blank one.
void TimeWarpRewardWindow::OnCreated() {
    if (_titleText) _titleText->SetText(LocKeys::Congratulations());
    if (_descriptionText) _descriptionText->SetText(LocKeys::YourTimeWarpRewards());
    if (_collectButton) _collectButton->SetText(LocKeys::Collect());
}

void TimeWarpRewardWindow::OnInit() {
    if (_collectButton) _collect = _collectButton->PressButtonEvent.Subscribe([this] { OnCollect(); });
}

// Brings the window back to no items, so that PostInit can run more than once. The sequence is
// killed first because its tweens work on the rects destroyed next. Both lists point at the same
// items and must be emptied together.
void TimeWarpRewardWindow::Clear() {
    if (_showSequence) _showSequence->Kill();
    _showSequence.reset();
    for (auto* rect : _itemRects) Engine::GameObject::Destroy(&rect->gameObject());
    _entries.clear();
    _itemRects.clear();
}

// Needs a non-null _rewardsContainer, which PostInit checks before calling. The name takes its
// number from _itemRects before the new item is pushed, giving Reward0, Reward1 and so on. The
// item starts at the container's centre, and PostInit moves it once the number of items is known.
Engine::Ui::RectTransform& TimeWarpRewardWindow::MakeItem(const Data::Configs::ResourceCost& cost) {
    auto& item = UiLook::Rect("Reward" + std::to_string(_itemRects.size()), *_rewardsContainer, {0.5f, 0.5f},
                              {ItemWidth, ItemHeight});
    UiLook::AddPanel(item, UiLook::PanelInset).RaycastTarget = false;
    auto& iconRect = UiLook::Rect("Icon", item, {0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -20.0f});
    // The resource type's numeric value serves as the icon index, so the two numberings have to
    // stay in step.
    auto& icon = UiLook::AddIcon(iconRect, static_cast<int>(cost.Type));
    icon.RaycastTarget = false;
    auto& count = UiLook::AddLabel(item, "Count", "", UiLook::TextWindowTitle, {ItemWidth - 20.0f, 70.0f}, {0.0f, 12.0f},
                                   {0.5f, 0.0f});
    count.Color = {0.25f, 0.2f, 0.15f, 1.0f};
    count.Settings.AutoSize = true;
    // The style's own size is the upper limit of the auto-sizing, so a long amount can shrink to
    // fit but a short one doesn't grow.
    count.Settings.MaxSize = UiLook::Look(UiLook::TextWindowTitle).Size;
    auto& reward = item.gameObject().AddComponent<ResourceRewardItem>();
    reward.SetParts(&icon, &count);
    reward.SetResource(cost);
    return item;
}

void TimeWarpRewardWindow::PostInit(const std::vector<Data::Configs::ResourceCost>& rewards) {
    Clear();
    if (_rewardsContainer) {
        for (const auto& cost : rewards) {
            // Zero and negative amounts get no item. Since the row is laid out from _itemRects and
            // not from the rewards, a skipped one leaves no hole.
            if (cost.Amount <= 0) continue;
            auto& rect = MakeItem(cost);
            // The cost is stored by value, so the entries stay valid after the caller's vector is
            // gone.
            _entries.emplace_back(cost, &rect);
            _itemRects.push_back(&rect);
        }
        // The items stand in one centred row.
        const float gap = 24.0f;
        // There is one gap fewer than items. Three items give 3 * 254 - 24 = 738, and their
        // centres fall at -254, 0 and 254. With no items the width is negative, but the loop below
        // doesn't run.
        const float width = static_cast<float>(_itemRects.size()) * (ItemWidth + gap) - gap;
        for (size_t i = 0; i < _itemRects.size(); ++i)
            _itemRects[i]->SetAnchoredPosition({-width * 0.5f + ItemWidth * 0.5f + static_cast<float>(i) * (ItemWidth + gap), 0.0f});
    }
    // Runs even when no item was made, so the Collect button still comes in and the window can be
    // closed with it.
    PlayShow();
}

void TimeWarpRewardWindow::PlayShow() {
    // Stays disabled through the whole entrance, so a press can't report items that are still
    // popping in.
    if (_collectButton) _collectButton->SetInteractable(false);
    auto sequence = Engine::Tween::NewSequence();
    if (_titleRect) FadeAndMoveIn(*sequence, 0.0f, *_titleRect);
    if (_descriptionText)
        FadeAndMoveIn(*sequence, StepDelay, *_descriptionText->gameObject().GetComponent<Engine::Ui::RectTransform>());
    // The first item starts at 0.4 s and the others follow 0.1 s apart. With three items the last
    // runs from 0.6 to 1.1 s, and CollectButtonStart gives 0.4 + 0.3 + 0.5 = 1.2 s, so the button
    // begins after it has settled.
    for (size_t k = 0; k < _itemRects.size(); ++k)
        PopIn(*sequence, 2.0f * StepDelay + ItemStagger * static_cast<float>(k), *_itemRects[k]);
    if (_collectButton)
        FadeAndMoveIn(*sequence, CollectButtonStart(_itemRects.size()),
                      *_collectButton->gameObject().GetComponent<Engine::Ui::RectTransform>());
    // The callback holds a handle and tests it, in case the window is gone by the time the
    // sequence completes.
    Engine::Handle<TimeWarpRewardWindow> self(this);
    sequence->OnComplete([self] {
        if (self && self->_collectButton) self->_collectButton->SetInteractable(true);
    });
    sequence->SetUnscaled(true);
    sequence->SetLink(*this);
    // Kept so that Clear can stop an entrance still running when PostInit is called again.
    _showSequence = sequence;
}

bool TimeWarpRewardWindow::IsCollectPressable() const { return _collectButton && _collectButton->IsInteractable(); }

// Positions are read at the time of the call, not remembered from the layout. They come from the
// transform's Position and not its anchored one, and z is dropped.
std::vector<Services::Economy::RewardPlacement> TimeWarpRewardWindow::CurrentPlacements() const {
    std::vector<Services::Economy::RewardPlacement> placements;
    for (const auto& [cost, rect] : _entries) {
        const glm::vec3 position = rect->transform().Position();
        placements.push_back({cost, {position.x, position.y}});
    }
    return placements;
}

void TimeWarpRewardWindow::OnCollect() {
    // Disabled before anything else, so a second press can't grant the rewards twice.
    if (_collectButton) _collectButton->SetInteractable(false);
    const auto placements = CurrentPlacements();
    // Listeners are told before the window closes, and they get a list built beforehand, so
    // nothing they do to the items changes it.
    OnCollectEvent.Invoke(placements);
    Close(true);
}

}  // namespace Game::Runtime::UI
