/*
 * Carries the goal-independent part of a main quest: binding to its record and save, completion,
 * reward taking, and the choice of a station to fetch a lacking resource from. Changes leave
 * through two events, and listeners read the new flags back from the worker they are handed, so
 * flags are set before an event is raised. Init has to come before Start, which reports the quest
 * under its record's id.
 */
#include "quests/main/BaseMainQuestWorker.h"

#include "economy/boosters/BoosterManager.h"
#include "quests/config/MainQuestConfigs.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/Localization.h"
#include "stations/StationController.h"
#include "stations/progression/ProgressionTask.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "world/map/MapController.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Game::Runtime::Gameplay::Quests {

namespace {
using Analytics = Services::Analytics::GameAnalyticsService;
}

// The save pointer starts at the worker's own empty record, so QuestId gives an empty string
// before Init instead of reading through null.
MainQuestWorkerBase::MainQuestWorkerBase(QuestWorkerDataProvider dataProvider)
    : _questWorkerDataProvider(dataProvider), _questSaveData(&_emptySave) {
    if (auto* boosters = _questWorkerDataProvider.BoosterManager) {
        // The card shows the reward with the income boosters; it rebuilds when they change.
        _boosterSubscription = boosters->ChangeBoosterCollection.Subscribe([this](Data::BoosterType type) {
            if (type == Data::BoosterType::AllIncomeMultiplier) UpdateState(false);
        });
    }
}

MainQuestWorkerBase::~MainQuestWorkerBase() = default;

void MainQuestWorkerBase::Init(std::shared_ptr<Data::Configs::MainQuestConfig> questConfig,
                               Data::QuestData& currentSaveData) {
    _baseConfig = std::move(questConfig);
    // Held by address: the caller's record must stay where it is for as long as the worker may be
    // used.
    _questSaveData = &currentSaveData;
}

void MainQuestWorkerBase::Start() {
    _isRunning = true;
    Analytics::Instance().OnMainQuestCreated(Type(), _baseConfig ? _baseConfig->id : std::string());
}

void MainQuestWorkerBase::Stop() {
    _boosterSubscription.Reset();
    _isRunning = false;
}

void MainQuestWorkerBase::Clear() {
    Stop();
    // Announced after Stop, so listeners already see IsRunning as false.
    UpdateState(false);
}

std::string MainQuestWorkerBase::QuestId() const { return _questSaveData->id.value_or(std::string()); }

int32_t MainQuestWorkerBase::CoinReward() const { return _baseConfig ? _baseConfig->CoinRewardAmount : 0; }

int32_t MainQuestWorkerBase::CoinRewardView() const {
    auto* modifiers = _questWorkerDataProvider.ModifierSystem;
    return modifiers ? modifiers->GetModifiedAllIncome(CoinReward()) : CoinReward();
}

const std::string& MainQuestWorkerBase::Icon() const {
    // Returned by reference, so the empty result needs an object that outlives the call.
    static const std::string none;
    return _baseConfig ? _baseConfig->Icon : none;
}

std::string MainQuestWorkerBase::GetQuestDescription() const {
    return _baseConfig ? ::Localization::Get(_baseConfig->Description) : std::string();
}

void MainQuestWorkerBase::CompleteQuest() {
    // Keeps a second call from reporting the end of the quest twice.
    if (_isCompleted) return;
    _isCompleted = true;
    // Completion can come before the count is reached, as when the runner completes a whole level:
    // a quest at 7 of 10 is saved as 10. Records of another kind give null here and keep their
    // value.
    if (const auto* target = dynamic_cast<const Data::Configs::TargetValueMainQuestConfig*>(_baseConfig.get()))
        _questSaveData->CurrentValue = target->TargetValue;
    Analytics::Instance().OnMainQuestEnded(Type(), _baseConfig ? _baseConfig->id : std::string(),
                                           Services::Analytics::QuestResultType::Completed);
    UpdateState(false);
}

void MainQuestWorkerBase::TakeReward(glm::vec3 rewardPoint, bool isScreenPlace) {
    // The order matters: listeners of the state change must see the reward as taken, and the
    // reward event goes last because the runner's handler clears the worker and takes it off the
    // running list.
    _isTakenReward = true;
    UpdateState(false);
    _onTakeQuestRewardEvent.Invoke(*this, rewardPoint, isScreenPlace);
}

void MainQuestWorkerBase::TryShowQuestDetail(bool isScreenPlace) {
    (void)isScreenPlace;
    OnTryShowQuestDetail();
    Analytics::Instance().OnClickMainQuestInfo(Type(), _baseConfig ? _baseConfig->id : std::string());
}

void MainQuestWorkerBase::UpdateState(bool isSelfPriority) { _updateStateEvent.Invoke(*this, isSelfPriority); }

float MainQuestWorkerBase::GetProgress(int32_t currentValue, int32_t targetValue) {
    if (targetValue <= 0) return 0.0f;
    // Converted before dividing, as integer division would turn 3 of 10 into 0 instead of 0.3.
    return std::clamp(static_cast<float>(currentValue) / static_cast<float>(targetValue), 0.0f, 1.0f);
}

// A null result has two meanings told apart by affordable: true means nothing is lacking, false
// means there is no task, no map or no active station that makes a lacking resource.
Engine::Transform* MainQuestWorkerBase::GetResourceGatherTarget(const Stations::ProgressionTask* task,
                                                               bool& affordable) {
    affordable = false;
    if (!task) return nullptr;
    const auto& lines = task->Resources();
    if (lines.empty()) {
        affordable = true;
        return nullptr;
    }
    auto* map = _questWorkerDataProvider.MapController;
    if (!map) return nullptr;

    // The station picked before, while it still makes a lacking resource and none has come in.
    if (auto* kept = _gatherStation.Get(); kept && kept->IsActive()) {
        const auto made = kept->ResourcesProduce().Type;
        for (const auto& line : lines) {
            if (line.Required.Type != made || line.Available >= line.Required.Amount) continue;
            // Picked when the task had 3, the station is kept at 3 and let go at 5. If the stock
            // falls to 1, the mark falls too, so a later rise to 2 counts as a delivery.
            if (line.Available <= _gatherAvailable) {
                _gatherAvailable = line.Available;
                return &kept->transform();
            }
            break;
        }
    }
    _gatherStation = nullptr;

    auto* interactor = _questWorkerDataProvider.TrainInteractor;
    const glm::vec3 train = interactor ? interactor->Position() : glm::vec3(0.0f);
    Stations::StationController* best = nullptr;
    int32_t bestAvailable = 0;
    float bestDistance = std::numeric_limits<float>::max();
    bool lacking = false;
    for (const auto& line : lines) {
        if (line.Available >= line.Required.Amount) continue;
        lacking = true;
        // Coins still count as lacking, so a task short of coins alone ends with null and
        // affordable false.
        if (line.Required.Type == Data::ResourceType::Coin) continue;
        for (auto* station : map->GetPathManager().GetAllStations()) {
            if (!station || !station->IsActive() || station->ResourcesProduce().Type != line.Required.Type) continue;
            const glm::vec3 d = station->Position() - train;
            // Squared distance gives the same nearest station without a root. The best is shared
            // by all lines, so the nearest maker of any lacking resource wins, whatever the order
            // of the lines.
            const float distance = glm::dot(d, d);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = station;
                bestAvailable = line.Available;
            }
        }
    }
    if (lacking) {
        if (!best) return nullptr;
        _gatherStation = best;
        _gatherAvailable = bestAvailable;
        return &best->transform();
    }
    affordable = true;
    return nullptr;
}

}  // namespace Game::Runtime::Gameplay::Quests
