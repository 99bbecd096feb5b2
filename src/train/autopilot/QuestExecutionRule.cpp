/*
 * Hands the pass to the active quest worker, either by letting it act on the context itself or by
 * turning its idle step into a navigation wish. A worker offering neither interface leaves the
 * context untouched.
 */
#include "train/autopilot/QuestExecutionRule.h"

#include "quests/main/IIdleQuestExecutor.h"
#include "quests/main/IIdleQuestStep.h"
#include "quests/main/IMainQuestWorker.h"
#include "train/autopilot/AutopilotContext.h"

namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules {

void QuestExecutionRule::Tick(AutopilotContext& context) {
    if (!IsLocked() || !context.ActiveWorker) return;
    if (auto* executor = dynamic_cast<Quests::IIdleQuestExecutor*>(context.ActiveWorker)) {
        executor->TickIdle(context);
        // Returning here keeps a worker with both interfaces from having its own wish overwritten
        // by the step.
        return;
    }
    if (auto* step = dynamic_cast<Quests::IIdleQuestStep*>(context.ActiveWorker)) {
        const Quests::IdleStep idle = step->GetIdleStep();
        context.SetNavigation(idle.Target, idle.CenterStop, 0);
    }
}

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot::Rules
