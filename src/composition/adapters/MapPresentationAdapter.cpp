#include "composition/adapters/MapPresentationAdapter.h"

#include "train/input/PlayerController.h"

#include "hud/windows/progress/ProgressHud.h"

#include "flow/levelup/LevelUpSystem.h"

#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "shared/input/InputHandler.h"
#include "shared/time/PlayerTimeService.h"
#include "train/TrainController.h"
#include "ui/elements/LevelUpPanel.h"
#include "hud/GameplayScreen.h"
#include "hud/HudButtonsController.h"
#include "hud/HudManager.h"
#include "hud/TutorialScreen.h"
#include "ui/windows/WindowManager.h"
#include "world/audio/AudioManager.h"
#include "world/camera/VirtualCameraController.h"

namespace Game::Runtime::Boot {

// Every station gets its level-up toast, its menu button, and a station not bought yet its build widget.
void MapPresentationAdapter::BindStations(const std::vector<Gameplay::Stations::StationController*>& stations) {
    if (auto* screen = _hud.Gameplay()) screen->BindStationLevelUpToasts(stations);
    if (auto* hud = _scope.TryResolve<UI::ProgressHud>()) hud->BindStations(stations);
}

void MapPresentationAdapter::BindUpgradeStation() {
    if (auto* hud = _scope.TryResolve<UI::ProgressHud>()) hud->BindUpgradeStation();
}

void MapPresentationAdapter::BindQuestWidget() {
    if (auto* screen = _hud.Gameplay()) screen->BindQuestWidget();
}

// A show never starts under a window: the player sees the line open, not a reward card. Nor under
// the locations map: the show's screen would hide the map and leave the player in it, with no
// way back to driving.
Engine::Task<void> MapPresentationAdapter::WaitForAllWindowsToClose() {
    auto* windows = _scope.TryResolve<UI::WindowManager>();
    if (!windows) co_return;
    auto* player = _scope.TryResolve<Gameplay::Player::PlayerController>();
    // Each wait lasts a frame at least and ends with the scene.
    do {
        co_await windows->WaitForAllWindowsToClose();
    } while (player && player->IsIn<Gameplay::Player::FSM::State::LocationMapState>());
}

void MapPresentationAdapter::ShowTutorialScreenAlone() {
    // The show takes the whole screen. A locations map opened in the moment before it began closes
    // first, so that the player is back to driving when the show ends, not in a hidden map.
    if (auto* player = _scope.TryResolve<Gameplay::Player::PlayerController>();
        player && player->IsIn<Gameplay::Player::FSM::State::LocationMapState>())
        player->SwitchState<Gameplay::Player::FSM::State::TrainControlState>();
    _hud.ShowTutorialScreen(/*isHideOtherScreens=*/true);
}

void MapPresentationAdapter::SetScreenMessage(const std::string& text, float bottomOffset) {
    auto* screen = _hud.Tutorial();
    if (!screen) return;
    if (text.empty())
        screen->ClearMsg();
    else
        screen->SetMsg(text, bottomOffset);
}

namespace {
using LevelUpPanel = Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements::LevelUpPanel;
}

void MapPresentationAdapter::ShowLevelPanel(int32_t displayedLevel) {
    auto* panel = _scope.TryResolve<LevelUpPanel>();
    if (!panel) {
        Engine::Log::Warning("[MapPresentationAdapter] No level-up panel in the HUD; the level {} shows no banner",
                             displayedLevel);
        return;
    }
    panel->SetLevel(displayedLevel);
    panel->Show();
}

void MapPresentationAdapter::HideLevelPanel() {
    if (auto* panel = _scope.TryResolve<LevelUpPanel>()) panel->Hide();
}

void MapPresentationAdapter::ShowLocationButtonBig() {
    auto* screen = _hud.Gameplay();
    if (auto* buttons = screen ? screen->HudButtons() : nullptr) buttons->ShowLocationButtonBig();
}

void MapPresentationAdapter::SetEffectsVolume(float volume) {
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->SetSFXVolume(volume);
}

void MapPresentationAdapter::PlayOpenLevelSound() {
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayOpenLevelSound();
}

void MapPresentationAdapter::SetPlayerTimersPaused(bool paused) {
    auto* timers = _scope.TryResolve<Services::PlayerTime::PlayerTimeService>();
    if (!timers) return;
    if (paused)
        timers->Pause();
    else
        timers->Resume();
}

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
