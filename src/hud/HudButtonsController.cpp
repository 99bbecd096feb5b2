/*
 * Decides which bar buttons are visible from three inputs: tutorial progress, open menus and the
 * current mode. Init must run before Awake, which lists the gated buttons, hooks up the presses
 * and sets the first view. Later tutorial steps and mode changes go through the same hide and show
 * methods, which recount the visible buttons to set the background. Button presses leave as
 * events, and the mode changes only when one of the two view setters is called.
 */
#include "hud/HudButtonsController.h"

#include "flow/tutorial/TutorialService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/UIButton.h"
#include "ui/windows/HudEventMediator.h"

#include <cmath>

namespace Game::Runtime::UI {

// Both services are optional. Without a tutorial service every gate counts as passed, and without
// the mediator no menu counts as open.
void HudButtonsController::Init(Engine::Di::Container& container) {
    _diContainer = &container;
    _tutorialService = container.TryResolve<Systems::TutorialService>();
    if (_tutorialService)
        _tutorSubscription = _tutorialService->TutorialStepCompletedEvent.Subscribe([this] { OnTutorCompleted(); });
    _hudMenuEventObserver = container.TryResolve<HudEventMediator>();
}

void HudButtonsController::Awake() {
    // Cleared first so that a repeated call cannot list a button twice, which would make one
    // visible button count as two.
    _unlockAfterTutorialButtons.clear();
    _allButtons.clear();
    if (OpenOverviewModeButton) {
        _unlockAfterTutorialButtons.emplace_back(OpenOverviewModeButton, UnlockStep);
        _allButtons.push_back(OpenOverviewModeButton);
    }
    if (SelectLocationButton) {
        _unlockAfterTutorialButtons.emplace_back(SelectLocationButton, UnlockStep);
        _allButtons.push_back(SelectLocationButton);
    }
    SetActiveButtonBg(false);
    SubscribeOnButtons();
    if (_locationButtonTravelText) _locationButtonTravelText->SetText(LocKeys::Travel());
    // This button is not in _allButtons, so HideAllButtons does not reach it and it has to be
    // hidden by itself.
    if (CloseOverviewModeButton) CloseOverviewModeButton->Hide();
    HideAllButtons();
    TryUnlockButtons();
    if (IsTutorialCompleted()) {
        UpdateGameModeButtonView();
        ShowAllButtons(0.0f);
    }
    SetActiveButtonBg(IsMultipleButtonsActive());
}

// The press and tutorial handlers capture this, and the location tweens loop without end, so all
// of them must be stopped before the object goes.
void HudButtonsController::OnDestroy() {
    _presses.Clear();
    _tutorSubscription.Reset();
    for (auto* tween : {&_locationPulse, &_locationGlow})
        if (*tween && (*tween)->IsActive()) (*tween)->Kill();
}

// Handlers test IsActive at the moment of the press, so a press on an inactive button does
// nothing. Open and close raise the same event, which does not say which was pressed; Settings is
// only reported to analytics here.
void HudButtonsController::SubscribeOnButtons() {
    if (OpenOverviewModeButton)
        _presses += OpenOverviewModeButton->PressButtonEvent.Subscribe([this] {
            if (!OpenOverviewModeButton->IsActive()) return;
            SendClickButtonAnalytics(HudButtonType::MapOverview);
            PressGameModeButtonEvent.Invoke();
        });
    if (CloseOverviewModeButton)
        _presses += CloseOverviewModeButton->PressButtonEvent.Subscribe([this] {
            if (CloseOverviewModeButton->IsActive()) PressGameModeButtonEvent.Invoke();
        });
    if (SelectLocationButton)
        _presses += SelectLocationButton->PressButtonEvent.Subscribe([this] { OpenLocationMenu(); });
    if (LocationPreviewButton)
        _presses += LocationPreviewButton->PressButtonEvent.Subscribe([this] { OpenLocationMenu(); });
    if (Settings)
        _presses += Settings->PressButtonEvent.Subscribe([this] {
            if (Settings->IsActive()) SendClickButtonAnalytics(HudButtonType::SettingsMenu);
        });
}

void HudButtonsController::SendClickButtonAnalytics(HudButtonType button) {
    Services::Analytics::GameAnalyticsService::Instance().HudButtonClicked(button);
}

void HudButtonsController::OpenLocationMenu() {
    // The preview button is judged by the select-location button too.
    if (SelectLocationButton && SelectLocationButton->IsActive()) PressSelectLocationButtonEvent.Invoke();
}

bool HudButtonsController::IsTutorialCompleted() const {
    return _tutorialService ? _tutorialService->IsCompletedMainTutorial() : true;
}

bool HudButtonsController::IsCanActiveButton(const std::string& stepType) const {
    return _tutorialService ? _tutorialService->IsTutorCompleted(stepType) : true;
}

void HudButtonsController::SetActiveButtonBg(bool active) {
    for (auto* bg : _buttonsBG)
        if (bg) bg->SetActive(active);
}

bool HudButtonsController::IsBackgroundShown() const {
    for (auto* bg : _buttonsBG)
        if (bg && bg->ActiveSelf()) return true;
    return false;
}

// Counts listed buttons only, so the close-overview button never brings up the background: one
// shown gives 1 > 1, false; two give true.
bool HudButtonsController::IsMultipleButtonsActive() const {
    int shown = 0;
    for (auto* button : _allButtons)
        if (button->IsShowView) ++shown;
    return shown > 1;
}

void HudButtonsController::HideAllButtons() {
    SetActiveButtonBg(false);
    for (auto* button : _allButtons) button->Hide();
}

void HudButtonsController::ShowAllButtons(float delayToShow) {
    ShowAllButtonsAsync(Engine::Handle<HudButtonsController>(this), delayToShow).Forget();
}

// Static, with a handle in place of this, because the component may be destroyed during the wait;
// the handle is tested again before it is used.
Engine::Task<void> HudButtonsController::ShowAllButtonsAsync(Engine::Handle<HudButtonsController> self,
                                                            float delayToShow) {
    if (!self) co_return;
    if (self->_hudMenuEventObserver && !self->_hudMenuEventObserver->IsAllMenuClosed()) co_return;
    if (delayToShow > 0.01f) {
        // Cuts the delay down to whole milliseconds: 1.2345 s becomes 1.234 s. Delays of 0.01 s or
        // less skip the wait altogether.
        const float wholeMilliseconds = std::floor(delayToShow * 1000.0f) / 1000.0f;
        co_await Engine::Async::DelayRealtime(wholeMilliseconds, Engine::Async::LifetimeToken(*self));
        if (!self) co_return;
    }
    self->ShowGatedButtons();
}

// A button without an entry in the gate list is shown freely, a gated one only once its step is
// done. Locked buttons are left as they are, not hidden.
void HudButtonsController::ShowGatedButtons() {
    for (auto* button : _allButtons) {
        bool gated = false;
        bool unlocked = true;
        for (auto& [gatedButton, step] : _unlockAfterTutorialButtons)
            if (gatedButton == button) {
                gated = true;
                unlocked = IsCanActiveButton(step);
            }
        if (!gated || unlocked) button->Show();
    }
    SetActiveButtonBg(IsMultipleButtonsActive());
}

// Only ever shows buttons, so it can be repeated after each step; callers that need a clean start
// call HideAllButtons first.
void HudButtonsController::TryUnlockButtons() {
    if (_hudMenuEventObserver && !_hudMenuEventObserver->IsAllMenuClosed()) return;
    for (auto& [button, step] : _unlockAfterTutorialButtons)
        if (IsCanActiveButton(step)) button->Show();
    SetActiveButtonBg(IsMultipleButtonsActive());
}

// Until the main tutorial is completed this leaves the bar empty, without even the close button.
void HudButtonsController::SetMapGameModeView() {
    _isOverviewMode = true;
    HideAllButtons();
    if (IsTutorialCompleted()) {
        if (OpenOverviewModeButton) OpenOverviewModeButton->Hide();
        if (CloseOverviewModeButton) CloseOverviewModeButton->Show();
    }
}

void HudButtonsController::SetTrainGameModeView() {
    _isOverviewMode = false;
    if (CloseOverviewModeButton) CloseOverviewModeButton->Hide();
    if (IsTutorialCompleted()) {
        ShowAllButtons(0.0f);
    } else {
        // Hiding comes first because TryUnlockButtons does not hide a button whose step is still
        // open.
        HideAllButtons();
        TryUnlockButtons();
    }
}

void HudButtonsController::UpdateGameModeButtonView() {
    if (_isOverviewMode)
        SetMapGameModeView();
    else
        SetTrainGameModeView();
}

void HudButtonsController::OnTutorCompleted() {
    if (IsTutorialCompleted()) {
        // Once the main tutorial is done, later steps no longer need to reach this handler. Before
        // that, each completed step only tests the gates again.
        _tutorSubscription.Reset();
        UpdateGameModeButtonView();
        ShowAllButtons(0.0f);
    }
    TryUnlockButtons();
}

void HudButtonsController::SetActiveAnyButton(UIButton& button, bool active) {
    if (active)
        button.Show();
    else
        button.Hide();
}

void HudButtonsController::ShowLocationButtonBig() {
    if (!_locationButtonActive) return;
    _locationButtonActive->SetActive(true);
    // Running tweens are killed before new ones start; otherwise a second call would leave two
    // loops working on the same scale and alpha.
    for (auto* tween : {&_locationPulse, &_locationGlow})
        if (*tween && (*tween)->IsActive()) (*tween)->Kill();
    _locationPulse = Engine::TweenShortcuts::Scale(_locationButtonActive->transform(), 1.1f, 0.5f)
                         ->SetLoops(-1, Engine::LoopType::Yoyo);
    if (_locationButtonActiveBG) {
        // The alpha found on the image becomes the peak of the glow: with 0.8 it fades from 0 to
        // 0.8 and back, half a second each way.
        const float alpha = _locationButtonActiveBG->Color.a;
        _locationButtonActiveBG->Color.a = 0.0f;
        _locationGlow = Engine::Ui::UiTweens::Fade(*_locationButtonActiveBG, alpha, 0.5f)->SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

}  // namespace Game::Runtime::UI
