/*
 * Sorts the rules once, then runs them over the shared context in a fixed sequence: reset, rules
 * in order, commit. Passes run from Tick while idle mode is on, a variant is set and nothing has
 * paused it, and once more directly on entering idle mode. Any other current mode clears the
 * navigation target and centre stop.
 */
#include "train/autopilot/IdleAutopilot.h"

#include "frame/remote/RemoteConfigService.h"
#include "train/TrainController.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/mode/IGameModeSwitcher.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::GameMode {

IdleAutopilot::IdleAutopilot(IGameModeSwitcher& switcher, Autopilot::AutopilotContext& context,
                             std::vector<Autopilot::Rules::IAutopilotRule*> rules)
    : _switcher(switcher),
      _context(context),
      _rules(std::move(rules)),
      _autoModeVariant(Services::RemoteConfig::RemoteConfigService::AutoModeVariant) {
    // Nulls must go before the sort, whose comparison dereferences each entry.
    std::erase(_rules, nullptr);
    // Rules with equal Order keep the sequence in which they were passed in.
    std::stable_sort(_rules.begin(), _rules.end(), [](auto* a, auto* b) { return a->Order() < b->Order(); });
    for (auto* rule : _rules)
        if (rule->TickEveryFrame()) _frameRules.push_back(rule);
    _modeSubscription = switcher.OnModeChanged.Subscribe([this](GameMode mode) { OnModeChanged(mode); });
}

void IdleAutopilot::Tick() {
    if (_isPaused || _autoModeVariant == Data::AutoModeVariant::None || _switcher.CurrentMode() != GameMode::Idle) return;
    RunPass();
}

void IdleAutopilot::RunPass() {
    _context.Tick();
    for (auto* rule : _rules) rule->Tick(_context);
    _context.Commit();
}

void IdleAutopilot::SetVariant(Data::AutoModeVariant variant) {
    if (variant == _autoModeVariant) return;
    // Idle mode is left before the variant changes, so it does not carry over into the new
    // variant.
    if (_switcher.CurrentMode() == GameMode::Idle) _switcher.SwitchTo(GameMode::Manual);
    _autoModeVariant = variant;
    VariantChanged(variant);
}

void IdleAutopilot::OnModeChanged(GameMode mode) {
    // Skips a notification that a further mode switch has already overtaken.
    if (mode != _switcher.CurrentMode()) return;
    if (mode == GameMode::Idle && _autoModeVariant != Data::AutoModeVariant::None) {
        RunPass();
        return;
    }
    if (auto* interactor = _context.Interactor()) interactor->SetIdleNavigationTarget(nullptr);
    if (auto* train = _context.Train()) train->SetIdleCenterStop(std::nullopt);
}

}  // namespace Game::Runtime::Gameplay::GameMode
