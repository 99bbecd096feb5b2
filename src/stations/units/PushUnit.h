/*
 * A pooled component whose calls follow an order: PreInit supplies the update service, Init
 * chooses the clothes, Push starts the flight and the ticking, and Reclaim undoes all of it.
 * Reclaim is reached by itself once the figure has sunk, or can be called earlier to cut the throw
 * short.
 */
#pragma once
// A passenger thrown off the train: it flies from the blast, lies on the ground for a while,
// sinks into it and goes back to its pool.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/ICollisionListener.h"
#include "shared/pools/IPoolableItem.h"
#include "shared/ticks/ITickEntity.h"
#include "stations/units/UnitType.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace Engine
namespace Game::Runtime::Services::Entities {
class UpdateEntityService;
}

namespace Game::Runtime::Gameplay::Units {

class PushUnit final : public Engine::Component,
                       public Services::ObjectPool::IPoolableItem<PushUnit>,
                       public Services::Entities::ITickEntity,
                       public Engine::ICollisionListener {
public:
    static constexpr const char* TEMPLATE_NAME = "PushUnit";
    static void BuildFigure(Engine::GameObject& root);

    float _pushForce = 500.0f;
    float _expRadius = 20.0f;
    // Seconds between Push and the start of sinking; the one-second sink comes on top.
    float _deactivateTime = 5.0f;

    void PreInit(Services::Entities::UpdateEntityService& updateService);
    void Init(UnitType type);
    void Push(const glm::vec3& explosionPoint);
    void Reclaim();

    void SetPool(Services::ObjectPool::IPool<PushUnit>& pool) override { _pool = &pool; }
    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    void OnUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    // Stays true through the sinking as well, until Reclaim.
    bool IsPushed() const { return _registered; }
    bool IsGrey() const { return _grey; }
    Engine::Rigidbody* Body() const { return _rb; }

protected:
    void Awake() override;

private:
    void SetBodyActive(bool active);
    void SetColor(const glm::vec4& color);

    // Not owned. While it is null, Reclaim destroys the object instead of returning it.
    Services::ObjectPool::IPool<PushUnit>* _pool = nullptr;
    Services::Entities::UpdateEntityService* _updateService = nullptr;
    Engine::CapsuleCollider* _collider = nullptr;
    Engine::Rigidbody* _rb = nullptr;
    Engine::Transform* _model = nullptr;
    // What Reclaim paints back over the grey; white until Init has chosen a colour.
    glm::vec4 _bodyColor{1.0f};
    float _timer = 0.0f;
    // Vertical speed at the previous tick, compared with the current one to detect a bounce. Push
    // zeroes it so that an old fall cannot count.
    float _lastVerticalSpeed = 0.0f;
    bool _registered = false;
    bool _sinking = false;
    bool _grey = false;
};

}  // namespace Game::Runtime::Gameplay::Units
