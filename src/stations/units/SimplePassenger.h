#pragma once
// The ordinary passenger: a small low-poly figure in one of a few looks, pooled.
#include "platform/tween/Tween.h"
#include "shared/pools/IPoolableItem.h"
#include "stations/units/BasePassengerUnit.h"
#include "stations/units/UnitType.h"

namespace Game::Runtime::Gameplay::Units {

class UnitAnimation;

class SimplePassenger final : public BasePassengerUnit, public Services::ObjectPool::IPoolableItem<SimplePassenger> {
public:
    static constexpr const char* TEMPLATE_NAME = "SimplePassenger";
    // The code-built figure: body, head and, for some looks, a hat; under a "Model" child.
    static void BuildFigure(Engine::GameObject& root);
    // The components of a passenger over a model built by BuildModel.
    static void Finish(Engine::GameObject& root);
    // The figure alone, for every kind of unit that looks like a passenger.
    static void BuildModel(Engine::GameObject& root);
    // Clothes and hat colours of a model built by BuildModel; no hat when `hat` is false.
    static void Dress(Engine::Transform& model, const glm::vec4& body, const glm::vec4& hatColor, bool hat);

    void SetPool(Services::ObjectPool::IPool<SimplePassenger>& pool) override { _pool = &pool; }
    // The spawn pop: the model grows from almost nothing to full size.
    void Animate();
    UnitType Look() const { return _look; }

protected:
    void Awake() override;
    void ReturnToPool() override;
    void OnMotionChanged(bool moving) override;

private:
    void ApplyLook();

    Services::ObjectPool::IPool<SimplePassenger>* _pool = nullptr;
    Engine::Transform* _model = nullptr;
    UnitAnimation* _animation = nullptr;
    Engine::TweenPtr _pop;
    UnitType _look = UnitType::Green;
    int32_t _skin = 0;
};

}  // namespace Game::Runtime::Gameplay::Units
