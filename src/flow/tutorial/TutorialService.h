#pragma once
// The scripted tutorial of the gameplay scene: the main steps run as one loop from the last one
// completed, the non-main steps when their feature is first offered. Answers for any step class
// whether it is complete; a class in neither list counts as complete.
#include "flow/tutorial/ITutorialStep.h"
#include "frame/types/StationID.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Runtime::Data::Providers {
class TutorialDataProvider;
}

namespace Game::Runtime::Systems {

class TutorialService final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    using Steps = std::vector<std::unique_ptr<ITutorialStep>>;

    // The step whose completion completes the main tutorial.
    static constexpr std::string_view MainTutorialLastStepType = "TrainUseUpgradeStationStep";
    // The station of the first stop and of the first boarding.
    static constexpr Data::StationID FirstStopStation = Data::StationID::Airport;
    static constexpr Data::StationID BoardingStation = Data::StationID::Airport;
    // The station kept back until the seats upgrade.
    static constexpr Data::StationID HiddenStation = Data::StationID::Hospital;
    // Where the seats-upgrade step begins.
    static constexpr glm::vec3 StartTutorialStepTrainPosition{-60.0f, 0.0f, 0.0f};

    // The saved completed steps are all the tutorial reads of the game's data.
    explicit TutorialService(Data::Providers::TutorialDataProvider& tutorialDataProvider);
    // The two fixed lists, given once before the loop starts.
    void SetSteps(Steps mainSteps, Steps nonMainSteps);

    // The main loop; started once per scene and not awaited.
    Engine::Task<void> WaitProcessCompletedAsync();
    bool IsTutorCompleted(std::string_view stepClass) const;
    template <class T>
    bool IsTutorCompleted() const {
        return IsTutorCompleted(T::ClassNameOf);
    }
    bool IsCompletedMainTutorial() const { return IsTutorCompleted(MainTutorialLastStepType); }
    bool IsAllTutorialCompleted() const;
    const Steps& AllSteps() const { return _tutorialSteps; }
    // Index of the first main step of that class; 0 when none is.
    int32_t GetStepIndex(std::string_view stepClass) const;
    // Runs the non-main step of that class; a new request cancels the running one's token.
    Engine::Task<void> TryShowNonMainTutorial(std::string_view stepClass, bool oneUse);

    const std::string& CurrentStepName() const { return _currentStepName; }
    void Dispose() override;

    Engine::Event<> OnMainTutorialCompleted;
    Engine::Event<> TutorialStepCompletedEvent;

    // The world before the seats upgrade (the first depot and the Hospital hidden); the
    // composition sets it once the world exists.
    std::function<void()> ApplyPreUpgradeWorld;
    // Hides the overlay once the last main step is done.
    std::function<void()> HideTutorialScreen;
    // Gives the player the screen, the input and the train back after a step failed.
    std::function<void()> RecoverFromFailedStep;

    // False once the scene is going: a step that is cancelled then touches nothing of it.
    std::shared_ptr<const bool> SceneAlive() const { return _sceneAlive; }

private:
    const ITutorialStep* Find(const Steps& steps, std::string_view stepClass) const;
    int32_t StartIndex() const;
    Engine::Task<void> RunMainLoop(Engine::CancellationToken token);

    Steps _nonMainTutorial;
    Steps _tutorialSteps;
    Data::Providers::TutorialDataProvider& _tutorialDataProvider;
    std::optional<Engine::CancellationTokenSource> _cts;
    std::optional<Engine::CancellationTokenSource> _nonMainCts;
    std::string _currentStepName;
    std::shared_ptr<bool> _sceneAlive = std::make_shared<bool>(true);
};

}  // namespace Game::Runtime::Systems
