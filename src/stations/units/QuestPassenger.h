#pragma once
// A passenger whose delivery counts for a quest: the same figure in the clothes of its kind.
#include "frame/constants/QuestPassengerType.h"
#include "shared/pools/IPoolableItem.h"
#include "stations/units/BasePassengerUnit.h"

namespace Game::Runtime::Gameplay::Units {

class QuestPassenger final : public BasePassengerUnit, public Services::ObjectPool::IPoolableItem<QuestPassenger> {
public:
    static constexpr const char* TEMPLATE_NAME = "QuestPassenger";
    static void BuildFigure(Engine::GameObject& root);
    // Clothes colour, hat colour and whether the kind wears a hat.
    struct Look {
        glm::vec4 Body;
        glm::vec4 Hat;
        bool HasHat;
    };
    static Look LookOf(Data::QuestPassengerType type);

    void PreInit(Data::QuestPassengerType type, Services::Entities::UpdateEntityService& updateService);
    void SetPool(Services::ObjectPool::IPool<QuestPassenger>& pool) override { _pool = &pool; }
    Data::QuestPassengerType Type() const { return _myType; }

protected:
    void Awake() override;
    void Show() override;
    void ReturnToPool() override;

private:
    Services::ObjectPool::IPool<QuestPassenger>* _pool = nullptr;
    Engine::Transform* _model = nullptr;
    Data::QuestPassengerType _myType = Data::QuestPassengerType::Coach;
};

}  // namespace Game::Runtime::Gameplay::Units
