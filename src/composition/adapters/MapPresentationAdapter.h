#pragma once
// The HUD, camera, input, sound, player timers and windows that the location world drives, over
// the gameplay scene's own: the HUD manager's screens and level panel, the button bar, the sound
// manager, the player's timer set and the window queue.
#include "world/services/IMapPresentation.h"

namespace Game::Inputs {
class InputHandler;
}
namespace Game::Runtime::Gameplay::World {
class VirtualCameraController;
}
namespace Game::Runtime::UI {
class HudManager;
}
namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Boot {

class MapPresentationAdapter final : public Gameplay::World::IMapPresentation {
public:
    MapPresentationAdapter(UI::HudManager& hud, Gameplay::World::VirtualCameraController& camera,
                           Inputs::InputHandler& input, Engine::Di::Container& scope)
        : _hud(hud), _camera(camera), _input(input), _scope(scope) {}

    void BindStations(const std::vector<Gameplay::Stations::StationController*>& stations) override;
    // The dead ends' labels are the gameplay screen's own: it binds them when it starts.
    void BindRailwayDeadEnds(const std::vector<Gameplay::World::RailwayDeadEnd*>&) override {}
    void BindUpgradeStation() override;
    void BindQuestWidget() override;

    Engine::Task<void> WaitForAllWindowsToClose() override;
    void SetInputEnabled(bool enabled) override;
    void ShowTutorialScreenAlone() override;
    void SetScreenMessage(const std::string& text, float bottomOffset) override;
    void ShowGameplayScreen() override;
    void ShowLevelPanel(int32_t displayedLevel) override;
    void HideLevelPanel() override;
    void ShowLocationButtonBig() override;

    void SetEffectsVolume(float volume) override;
    void PlayOpenLevelSound() override;
    void SetPlayerTimersPaused(bool paused) override;

    glm::vec3 TrainPosition() const override;
    float CameraMaxMoveSpeed() const override;
    Engine::Task<void> ShowLocationPointAsync(glm::vec3 point, float zoomProgress, float blendTime, float waitTime,
                                              Engine::CancellationToken token) override;
    void ActiveFollowCamera() override;

    Engine::Task<void> LevelUpReward(Data::BranchType opened, Gameplay::World::PathManager& network) override;

private:
    UI::HudManager& _hud;
    Gameplay::World::VirtualCameraController& _camera;
    Inputs::InputHandler& _input;
    Engine::Di::Container& _scope;
};

}  // namespace Game::Runtime::Boot
