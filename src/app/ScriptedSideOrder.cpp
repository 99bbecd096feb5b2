/*
 * Runs a single side quest chosen by id. Tick waits for an initialized scene and the run's first
 * start, then StartOnce builds a runner whose list holds just that quest and accepts it. Later
 * ticks update the runner until the scene's container changes. One object makes one attempt,
 * whether or not it succeeds.
 */
#include "app/ScriptedSideOrder.h"
#include "app/SceneServices.h"

#include "composition/GameStartup.h"
#include "frame/providers/GameDataProvider.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "quests/side/SideQuestRunner.h"

#include <algorithm>

namespace Game::App {

using Game::Runtime::Gameplay::Quests::Side::SideQuestRunner;
using Game::Runtime::Gameplay::Quests::Side::SideQuestState;

ScriptedSideOrder::ScriptedSideOrder(std::string orderId) : _orderId(std::move(orderId)) {}
// Defined here because the header only forward-declares the runner that the unique_ptr deletes.
ScriptedSideOrder::~ScriptedSideOrder() = default;

void ScriptedSideOrder::Tick(float deltaTime, bool startedOnce) {
    auto* startup = Game::App::LiveStartup();
    auto* scope = startup && startup->IsInitialized() ? startup->Scope() : nullptr;
    // The order belongs to the scene it was taken in; a new scene ends it.
    if (_runner && scope != _scope) {
        _runner.reset();
        _scope = nullptr;
    }
    if (!_runner && !_started && scope && startedOnce) StartOnce(*scope);
    if (_runner) _runner->OnUpdate(deltaTime);
}

void ScriptedSideOrder::StartOnce(Engine::Di::Container& scope) {
    // Set before the checks, so a missing balance or an unknown id is not tried again every frame.
    _started = true;
    auto* data = scope.TryResolve<Game::Runtime::Data::Providers::GameDataProvider>();
    if (!data || !data->HasBalance()) return;
    const auto& balances = data->CurrentMapConfig().Balances;
    const auto variant = static_cast<size_t>(std::max(0, data->LastBalanceVariant()));
    if (balances.empty()) return;
    // A copy, so cutting the list below leaves the configuration whole. A variant past the end
    // falls back to 0, as 3 does with two balances.
    auto side = balances[variant < balances.size() ? variant : 0].Quest.Side;
    Game::Runtime::Data::Configs::SideQuestDataPtr order;
    for (const auto& quest : side.Questes)
        if (quest && quest->id == _orderId) order = quest;
    if (!order) {
        Engine::Log::Warning("[SideOrder] No side quest '{}' in this location", _orderId);
        return;
    }
    side.Questes = {order};
    _runner = std::make_unique<SideQuestRunner>(side, scope);
    _scope = &scope;
    _runner->Run();
    if (_runner->State() != SideQuestState::Ready) {
        Engine::Log::Warning("[SideOrder] The side quest '{}' cannot start here now", _orderId);
        return;
    }
    _runner->OnAccept();
}

}  // namespace Game::App
