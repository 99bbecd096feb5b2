#include "stations/units/CharacterFactory.h"

#include "shared/ticks/UpdateEntityService.h"
#include "stations/units/UnitEngine.h"

namespace Game::Runtime::Gameplay::Units {

CharacterFactory::CharacterFactory(Services::Entities::UpdateEntityService& updateService,
                                           Services::Factories::Factory& factory)
    : _updateService(updateService), _factory(factory) {}

Engine::ObjectTemplate CharacterFactory::PassengerTemplate() {
    return Engine::ObjectTemplate(SimplePassenger::TEMPLATE_NAME,
                                  [](Engine::GameObject& root) { SimplePassenger::BuildFigure(root); });
}

SimplePassenger* CharacterFactory::Take(const glm::vec3& position, const glm::quat& rotation) {
    if (!_pool) _pool = std::make_unique<Pool>(PassengerTemplate(), POOL_NAME, _factory);
    SimplePassenger* unit = _pool->Get();
    if (!unit) return nullptr;
    // The agent must not drag the figure back to where the pool left it.
    if (auto* engine = unit->GetEngine()) engine->Disable();
    unit->transform().SetParent(_worldContainer ? &_worldContainer->transform() : nullptr, true);
    unit->transform().SetPositionAndRotation(position, rotation);
    return unit;
}

IUnit* CharacterFactory::GetPassengerUnit(const Engine::Transform& spawnPoint) {
    return GetPassengerUnitAt(spawnPoint.Position(), spawnPoint.Rotation(), true);
}

IUnit* CharacterFactory::GetPassengerUnitAt(const glm::vec3& position, const glm::quat& rotation, bool animate) {
    SimplePassenger* unit = Take(position, rotation);
    if (!unit) return nullptr;
    unit->PreInit(_updateService);
    if (animate) unit->Animate();
    return unit;
}

Engine::ObjectTemplate CharacterFactory::QuestPassengerTemplate() {
    return Engine::ObjectTemplate(QuestPassenger::TEMPLATE_NAME,
                                  [](Engine::GameObject& root) { QuestPassenger::BuildFigure(root); });
}

Engine::ObjectTemplate CharacterFactory::PushUnitTemplate() {
    return Engine::ObjectTemplate(PushUnit::TEMPLATE_NAME, [](Engine::GameObject& root) { PushUnit::BuildFigure(root); });
}

template <class T>
void CharacterFactory::Place(T& unit, const glm::vec3& position, const glm::quat& rotation) {
    unit.transform().SetParent(_worldContainer ? &_worldContainer->transform() : nullptr, true);
    unit.transform().SetPositionAndRotation(position, rotation);
}

IUnit* CharacterFactory::GetQuestPassengerUnit(Data::QuestPassengerType type, const glm::vec3& position,
                                               const glm::quat& rotation) {
    if (!_questPassengerPool) _questPassengerPool = std::make_unique<QuestPool>(QuestPassengerTemplate(), QUEST_POOL_NAME, _factory);
    QuestPassenger* unit = _questPassengerPool->Get();
    if (!unit) return nullptr;
    if (auto* engine = unit->GetEngine()) engine->Disable();
    Place(*unit, position, rotation);
    unit->PreInit(type, _updateService);
    unit->SetNewTravelCard({unit->MyCard().DestinationStationId, true, type});
    return unit;
}

PushUnit* CharacterFactory::GetDropUnit(const glm::vec3& position, const glm::quat& rotation) {
    if (!_pushPassengerPool) _pushPassengerPool = std::make_unique<PushPool>(PushUnitTemplate(), PUSH_POOL_NAME, _factory);
    PushUnit* unit = _pushPassengerPool->Get();
    if (!unit) return nullptr;
    Place(*unit, position, rotation);
    unit->PreInit(_updateService);
    return unit;
}

void CharacterFactory::Dispose() {
    if (_pool) _pool->Clear();
    if (_pushPassengerPool) _pushPassengerPool->Clear();
    if (_questPassengerPool) _questPassengerPool->Clear();
}

}  // namespace Game::Runtime::Gameplay::Units
