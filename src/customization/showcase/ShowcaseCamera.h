#pragma once
// Films the preview train's head wagon into the depot's render texture: follows it with
// smoothing and sways slowly on top, so the picture feels handheld.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace Engine {
class Camera;
}

namespace Game::Runtime::Gameplay::Customization {

class ShowcaseCamera : public Engine::Component {
public:
    Engine::Camera* _camera = nullptr;
    glm::vec3 _positionOffset{0.0f, 3.0f, -6.0f};
    glm::vec3 _rotationOffset{20.0f, 0.0f, 0.0f};
    bool _lockRotation = false;
    float _positionSmoothTime = 0.25f;
    float _rotationSmoothTime = 0.25f;
    float _noiseSpeed = 0.12f;
    glm::vec3 _noisePosition{0.15f, 0.1f, 0.05f};
    glm::vec3 _noiseRotation{0.4f, 0.6f, 0.25f};

    void SetTarget(Engine::Transform* target);
    void ClearTarget() { _target = nullptr; }
    void Snap();
    void SetRT(std::shared_ptr<Engine::Texture> texture);
    void ApplyWorldShift(const glm::vec3& delta) { _position += delta; }
    // Share of the way to the desired rotation this frame; 1 without smoothing.
    static float Damping(float smoothTime, float dt);
    float NoiseTime() const { return _time; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec3 DesiredPosition() const;
    glm::quat DesiredRotation() const;
    glm::vec3 Noise(float seed) const;
    void Apply();

    Engine::Transform* _target = nullptr;
    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _velocity{0.0f};
    float _time = 0.0f;
    bool _snap = false;
};

}  // namespace Game::Runtime::Gameplay::Customization
