/*
 * Announces the next station on a board that unfolds, stays for a while and folds away. The
 * navigator's event leads to ChangeNextStation, which sets the name, puts the board in its folded
 * state and starts the sequence. The sequence ends in HideAndReset, which hides the board while
 * the panel object itself stays active. Init must have run before anything is announced.
 */
#include "train/navigation/TrainNavigationViewPanel.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "train/navigation/TrainNavigator.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::Gameplay::Train {

using UI::UiLook;

namespace {
// The strip the board unfolds from and folds back into.
constexpr glm::vec3 FoldedScale{0.2f, 0.1f, 1.0f};
// The stage between folded and open: full width at a tenth of the height, so the board widens
// first and then grows tall.
constexpr glm::vec3 StripScale{1.0f, 0.1f, 1.0f};
}  // namespace

TrainNavigationViewPanel& TrainNavigationViewPanel::Build(Engine::Ui::RectTransform& parent) {
    // Under the location's progress bar, between the resource list and the location's stats.
    auto& rect = UiLook::Rect("TrainNavigationViewPanel", parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {460.0f, 150.0f},
                              {0.0f, -420.0f});
    auto& panel = rect.gameObject().AddComponent<TrainNavigationViewPanel>();
    auto& board = UiLook::Rect("StationBoard", rect, {0.5f, 0.5f}, {460.0f, 150.0f});
    UiLook::AddPanel(board, UiLook::PanelDark).RaycastTarget = false;
    // A station sign: the caption in the sign's yellow over the name in white.
    auto& caption = UiLook::AddLabel(board, "NextStationText", "", UiLook::TextHudLabel, {420.0f, 46.0f}, {0.0f, -10.0f},
                                     {0.5f, 1.0f});
    caption.Settings.AutoSize = true;
    caption.Settings.MaxSize = UiLook::Look(UiLook::TextHudLabel).Size;
    caption.Color = {1.0f, 0.84f, 0.3f, 1.0f};
    auto& name = UiLook::AddLabel(board, "NextStationName", "", UiLook::TextHudValue, {420.0f, 76.0f}, {0.0f, 12.0f},
                                  {0.5f, 0.0f});
    name.Settings.AutoSize = true;
    name.Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;
    // The board only informs: taps go through it to the widgets over the world.
    caption.RaycastTarget = false;
    name.RaycastTarget = false;
    panel._nextStationText = &caption;
    panel._nextStationName = &name;
    panel._stationBoard = &board.transform();
    // Needs _stationBoard, so it comes after the fields are filled in; without a board it does
    // nothing.
    panel.HideAndReset();
    rect.gameObject().SetActive(false);
    return panel;
}

void TrainNavigationViewPanel::InjectDependencies(Engine::Di::Container& container) {
    // With no navigator in the container the panel stays unsubscribed, and so hidden.
    if (auto* navigator = container.TryResolve<TrainNavigator>()) Init(*navigator);
}

void TrainNavigationViewPanel::Init(TrainNavigator& navigator) {
    _navigator = &navigator;
    // Held in a member so that Clear can end it; the callback captures this directly.
    _nextStationSubscription =
        navigator.ChangeNextStationEvent.Subscribe([this](TrainNavigator& changed) { ChangeNextStation(changed); });
    if (_nextStationText) _nextStationText->SetText(::LocKeys::NextStation());
}

void TrainNavigationViewPanel::BuildSequence() {
    // A station may change while the board is still up. The old sequence has to go, or its final
    // callback would hide the new name too early.
    if (_animSec) _animSec->Kill();
    _animSec.reset();
    if (!_stationBoard) return;
    Engine::Transform& board = *_stationBoard;
    auto sequence = Engine::Tween::NewSequence();
    // Opening and closing each take _animBoardDuration, split 0.4 to 0.6 and mirrored on the way
    // back. With 1 s for that and a _showDuration of 2 s the steps last 0.4, 0.6, 2, 0.6 and 0.4
    // s, 4 s in all.
    sequence->Append(Engine::TweenShortcuts::Scale(board, StripScale, 0.4f * _animBoardDuration));
    sequence->Append(Engine::TweenShortcuts::Scale(board, glm::vec3(1.0f), 0.6f * _animBoardDuration));
    sequence->AppendInterval(_showDuration);
    sequence->Append(Engine::TweenShortcuts::Scale(board, StripScale, 0.6f * _animBoardDuration));
    sequence->Append(Engine::TweenShortcuts::Scale(board, FoldedScale, 0.4f * _animBoardDuration));
    Engine::Handle<TrainNavigationViewPanel> self(this);
    sequence->AppendCallback([self] {
        if (auto* panel = self.Get()) panel->HideAndReset();
    });
    sequence->SetLink(gameObject());
    _animSec = sequence;
}

void TrainNavigationViewPanel::ChangeNextStation(TrainNavigator& navigator) {
    // Build leaves the panel inactive, so the first station has to switch it on.
    gameObject().SetActive(true);
    if (_nextStationName) _nextStationName->SetText(navigator.NextStationName());
    if (_stationBoard) {
        // Set before the sequence is built, since its first step widens the board from this scale.
        // A board caught half open starts over from here.
        _stationBoard->SetLocalScale(FoldedScale);
        _stationBoard->gameObject().SetActive(true);
    }
    BuildSequence();
}

void TrainNavigationViewPanel::HideAndReset() {
    if (!_stationBoard) return;
    // The board rests at full scale while hidden; ChangeNextStation folds it again before showing
    // it.
    _stationBoard->SetLocalScale(glm::vec3(1.0f));
    _stationBoard->gameObject().SetActive(false);
}

// Ends the announcements but leaves a running sequence to finish.
void TrainNavigationViewPanel::Clear() { _nextStationSubscription = {}; }

void TrainNavigationViewPanel::OnDestroy() {
    if (_animSec) _animSec->Kill();
    _animSec.reset();
}

}  // namespace Game::Runtime::Gameplay::Train
