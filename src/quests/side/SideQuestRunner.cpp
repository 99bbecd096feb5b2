/*
 * Cycles through side orders: draw one, offer it, play it if accepted, wait, and draw again. Run
 * makes the first draw, and OnUpdate counts down the pause that WaitNextQuest sets after a
 * rejection, a result or a fruitless draw. _currentQuestWorker is the centre of the state: null
 * means no offer, set but not running means an open offer, and running means an accepted order.
 * State changes are announced through UpdateState.
 */
#include "quests/side/SideQuestRunner.h"

#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "quests/side/SideQuestWorkers.h"
#include "shared/util/extensions/CollectionExtension.h"
#include "quests/ui/IQuestScreen.h"
#include "quests/ui/GameQuestPanel.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Quests::Side {

using Util::Extensions::CollectionExtension;

SideQuestRunner::SideQuestRunner(const Data::Configs::GameQuestConfig::SideQuest& config, Engine::Di::Container& container)
    : _config(config), _skipQuestTimer(Utils::Timing::TimerType::OneSecTick, static_cast<float>(config.SkipQuestTimer)) {
    // Null entries are left out here, so the rest of the class can use the pointers unchecked.
    for (const auto& quest : config.Questes)
        if (quest) _allQuests.push_back(quest);
    CollectionExtension::Shuffle(_allQuests);
    _workers[Data::SideQuestType::DeliveryPassengers] = std::make_unique<DeliveryPassengersQuestWorker>(container);
    _workers[Data::SideQuestType::DeliveryWagon] = std::make_unique<DeliveryWagonsQuestWorker>(container);
    _workers[Data::SideQuestType::EventQuest] = std::make_unique<EventQuestWorker>(container);
    // The quest panel takes the runner; it shows no side quests of its own.
    if (auto* screen = container.TryResolve<IQuestScreen>())
        if (auto* panel = screen->QuestPanel()) panel->BindSideQuestData(*this);
}

// The body runs before the members are destroyed, so the current worker is still alive when Stop
// reaches it.
SideQuestRunner::~SideQuestRunner() { Stop(); }

BaseSideQuestWorker* SideQuestRunner::Worker(Data::SideQuestType type) const {
    auto it = _workers.find(type);
    return it == _workers.end() ? nullptr : it->second.get();
}

std::vector<Data::Configs::SideQuestDataPtr> SideQuestRunner::AvailableQuestsData() const {
    std::vector<Data::Configs::SideQuestDataPtr> available;
    for (const auto& quest : _allQuests)
        if (quest->IsActive) available.push_back(quest);
    return available;
}

const Data::Configs::SideQuestData* SideQuestRunner::CurrentData() const {
    return _currentQuestWorker ? _currentQuestWorker->MyData() : nullptr;
}

// Nothing is stored: the state follows from the worker and the countdown. With no worker and 12 s
// left it is PrepareNext, at 0 it is None.
SideQuestState SideQuestRunner::State() const {
    if (_currentQuestWorker) return _currentQuestWorker->IsRunning ? SideQuestState::Executed : SideQuestState::Ready;
    return _nexQuestTime > 0.0f ? SideQuestState::PrepareNext : SideQuestState::None;
}

void SideQuestRunner::Run() {
    // Without an active order the runner stays off, and OnUpdate then does nothing.
    if (AvailableQuestsData().empty()) return;
    _isRunning = true;
    _skipTimerEnd = _skipQuestTimer.TimerFinished.Subscribe([this] { OnSkipTimerEnded(); });
    TryStartNextQuest();
}

// Makes at most as many draws as there are active orders. If just one of 3 can start, all three
// draws miss it with a chance of 8/27, and the runner waits for another round.
void SideQuestRunner::TryStartNextQuest() {
    const auto available = AvailableQuestsData();
    if (available.empty() || IsHasRunningQuest()) return;
    // Picks are drawn with replacement: one try may draw an order twice and another not at all.
    for (int32_t n = static_cast<int32_t>(available.size()); n > 0 || !_currentQuestWorker; --n) {
        if (!_isRunning) return;
        if (n <= 0) break;
        const auto& pick = CollectionExtension::RandomElement(available);
        _currentQuestWorker = Worker(pick->Type());
        // The last offered order isn't offered twice in a row, unless it is the only active one.
        const bool repeat = available.size() > 1 && pick == _previousQuestData;
        // A refused draw leaves its worker in _currentQuestWorker; the next draw overwrites it, or
        // WaitNextQuest clears it.
        if (!_currentQuestWorker || repeat || !_currentQuestWorker->IsCanStartQuest(pick)) continue;
        _previousQuestData = pick;
        StartSkipTimer();
        UpdateState();
        return;
    }
    WaitNextQuest();
}

void SideQuestRunner::WaitNextQuest() {
    if (_currentQuestWorker) _currentQuestWorker->Stop();
    _currentQuestWorker = nullptr;
    _isWaitNextQuest = true;
    _nexQuestTime = static_cast<float>(_config.StartNextSideQuestTime);
    UpdateState();
}

void SideQuestRunner::OnUpdate() { OnUpdate(Engine::Time::DeltaTime()); }

void SideQuestRunner::OnUpdate(float deltaTime) {
    if (!_isRunning || !_isWaitNextQuest) return;
    // Zero is acted on one frame after it is passed: 0.01 s left minus a 0.016 s frame gives
    // -0.006, and the next call resets it to 0 and draws.
    if (_nexQuestTime <= 0.0f) {
        _nexQuestTime = 0.0f;
        UpdateState();
        // Cleared before the draw, because a fruitless draw sets it again through WaitNextQuest;
        // clearing it afterwards would end the cycle.
        _isWaitNextQuest = false;
        TryStartNextQuest();
    } else {
        _nexQuestTime -= deltaTime;
        UpdateState();
    }
}

void SideQuestRunner::StartSkipTimer() {
    if (_isRunning) _skipQuestTimer.Start(static_cast<float>(_config.SkipQuestTimer));
}

void SideQuestRunner::OnAccept() {
    if (!_currentQuestWorker) return;
    StopSkipTimer();
    auto* worker = _currentQuestWorker;
    // Subscribed before Start, so a result raised during Start is not lost.
    _workerResult = worker->OnSetResultEvent.Subscribe([this](BaseSideQuestWorker& w) { OnWorkerResult(w); });
    worker->Start();
    UpdateState();
}

void SideQuestRunner::OnReject() { WaitNextQuest(); }

void SideQuestRunner::OnWorkerResult(BaseSideQuestWorker&) {
    // Dropped first, so the Stop call inside WaitNextQuest can't report a second result here.
    _workerResult = {};
    WaitNextQuest();
}

void SideQuestRunner::OnSkipTimerEnded() {
    // An offer isn't replaced while the player has the menu open; SetUserObserveQuestState catches
    // up on closing if the timer has run out.
    if (_isRunning && !_isUserObservesQuestMenu) TryStartNextQuest();
}

void SideQuestRunner::SetUserObserveQuestState(bool isObserved) {
    _isUserObservesQuestMenu = isObserved;
    if (!isObserved && State() == SideQuestState::Ready && !_skipQuestTimer.isActive()) TryStartNextQuest();
}

// Callbacks are dropped before the worker is stopped, so stopping it can't start a new wait. A
// second call finds no worker and changes nothing.
void SideQuestRunner::Stop() {
    _isRunning = false;
    _isWaitNextQuest = false;
    _nexQuestTime = 0.0f;
    _skipTimerEnd = {};
    if (_currentQuestWorker) {
        _workerResult = {};
        _currentQuestWorker->Stop();
        _currentQuestWorker = nullptr;
    }
}

}  // namespace Game::Runtime::Gameplay::Quests::Side
