#pragma once
// The ordinary passenger: a small low-poly figure in one of a few looks, pooled.
#include "shared/pools/IPoolableItem.h"
#include "stations/units/BasePassengerUnit.h"
#include "stations/units/UnitType.h"

namespace Game::Runtime::Gameplay::Units {

class SimplePassenger final : public BasePassengerUnit, public Services::ObjectPool::IPoolableItem<SimplePassenger> {
public:
    static constexpr const char* TEMPLATE_NAME = "SimplePassenger";
    // The code-built figure: body, head and, for some looks, a hat; under a "Model" child.
    static void BuildFigure(Engine::GameObject& root);

    void SetPool(Services::ObjectPool::IPool<SimplePassenger>& pool) override { _pool = &pool; }
    // The spawn pop: the model grows from almost nothing to full size.
    void Animate();
    UnitType Look() const { return _look; }

protected:
    void Awake() override;
    void ReturnToPool() override;

private:
    void ApplyLook();

    Services::ObjectPool::IPool<SimplePassenger>* _pool = nullptr;
    Engine::Transform* _model = nullptr;
    UnitType _look = UnitType::Green;
    int32_t _skin = 0;
};

}  // namespace Game::Runtime::Gameplay::Units
