#pragma once
// The HUD, camera, input, sound, timers, windows and reward flow that the location world drives
// while it builds itself and while it shows a newly opened line or exit.
#include "frame/types/BranchType.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}

namespace Game::Runtime::Gameplay::World {

class PathManager;
class RailwayDeadEnd;

class IMapPresentation {
public:
    virtual ~IMapPresentation() = default;

    // HUD bindings made while the world is built.
    virtual void BindStations(const std::vector<Stations::StationController*>& stations) = 0;
    virtual void BindRailwayDeadEnds(const std::vector<RailwayDeadEnd*>& deadEnds) = 0;
    virtual void BindUpgradeStation() = 0;
    virtual void BindQuestWidget() = 0;

    virtual Engine::Task<void> WaitForAllWindowsToClose() = 0;
    virtual void SetInputEnabled(bool enabled) = 0;
    // The tutorial screen alone, with its message (empty clears it); or the gameplay screen again.
    virtual void ShowTutorialScreenAlone() = 0;
    virtual void SetScreenMessage(const std::string& text, float bottomOffset) = 0;
    virtual void ShowGameplayScreen() = 0;
    virtual void ShowLevelPanel(int32_t displayedLevel) = 0;
    virtual void HideLevelPanel() = 0;
    virtual void ShowLocationButtonBig() = 0;

    virtual void SetEffectsVolume(float volume) = 0;
    virtual void PlayOpenLevelSound() = 0;
    virtual void SetPlayerTimersPaused(bool paused) = 0;

    virtual glm::vec3 TrainPosition() const = 0;
    virtual float CameraMaxMoveSpeed() const = 0;
    // The camera over a point of the world for a while; ends with the token.
    virtual Engine::Task<void> ShowLocationPointAsync(glm::vec3 point, float zoomProgress, float blendTime, float waitTime,
                                                      Engine::CancellationToken token) = 0;
    virtual void ActiveFollowCamera() = 0;

    // The level-up reward for a newly opened line (Exit: for the next location).
    virtual Engine::Task<void> LevelUpReward(Data::BranchType opened, PathManager& network) = 0;
};

}  // namespace Game::Runtime::Gameplay::World
