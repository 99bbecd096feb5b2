/*
 * Decides when the quest runners may start, starts them once after a delay and passes each tick on
 * to them. Init has to come first, since it looks up the services and creates the main runner.
 * Three flags then carry the state: permission from the tutorial, a start waiting out its delay,
 * and running. A start is a coroutine, so Stop cannot simply end it; it raises a generation number
 * that the coroutine compares when it wakes.
 */
#include "quests/main/QuestManager.h"

#include "flow/tutorial/TutorialService.h"
#include "frame/providers/GameDataProvider.h"
#include "platform/async/Awaitables.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"

namespace Game::Runtime::Gameplay::Quests {

QuestManager::QuestManager(Engine::Di::Container& diContainer) : _diContainer(diContainer) {}

// A start may still be waiting with a raw pointer to this manager, so the token is cancelled
// before the members go.
QuestManager::~QuestManager() { _lifetime.Cancel(); }

void QuestManager::Init() {
    _gameDataProvider = &_diContainer.Resolve<Data::Providers::GameDataProvider>();
    _tutorialService = &_diContainer.Resolve<Systems::TutorialService>();
    try {
        _starQuestSystemDelay = _gameDataProvider->CurrentMapConfig().Quest.StarQuestSystemDelay;
    } catch (const std::exception& e) {
        Engine::Log::Warning("[QuestManager] No quest settings for the current location ({}); starting after 1 s",
                             e.what());
        _starQuestSystemDelay = 1.0f;
    }
    _runners.clear();
    auto runner = std::make_unique<MainQuestRunner>(_diContainer);
    MainQuestRunner& main = *runner;
    _runners.push_back(std::move(runner));
    MainRunnerCreatedEvent.Invoke(main);

    // With the step already done, Init gives permission and leaves the start to the RunAsync call
    // that follows. Otherwise that call returns at once, and the subscription below starts the
    // quests later.
    if (_tutorialService->IsTutorCompleted(QuestsAllowedStep)) {
        _isCanRunQuests = true;
        return;
    }
    _tutorialSubscription = _tutorialService->TutorialStepCompletedEvent.Subscribe([this] { OnTutorialStepCompleted(); });
}

void QuestManager::OnTutorialStepCompleted() {
    // The event does not say which step was completed, so the wanted one is looked up each time
    // and the subscription stays until it is done.
    if (!_tutorialService->IsTutorCompleted(QuestsAllowedStep)) return;
    _tutorialSubscription.Reset();
    _isCanRunQuests = true;
    RunAsync().Forget();
}

Engine::Task<void> QuestManager::RunAsync() { return RunRoutine(this, _lifetime.Token()); }

Engine::Task<void> QuestManager::RunRoutine(QuestManager* self, Engine::CancellationToken token) {
    // Makes repeated calls harmless: a second call during the delay or while running does nothing.
    if (!self->_isCanRunQuests || self->_isRunning || self->_isStarting) co_return;
    self->_isStarting = true;
    const uint32_t generation = self->_startGeneration;
    const float delay = self->_starQuestSystemDelay;
    bool cancelled = false;
    try {
        co_await Engine::Async::Delay(delay, token);
    } catch (const Engine::OperationCanceled&) {
        cancelled = true;
    }
    // The cancelled flag is tested first, so self is not read after a cancellation, when the
    // manager may be gone. An outdated start also leaves _isStarting alone, as a newer one may own
    // it: a start takes generation 0, Stop makes it 1, a second start takes 1, and when the first
    // wakes, 0 differs from 1 and it quits.
    if (cancelled || generation != self->_startGeneration) co_return;
    self->_isStarting = false;
    self->_isRunning = true;
    for (auto& runner : self->_runners) runner->Run();
}

void QuestManager::Tick() {
    if (!_isCanRunQuests || !_isRunning) return;
    for (auto& runner : _runners) runner->OnUpdate();
}

// Permission is kept, so a later RunAsync can start the runners again.
void QuestManager::Stop() {
    _isRunning = false;
    _isStarting = false;
    ++_startGeneration;
    for (auto& runner : _runners) runner->Stop();
}

void QuestManager::Dispose() {
    _lifetime.Cancel();
    _tutorialSubscription.Reset();
    Stop();
}

void QuestManager::TryActiveQuests() {
    _isCanRunQuests = true;
    // Without this, completing the step later would request another start, even after a Stop.
    _tutorialSubscription.Reset();
    RunAsync().Forget();
}

void QuestManager::UpdateMainQuestModel() {
    if (!_isRunning) return;
    if (auto* main = MainRunner()) main->RaiseUpdateData();
}

void QuestManager::CompletedAllMainQuestsForCurrentLevel() {
    if (!_isRunning) return;
    if (auto* main = MainRunner()) main->CompletedAllQuestsForCurrentLevel();
}

bool QuestManager::IsHasRunningMainQuest() const {
    for (const auto& runner : _runners)
        if (dynamic_cast<const MainQuestRunner*>(runner.get()) && runner->IsHasRunningQuest()) return true;
    return false;
}

MainQuestRunner* QuestManager::MainRunner() {
    for (auto& runner : _runners)
        if (auto* main = dynamic_cast<MainQuestRunner*>(runner.get())) return main;
    return nullptr;
}

// The reference holds until the next Init, which destroys the old runner and makes a new one.
MainQuestRunner& QuestManager::MainQuestViewModel() {
    auto* main = MainRunner();
    if (!main) throw std::logic_error("[QuestManager] There is no main quest runner before Init");
    return *main;
}

}  // namespace Game::Runtime::Gameplay::Quests
