/*
 * Follows the train through a depot and drives the upgrade panel and the label from it. Trigger
 * events mark the start and end of a visit, while Update watches for the change between moving and
 * standing inside. Panel and label are optional, so each use checks for null.
 */
#include "world/depot/TrainUpgradeStation.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/tween/TweenShortcuts.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/upgrades/IUpgradePanel.h"
#include "world/depot/IDepotLabel.h"
#include "world/triggers/TrainTrigger.h"

namespace Game::Runtime::Gameplay::Train {

// Also where the depot starts listening to its triggers, which the world sets after creating it.
void TrainUpgradeStation::Init(UpgradeSystem::IUpgradePanel* panel, IDepotLabel* label) {
    _panel = panel;
    _label = label;
    // Clearing first lets Init run again without handling each trigger event twice.
    _subscriptions.Clear();
    if (_entityTrigger) {
        _subscriptions += _entityTrigger->OnTrainEnterEvent.Subscribe([this](ITrainWagon*) { TrainEnter(); });
        _subscriptions += _entityTrigger->OnTrainExitEvent.Subscribe([this](ITrainWagon*) { TrainExit(); });
    }
    if (_textTrigger) {
        _subscriptions += _textTrigger->OnTrainEnterEvent.Subscribe([this](ITrainWagon*) { ShowWidget(); });
        _subscriptions += _textTrigger->OnTrainExitEvent.Subscribe([this](ITrainWagon*) { HideWidget(); });
    }
}

void TrainUpgradeStation::InjectDependencies(Engine::Di::Container& container) {
    Init(container.TryResolve<UpgradeSystem::IUpgradePanel>(), container.TryResolve<IDepotLabel>());
}

void TrainUpgradeStation::OnDestroy() { _subscriptions.Clear(); }

bool TrainUpgradeStation::IsTrainInside() const { return _entityTrigger && _entityTrigger->Train(); }

glm::vec3 TrainUpgradeStation::LabelPoint() const {
    return WidgetPoint ? WidgetPoint->Position() : transform().Position() + glm::vec3(0.0f, 7.0f, 0.0f);
}

void TrainUpgradeStation::TrainEnter() {
    // Each visit starts without a stop, so its first halt sets a new reference position.
    _isTrainStopped = false;
    if (_panel) _panel->SetAtUpgradeStation(true);
}

void TrainUpgradeStation::TrainExit() {
    if (_panel) _panel->SetAtUpgradeStation(false);
    CheckIfStatsPanelClosed();
    // The stop flag still describes the visit that just ended; it is cleared at the next entry.
    Services::Analytics::GameAnalyticsService::Instance().OnDepotPass(_isTrainStopped, gameObject().Name());
}

void TrainUpgradeStation::CheckIfStatsPanelClosed() {
    if (!_panel || !_panel->IsButtonsShown()) return;
    _panel->HidePanel();
    // Marks the train as moved so that the next halt counts as a new one.
    _isTrainMoved = true;
}

void TrainUpgradeStation::Update() {
    auto* train = _entityTrigger ? _entityTrigger->Train() : nullptr;
    if (!train) return;
    // With idle placement, halting and moving off neither open nor close the panel from here.
    const bool idle = _panel && _panel->IsIdlePlacement();
    if (train->IsMoving()) {
        // The flag holds the last state seen, so the code below runs once per change and not every
        // frame.
        if (_isTrainMoved) return;
        _isTrainMoved = true;
        if (_panel && !idle) _panel->TryClosePanel();
        if (!_isTrainStopped) ShowWidget();
        return;
    }
    if (!_isTrainMoved) return;
    _isTrainMoved = false;
    const glm::vec3 position = train->Position();
    if (_isTrainStopped) {
        const glm::vec3 d = position - _firstStopPosition;
        // Squared distances avoid a root. A halt 4 units from the first gives 16 and reopens the
        // panel; one 6 units away gives 36 and only hides the label. The first position is kept,
        // so short hops cannot shift the limit.
        if (glm::dot(d, d) >= TrainSqrDistanceThreshold) {
            HideWidget();
            return;
        }
    } else {
        _firstStopPosition = position;
    }
    if (_panel && !idle) _panel->TryShowPanel();
    _isTrainStopped = true;
    HideWidget();
}

void TrainUpgradeStation::ShowWidget() {
    if (_label) _label->Bind(*this);
}

void TrainUpgradeStation::HideWidget() {
    if (_label) _label->Unbind();
}

void TrainUpgradeStation::Show(bool animated) {
    if (_entityTrigger) _entityTrigger->EnableTrigger();
    _isActive = true;
    _animated = animated;
    gameObject().SetActive(true);
    if (animated) {
        auto& t = transform();
        // Starts almost at zero and grows to full size, with OutBack overshooting slightly before
        // it settles.
        t.SetLocalScale(glm::vec3(0.01f));
        Engine::TweenShortcuts::Scale(t, 1.0f, 0.4f)->SetEase(Engine::Ease::OutBack);
    }
}

void TrainUpgradeStation::Hide() {
    if (_entityTrigger) _entityTrigger->DisableTrigger();
    _isActive = false;
    gameObject().SetActive(false);
}

}  // namespace Game::Runtime::Gameplay::Train
