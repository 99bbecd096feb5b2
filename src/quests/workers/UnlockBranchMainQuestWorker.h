#pragma once
// "Open a line" (or the location's exit): the line's build task sits on the dead ends that close
// the way; once it is paid and its countdown ends, the location levels up and the world opens
// the line. A paid build survives restarts through the saved start time.
#include "frame/save/data/ProgressionData.h"
#include "frame/types/BranchType.h"
#include "quests/main/BaseMainQuestWorker.h"
#include "quests/main/IIdleQuestExecutor.h"
#include "quests/main/IIdleQuestStep.h"
#include "stations/progression/ResourcesAmounts.h"

#include <vector>

namespace Game::Runtime::Data::Configs {
struct ProgressionConfig;
struct UnlockBranchMainQuestConfig;
}  // namespace Game::Runtime::Data::Configs
namespace Game::Runtime::Gameplay::World {
class RailwayDeadEnd;
}
namespace Game::Runtime::UI {
class ProgressionWidget;
}

namespace Game::Runtime::Gameplay::Quests {

class UnlockBranchMainQuestWorker final : public BaseMainQuestWorker<Data::Configs::UnlockBranchMainQuestConfig>,
                                          public IIdleQuestStep,
                                          public IIdleQuestExecutor {
public:
    using BaseMainQuestWorker::BaseMainQuestWorker;
    ~UnlockBranchMainQuestWorker() override;

    MainQuestType Type() const override { return MainQuestType::UnlockBranch; }
    void Start() override;
    void Stop() override;
    void Clear() override;
    IdleStep GetIdleStep() override;
    void TickIdle(GameMode::Autopilot::AutopilotContext& context) override;
    // Pays the build at the nearest dead end when the wallet covers it.
    bool TryAutoBuild();

    // Which of the balance's line prices a line takes: B the first, the exit the last; A and
    // anything past the list clamp into it. -1 for an empty list.
    static int32_t RequirementIndex(Data::BranchType branch, size_t lineRequireCount);

    const std::vector<World::RailwayDeadEnd*>& DeadEnds() const { return _deadEnds; }

protected:
    void OnTryShowQuestDetail() override;

private:
    const Data::Configs::ProgressionConfig& Requirement() const;
    World::RailwayDeadEnd* NearestDeadEnd() const;
    void OnResourcesChanged(const std::vector<Stations::ResourcesAmounts>& lines);
    void OnTimeStart();
    void OnTaskComplete();
    void ShowGuidance();
    void HideGuidance();
    void ReleaseTask();

    std::vector<World::RailwayDeadEnd*> _deadEnds;
    std::vector<UI::ProgressionWidget*> _widgets;
    bool _isResourcesEnough = false;
    Data::ProgressionData _progressionData;
    Engine::SubscriptionBag _taskSubscriptions;
    Engine::Subscription _completeSubscription;
    Engine::SubscriptionBag _widgetSubscriptions;
};

}  // namespace Game::Runtime::Gameplay::Quests
