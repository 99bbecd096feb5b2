#pragma once
// Base of every widget that hovers over a point of the world (station menus, build tasks, dead
// ends, the depot, quest zones and actors). The gameplay screen calls OnUpdate once per frame
// after all movement; the widget then stands at the main camera's screen point of its target.
// Widgets are made through the factories or placed in the scene, so the container gives them the
// camera.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/IUpdatableWidget.h"

#include <glm/glm.hpp>

#include <functional>

namespace Engine {
class Camera;
}

namespace Game::Runtime::UI {

class BaseWidget : public Engine::Component, public IUpdatableWidget {
public:
    void InjectDependencies(Engine::Di::Container& container) override;
    // Widgets built outside the container take the camera here.
    void SetCamera(Engine::Camera* camera) { _cameraMain = camera; }

    void OnUpdate() override;
    virtual glm::vec3 TargetPoint() const = 0;
    // The standard show (scale 0 to 1, out-back) and hide (scale to 0, in-back, then inactive).
    virtual void Show();
    virtual void Hide(std::function<void()> onComplete);
    void Hide() { Hide(nullptr); }
    void HideImmediate();
    bool IsShown() const { return _isShown; }

protected:
    // The creation hook.
    virtual void OnCreated() {}
    void Awake() override;
    void OnDestroy() override;

    Engine::Camera* _cameraMain = nullptr;
    Engine::TweenPtr _tween;
    bool _isShown = false;
};

}  // namespace Game::Runtime::UI
