#include "composition/adapters/MapPresentationAdapter.h"

#include "ui/windows/progress/ProgressHud.h"

#include "flow/levelup/LevelUpSystem.h"

#include "platform/async/Async.h"
#include "platform/di/Container.h"
#include "shared/input/InputHandler.h"
#include "train/TrainController.h"
#include "ui/hud/GameplayScreen.h"
#include "ui/hud/HudManager.h"
#include "world/camera/VirtualCameraController.h"

namespace Game::Runtime::Boot {

// Every station gets its level-up toast, its menu button, and a station not bought yet its build widget.
void MapPresentationAdapter::BindStations(const std::vector<Gameplay::Stations::StationController*>& stations) {
    if (auto* screen = _hud.Gameplay()) screen->BindStationLevelUpToasts(stations);
    if (auto* hud = _scope.TryResolve<UI::ProgressHud>()) hud->BindStations(stations);
}

Engine::Task<void> MapPresentationAdapter::WaitForAllWindowsToClose() { return Engine::Async::Completed(); }

void MapPresentationAdapter::SetInputEnabled(bool enabled) {
    if (enabled)
        _input.Enable();
    else
        _input.Disable();
}

void MapPresentationAdapter::ShowGameplayScreen() { _hud.ShowGameplayScreen(); }

glm::vec3 MapPresentationAdapter::TrainPosition() const {
    auto* train = _scope.TryResolve<Gameplay::Train::TrainController>();
    return train ? train->TrainCenterPosition() : glm::vec3(0.0f);
}

Engine::Task<void> MapPresentationAdapter::ShowLocationPointAsync(glm::vec3 point, float zoomProgress, float blendTime,
                                                                  float waitTime, Engine::CancellationToken token) {
    return _camera.ShowLocationPointAsync(point, zoomProgress, blendTime, waitTime,
                                          Gameplay::World::VirtualCameraController::LocationPointCameraType::Tutorial, token);
}

float MapPresentationAdapter::CameraMaxMoveSpeed() const { return _camera.MaxMoveCameraSpeed(); }

void MapPresentationAdapter::ActiveFollowCamera() { _camera.ActiveFollowCamera(); }

// The level-up reward window, with the reward of the line (or exit) that opened.
Engine::Task<void> MapPresentationAdapter::LevelUpReward(Data::BranchType opened, Gameplay::World::PathManager& network) {
    auto* levelUp = _scope.TryResolve<Systems::LevelUpSystem>();
    if (!levelUp) return Engine::Async::Completed();
    return levelUp->LevelUp(opened, network);
}

}  // namespace Game::Runtime::Boot
