#pragma once
// A boarding passenger's produced resource as the train grants it: the resource system's one-icon
// flight from the screen point where the passenger stepped in.
#include "economy/wallet/ResourcesSystem.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "train/interactor/IBoardingResourceGrant.h"
#include "world/camera/MainCameraHolder.h"

namespace Game::Runtime::Boot {

class BoardingResourceGrantAdapter final : public Gameplay::Train::IBoardingResourceGrant {
public:
    BoardingResourceGrantAdapter(Services::Economy::ResourcesSystem& resources, Gameplay::World::MainCameraHolder& camera)
        : _resources(resources), _camera(camera) {}

    void GiveResource(Data::Configs::ResourceCost cost, glm::vec3 worldPoint) override {
        if (cost.Amount == 0) return;
        // Reward icons start from points of the HUD canvas (pixels, y up).
        const glm::vec3 screen = _camera.Camera().WorldToScreenPoint(worldPoint, Engine::Screen::Size());
        const glm::vec2 canvas = Engine::Ui::ScreenToWorld(glm::vec2(screen));
        _resources.GiveResource(cost, {canvas.x, canvas.y, 0.0f}).Forget();
    }

private:
    Services::Economy::ResourcesSystem& _resources;
    Gameplay::World::MainCameraHolder& _camera;
};

}  // namespace Game::Runtime::Boot
