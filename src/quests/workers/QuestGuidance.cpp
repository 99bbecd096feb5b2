/*
 * Turns a quest's wish to point at a target into calls on two services from the worker's data
 * provider: the arrow indicator and the train navigator. The class keeps no state, and a service
 * that is absent is skipped, so arrow and route work independently.
 */
#include "quests/workers/QuestGuidance.h"

#include "platform/core/Transform.h"
#include "train/navigation/TrainNavigator.h"
#include "world/arrows/ArrowIndicatorService.h"

namespace Game::Runtime::Gameplay::Quests {

void QuestGuidance::Show(const QuestWorkerDataProvider& data, Engine::Transform& target, ArrowSize size,
                         ArrowHeight height) {
    ShowArrow(data, target, size, height);
    Guide(data, target);
}

void QuestGuidance::Hide(const QuestWorkerDataProvider& data, Engine::Transform* target) {
    if (target) HideArrow(data, *target);
    StopGuide(data);
}

void QuestGuidance::ShowArrow(const QuestWorkerDataProvider& data, Engine::Transform& target, ArrowSize size,
                              ArrowHeight height) {
    namespace Arrows = ArrowIndicator;
    // The casts go through the number, so ArrowSize and ArrowHeight must keep the same values as
    // the service's enums: Mid is passed on as 16.
    if (data.ArrowIndicator)
        data.ArrowIndicator->ShowArrow(target, static_cast<Arrows::Size>(static_cast<int32_t>(size)),
                                       static_cast<Arrows::Height>(static_cast<int32_t>(height)));
}

void QuestGuidance::HideArrow(const QuestWorkerDataProvider& data, Engine::Transform& target) {
    if (data.ArrowIndicator) data.ArrowIndicator->HideArrow(target);
}

// The train's route guidance toward the target, pass after pass until the quest stops it.
void QuestGuidance::Guide(const QuestWorkerDataProvider& data, Engine::Transform& target) {
    if (data.TrainNavigator) data.TrainNavigator->ShowNavigationToObject(target.gameObject(), true);
}

// Takes no target, so a caller should stop just the guidance it started;
// UnlockBranchMainQuestWorker keeps a flag for this.
void QuestGuidance::StopGuide(const QuestWorkerDataProvider& data) {
    if (data.TrainNavigator) data.TrainNavigator->HideLastNavigation();
}

}  // namespace Game::Runtime::Gameplay::Quests
