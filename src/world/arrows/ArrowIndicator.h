#pragma once
// A bobbing 3D arrow hanging over something the player should look at (a station, a pickup area,
// the depot). It follows its target, bobs in step with every other arrow and turns about the
// vertical to face the camera. Taken from and returned to the service's pool.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "shared/pools/IPoolableItem.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {
class Transform;
class GameObject;
class TemplateLibrary;
}  // namespace Engine
namespace Game::Runtime::Gameplay::World {
class MainCameraHolder;
}

namespace Game::Runtime::Gameplay::ArrowIndicator {

enum class Size : int32_t { Small = 0, Big = 1 };
// Height above the target, in world units.
enum class Height : int32_t { Default = 10, Mid = 16, High = 20 };

class ArrowIndicator final : public Engine::Component, public Services::ObjectPool::IPoolableItem<ArrowIndicator> {
public:
    static constexpr const char* TemplateName = "world/ArrowIndicator";
    // The arrow's look: a fat shaft with a head pointing down, in the quest colour.
    static void Register(Engine::TemplateLibrary& library, const std::string& name);

    void InjectDependencies(Engine::Di::Container& container) override;

    void SetSize(Size size);
    void SetHeight(Height height);
    void AttachTo(Engine::Transform& target, Size size, Height height);
    void Show();
    void Hide();
    void SetPool(Services::ObjectPool::IPool<ArrowIndicator>& pool) override { _pool = &pool; }
    void Reclaim();

    Engine::Transform* Target() const;
    glm::vec3 Offset() const { return _offset; }
    Engine::Transform* Model() const { return _model; }
    bool IsHiding() const { return _hiding; }

    Engine::Transform* _model = nullptr;
    glm::vec3 _offset{0.0f, 2.0f, 0.0f};
    float _bobAmplitude = 0.2f;
    float _bobSpeed = 2.0f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::GameObject> _target;
    bool _following = false;  // attached; the arrow shrinks away once its target is destroyed
    Services::ObjectPool::IPool<ArrowIndicator>* _pool = nullptr;
    Engine::TweenPtr _tween;
    const World::MainCameraHolder* _camera = nullptr;
    bool _hiding = false;
};

}  // namespace Game::Runtime::Gameplay::ArrowIndicator
