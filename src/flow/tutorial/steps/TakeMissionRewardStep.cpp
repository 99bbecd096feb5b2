/*
 * Limits the quest list to one card and, if a reward is waiting, holds the train and points at the
 * card until the reward of an UpgradeStation quest is taken. The default card count comes back
 * both when there is nothing to collect and after the reward.
 */
#include "flow/tutorial/steps/TakeMissionRewardStep.h"

#include "flow/tutorial/ITutorialOverlay.h"
#include "flow/tutorial/ITutorialQuests.h"
#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "train/TrainController.h"
#include "world/rail/PathManager.h"

namespace Game::Runtime::Systems {

Engine::Task<void> TakeMissionRewardStep::Execute(Engine::CancellationToken token, std::function<void()> start) {
    auto* quests = Container().TryResolve<ITutorialQuests>();
    if (!quests) co_return;
    quests->SetOnScreenMaxViewCount(1);
    auto running = [quests] { return quests->IsHasRunningMainQuest(); };
    co_await Engine::Async::WaitUntil(running, token);
    quests->UpdateMainQuestModel();
    if (!quests->HasUncollectedReward()) {
        quests->SetOnScreenDefaultMaxCount();
        quests->UpdateMainQuestModel();
        co_return;
    }

    start();
    Train().DisableMove();
    Overlay().ShowScreen(false);
    auto& screen = Screen();
    if (auto* card = quests->FirstQuestCard()) screen.ShowClickPointer(card->Position(), true, std::string(), false);
    // Cleared before subscribing, so a reward taken in an earlier run cannot end this wait at
    // once.
    _isAwardTaken = false;
    auto taken = quests->SubscribeRewardTaken([this](Data::MainQuestType type) {
        // Rewards of other quest types are ignored, and the step goes on waiting.
        if (type == Data::MainQuestType::UpgradeStation) _isAwardTaken = true;
    });
    auto awarded = [this] { return _isAwardTaken; };
    co_await Engine::Async::WaitUntil(awarded, token);
    if (token.IsCancellationRequested()) co_return;
    taken.Reset();
    quests->SetOnScreenDefaultMaxCount();
    quests->UpdateMainQuestModel();
    screen.ResetAllAnimation();
    screen.ClearMsg();
    Overlay().ShowGameplayScreen();
    auto* paths = Container().TryResolve<Gameplay::World::PathManager>();
    // While a path is being selected the train is not released here; without a path manager it is.
    if (!paths || !paths->IsTrainInSelectingPath()) Train().EnableMove();
}

}  // namespace Game::Runtime::Systems
