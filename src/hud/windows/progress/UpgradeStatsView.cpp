/*
 * Runs the row of three upgrade cards between the upgrade manager and the player. Each manager
 * update goes through OnUpdateManagerState, which refreshes every card and the depot label's
 * alert, and card presses go back to the manager. Init must follow Build before the row is used.
 * The row serves two modes, at a depot and during idle driving, and the _isIdle flag decides which
 * calls may hide it. Scale animations show or hide the cards, the canvas group fades the row as a
 * whole, and the row's anchored position differs between the modes.
 */
#include "hud/windows/progress/UpgradeStatsView.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/texts/SumExtensions.h"
#include "shared/util/extensions/UIExtensions.h"
#include "stations/view/SafeFormat.h"
#include "train/upgrades/UpgradeManager.h"
#include "ui/buttons/UIButton.h"
#include "ui/look/UiLook.h"
#include "hud/windows/progress/TrainUpgradeStationWidget.h"
#include "hud/windows/progress/UpgradeStatsButton.h"

namespace Game::Runtime::UI {

using Gameplay::UpgradeSystem::UpgradeManager;
using Data::UpgradeStatsType;
using Util::Extensions::SumExtensions;
using Util::Extensions::UIExtensions;

namespace {
// The order is shared with the accents, icons and object names in Build and with the indexes of
// _buttons, so a change here needs the same change there.
constexpr std::array<UpgradeStatsType, 3> Stats{UpgradeStatsType::Speed, UpgradeStatsType::Capacity, UpgradeStatsType::Income};
}

UpgradeStatsView& UpgradeStatsView::Build(Engine::Ui::RectTransform& parent) {
    // At a depot the row stands high enough that idle driving's lowering keeps its cards whole
    // above the bottom edge.
    auto& row = UiLook::Rect("UpgradeStatsView", parent, {0.5f, 0.0f}, {1040.0f, 420.0f}, {0.0f, 460.0f});
    auto& view = row.gameObject().AddComponent<UpgradeStatsView>();
    view._group = &row.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    view._moveRoot = &row;
    const std::array<glm::vec4, 3> accents{glm::vec4(0.95f, 0.55f, 0.15f, 1.0f), glm::vec4(0.25f, 0.55f, 0.95f, 1.0f),
                                           glm::vec4(0.3f, 0.75f, 0.3f, 1.0f)};
    const std::array<int32_t, 3> icons{4, 1, 0};
    const std::array<const char*, 3> names{"SpeedButton", "SeatsButton", "IncomeButton"};
    for (size_t i = 0; i < 3; ++i) {
        // The centres fall at -340, 0 and 340. With cards 320 wide, this leaves gaps of 20 and a
        // total of 1000 within the row's 1040.
        view._buttons[i] =
            &UpgradeStatsButton::Build(row, names[i], {(static_cast<float>(i) - 1.0f) * 340.0f, 0.0f}, icons[i], accents[i]);
        view._buttons[i]->gameObject().SetActive(false);
    }
    return view;
}

void UpgradeStatsView::Init(UpgradeManager& manager, TrainUpgradeStationWidget* depotLabel) {
    _manager = &manager;
    _depotLabel = depotLabel;
    _subscriptions.Clear();
    _subscriptions += manager.UpdateStateEvent.Subscribe([this](UpgradeManager&) { OnUpdateManagerState(); });
    for (size_t i = 0; i < 3; ++i) {
        const auto type = Stats[i];
        _buttons[i]->SetName(Util::Extensions::LocalizationExtension::Localize(type));
        // The flag passed on tells the manager how to pay: true from the gem button, false from
        // the main button, also while that one shows the ad offer.
        _subscriptions += _buttons[i]->OnPressWidgetEvent.Subscribe([this, type] {
            if (_manager) _manager->UpgradeClicked(type, false);
        });
        _subscriptions += _buttons[i]->OnClickBuyByGems.Subscribe([this, type] {
            if (_manager) _manager->UpgradeClicked(type, true);
        });
        _buttons[i]->gameObject().SetActive(false);
    }
    _isButtonsShow = false;
    OnUpdateManagerState();
    CaptureIdleBase();
}

void UpgradeStatsView::OnUpdateManagerState() {
    if (!_manager) return;
    for (size_t i = 0; i < 3; ++i) {
        const auto type = Stats[i];
        auto& button = *_buttons[i];
        const bool affordable = _manager->IsAffordable(type);
        // The ad offer is considered when the coins fall short, so an affordable upgrade keeps its
        // price.
        const bool byAd = !affordable && _manager->IsCanUpgradeForAd(type);
        button.SetEnable(affordable || byAd);
        button.SetEnableGems(!affordable);
        if (type == UpgradeStatsType::Capacity && _manager->IsAllWagonCapacityPurchased())
            button.SetPrice(LocKeys::Max());
        else
            button.SetPrice(SumExtensions::GetPriceCoins(_manager->NextCost(type)));
        // This comes after SetPrice because it has the last word on the button's text: it writes
        // the offer or puts back the price just stored.
        button.SetActiveAdsState(byAd, _manager->NoAdsPass());
        button.SetLevel(Gameplay::Stations::SafeFormat(LocKeys::Level0(), _manager->CurLevel(type)));
        button.SetUpgradeProgress(_manager->CurProgress(type));
    }
    // The depot label is optional, and its alert lights when at least one upgrade is available.
    if (_depotLabel) _depotLabel->SetActiveAlert(_manager->CalculateAvailableUpgradesCount() > 0);
}

void UpgradeStatsView::ShowButtons() {
    UIExtensions::KillActive(_sequence);
    auto sequence = Engine::Tween::NewSequence();
    for (size_t i = 0; i < 3; ++i) {
        auto& t = _buttons[i]->transform();
        _buttons[i]->gameObject().SetActive(true);
        // Each card starts from zero scale, and the cards pop up one after another at 0, 0.05 and
        // 0.1 seconds.
        t.SetLocalScale(glm::vec3(0.0f));
        sequence->Insert(0.05f * static_cast<float>(i), UIExtensions::Show(t));
    }
    _sequence = sequence;
    _isButtonsShow = true;
}

void UpgradeStatsView::HideButtons() {
    UIExtensions::KillActive(_sequence);
    auto sequence = Engine::Tween::NewSequence();
    for (size_t i = 0; i < 3; ++i) sequence->Insert(0.05f * static_cast<float>(i), UIExtensions::Hide(_buttons[i]->transform()));
    _sequence = sequence;
    // The flag drops as the hiding starts, so a show request during the animation is not turned
    // away by TryShowPanel.
    _isButtonsShow = false;
}

void UpgradeStatsView::TryShowPanel() {
    if (_isButtonsShow) return;
    ShowButtons();
    OnUpdateManagerState();
}

// Unlike TryShowPanel, this replays the appearance even when the cards are already up.
void UpgradeStatsView::ShowPanel() {
    ShowButtons();
    OnUpdateManagerState();
}

void UpgradeStatsView::TryClosePanel() {
    // During idle driving the row stays up, so a request to close it is ignored.
    if (_isButtonsShow && !_isIdle) HideButtons();
}

void UpgradeStatsView::HidePanel() {
    if (!_isIdle && _isButtonsShow) HideButtons();
}

void UpgradeStatsView::CaptureIdleBase() {
    // The base is taken once, before any idle move. A later capture could store a lowered
    // position, and each further offset would then be added on top of it.
    if (_idleBaseCaptured || !_moveRoot) return;
    _idleBasePos = _moveRoot->AnchoredPosition();
    _idleBaseCaptured = true;
}

glm::vec2 UpgradeStatsView::IdleMoveRootPosition() const { return _moveRoot ? _moveRoot->AnchoredPosition() : glm::vec2(0.0f); }

void UpgradeStatsView::MoveIdlePanel(bool atDepot, bool animate) {
    if (!_moveRoot) return;
    // The idle place is derived from the stored base, not from the current position, so repeated
    // calls do not add up.
    const glm::vec2 target = atDepot ? _idleBasePos : _idleBasePos + glm::vec2(0.0f, _idleYOffset);
    if (_idleMoveTween) _idleMoveTween->Kill(false);
    _idleMoveTween = nullptr;
    if (!animate || _idleMoveDuration <= 0.0f) {
        _moveRoot->SetAnchoredPosition(target);
        return;
    }
    _idleMoveTween = Engine::Ui::UiTweens::AnchorPos(*_moveRoot, target, _idleMoveDuration)->SetEase(Engine::Ease::OutCubic);
}

void UpgradeStatsView::StopFade() {
    if (_fade) _fade->Kill(false);
    _fade = nullptr;
}

void UpgradeStatsView::ShowForIdle() {
    CaptureIdleBase();
    _idleAtStationShown = false;
    _isHiddenForPopup = false;
    _isIdle = true;
    if (!_isButtonsShow) {
        ShowButtons();
        OnUpdateManagerState();
    }
    // A running fade would overwrite the alpha set below, so it is stopped first.
    StopFade();
    if (_group) {
        _group->Alpha = 1.0f;
        _group->Interactable = true;
        _group->BlocksRaycasts = true;
    }
    MoveIdlePanel(false, true);
}

void UpgradeStatsView::HideForIdle() {
    _isIdle = false;
    _idleAtStationShown = false;
    if (_isHiddenForPopup && _group) {
        // Leaving idle driving clears the pop-up fade: the depot governs the row from here on.
        StopFade();
        _group->Alpha = 1.0f;
        _group->Interactable = true;
        _group->BlocksRaycasts = true;
    }
    _isHiddenForPopup = false;
    if (_idleMoveTween) _idleMoveTween->Kill(false);
    _idleMoveTween = nullptr;
    // At an upgrade station the cards stay up and the row glides back to its base place.
    if (_isAtUpgradeStation) {
        MoveIdlePanel(true, true);
        return;
    }
    if (_isButtonsShow) {
        HideButtons();
        // Back on its normal place once out of sight, ready for the next depot.
        if (_sequence)
            _sequence->OnComplete([this] {
                // Idle driving may have begun again before the hide ended; moving the row then
                // would pull it away from its idle place.
                if (_moveRoot && !_isIdle) _moveRoot->SetAnchoredPosition(_idleBasePos);
            });
        else if (_moveRoot)
            _moveRoot->SetAnchoredPosition(_idleBasePos);
    } else if (_moveRoot) {
        _moveRoot->SetAnchoredPosition(_idleBasePos);
    }
}

void UpgradeStatsView::ShowIdleAtStation() {
    // The flag lets the row rise once per stop, and HideIdleAtStation clears it again.
    if (!_isIdle || _idleAtStationShown) return;
    _idleAtStationShown = true;
    CaptureIdleBase();
    if (!_isButtonsShow) {
        ShowButtons();
        OnUpdateManagerState();
    }
    StopFade();
    _isHiddenForPopup = false;
    if (_group) {
        _group->Alpha = 1.0f;
        _group->Interactable = true;
        _group->BlocksRaycasts = true;
    }
    MoveIdlePanel(true, true);
}

void UpgradeStatsView::HideIdleAtStation() {
    if (!_isIdle || !_idleAtStationShown) return;
    _idleAtStationShown = false;
    MoveIdlePanel(false, true);
}

// Hides the row through the canvas group alone. The cards stay active and _isButtonsShow stays
// true, so ShowAfterStationPopup has just to fade them back in. Touches are blocked at once,
// before the 0.15 second fade is over.
void UpgradeStatsView::HideForStationPopup() {
    if (!_isIdle || _isHiddenForPopup || !_group) return;
    _isHiddenForPopup = true;
    StopFade();
    _group->Interactable = false;
    _group->BlocksRaycasts = false;
    _fade = Engine::Ui::UiTweens::Fade(*_group, 0.0f, 0.15f);
}

void UpgradeStatsView::ShowAfterStationPopup() {
    if (!_isIdle || !_isHiddenForPopup || !_group) return;
    _isHiddenForPopup = false;
    StopFade();
    _group->Interactable = true;
    _group->BlocksRaycasts = true;
    _fade = Engine::Ui::UiTweens::Fade(*_group, 1.0f, 0.15f);
}

// The counterpart for the time outside idle driving: showing fades in over 0.15 seconds, while
// hiding takes effect at once.
void UpgradeStatsView::TryChangeVisibilityButtons(bool visible) {
    if (_isIdle || !gameObject().ActiveInHierarchy() || !_group) return;
    _group->Interactable = visible;
    _group->BlocksRaycasts = visible;
    StopFade();
    if (visible)
        _fade = Engine::Ui::UiTweens::Fade(*_group, 1.0f, 0.15f);
    else
        _group->Alpha = 0.0f;
}

// The manager's and the cards' handlers capture this view, so they go first, followed by the
// tweens.
void UpgradeStatsView::OnDestroy() {
    _subscriptions.Clear();
    if (_sequence) _sequence->Kill();
    if (_fade) _fade->Kill();
    if (_idleMoveTween) _idleMoveTween->Kill();
}

}  // namespace Game::Runtime::UI
