/*
 * Aims the water cannons at a target and sizes their jets by distance. The jets are off from Awake
 * until SetInteractTarget turns them on, and InteractCompleted turns them off again. Activation
 * starts only the blinkers.
 */
#include "train/wagons/special/FireInteractWagon.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "train/wagons/special/BlinkerOnWagon.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Train {

void FireInteractWagon::Awake() {
    SetJets(false);
    auto& target = Engine::GameObject::Create("CameraTarget", &transform());
    _cameraTarget = &target.transform();
}

void FireInteractWagon::ActivateSpecialElements() {
    if (_blinkers) _blinkers->Init();
}

void FireInteractWagon::SetJets(bool on) {
    for (auto& spout : _brandspouts)
        if (spout.WaterVfx) spout.WaterVfx->SetActive(on);
}

// Gives 1/3 up to distance 2, then rises evenly to 1 at distance 6: distance 3 gives 0.5.
float FireInteractWagon::JetFactor(float distance) { return distance < 2.0f ? 1.0f / 3.0f : std::min(distance, 6.0f) / 6.0f; }

void FireInteractWagon::SetInteractTarget(const Engine::Transform& target) {
    SetJets(true);
    for (auto& spout : _brandspouts) {
        if (!spout.Body) continue;
        glm::vec3 flat = target.Position() - spout.Body->Position();
        // Dropping the height makes the cannon turn level, without tilting.
        flat.y = 0.0f;
        const float a = glm::length(flat);
        const float s = JetFactor(a);
        if (spout.WaterVfx) {
            const glm::vec3 scale = spout.WaterVfx->transform().LocalScale();
            // Only z is stretched: a factor of 0.5 gives 4, and the range runs from about 3.33 to
            // 6.
            Engine::TweenShortcuts::Scale(spout.WaterVfx->transform(), {scale.x, scale.y, std::min(s, 1.0f) * 4.0f + 2.0f}, 2.0f);
        }
        // A target straight above or below leaves no direction to look in, so the cannon turns to
        // zero rotation instead.
        if (a > 0.00001f)
            Engine::TweenShortcuts::LookAt(*spout.Body, spout.Body->Position() + flat, 2.0f);
        else
            Engine::TweenShortcuts::Rotate(*spout.Body, glm::vec3(0.0f), 2.0f);
    }
}

}  // namespace Game::Runtime::Gameplay::Train
