/*
 * Raises the cross chance of the listed piranhas when the trigger reports the train's entry and
 * resets it on exit. The trigger is read once, in Start, but the list is read at each event.
 */
#include "world/decorations/PiranhaIncreaseJumpChanceTrigger.h"

#include "world/triggers/TrainTrigger.h"
#include "world/water/PiranhaController.h"

namespace Game::Runtime::Gameplay::World {

void PiranhaIncreaseJumpChanceTrigger::Start() {
    if (!_trainTrigger) return;
    _enterSubscription = _trainTrigger->OnTrainEnterEvent.Subscribe([this](Train::BaseWagonController*) { OnTrainEnter(); });
    _exitSubscription = _trainTrigger->OnTrainExitEvent.Subscribe([this](Train::BaseWagonController*) { OnTrainExit(); });
}

void PiranhaIncreaseJumpChanceTrigger::OnDestroy() {
    // Both callbacks capture this object, so they must not outlive it.
    _enterSubscription = {};
    _exitSubscription = {};
}

void PiranhaIncreaseJumpChanceTrigger::OnTrainEnter() {
    for (auto* piranha : _piranhas)
        if (piranha) piranha->SetCrossChance(_trainChance);
}

void PiranhaIncreaseJumpChanceTrigger::OnTrainExit() {
    for (auto* piranha : _piranhas)
        if (piranha) piranha->ResetCrossChance();
}

}  // namespace Game::Runtime::Gameplay::World
