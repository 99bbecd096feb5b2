/*
 * Hands out passengers from one pool that is built on the first request. Both public routes go
 * through Take, which fetches a figure and poses it, then PreInit connects it to the update
 * service; after that the ordinary route may play the spawn animation, while the quest route
 * rewrites the travel card. A failed fetch comes back to the caller as null.
 */
#include "stations/units/PassengerUnitFactory.h"

#include "shared/ticks/UpdateEntityService.h"
#include "stations/units/UnitEngine.h"

namespace Game::Runtime::Gameplay::Units {

PassengerUnitFactory::PassengerUnitFactory(Services::Entities::UpdateEntityService& updateService,
                                           Services::Factories::Factory& factory)
    : _updateService(updateService), _factory(factory) {}

Engine::ObjectTemplate PassengerUnitFactory::PassengerTemplate() {
    return Engine::ObjectTemplate(SimplePassenger::TEMPLATE_NAME,
                                  [](Engine::GameObject& root) { SimplePassenger::BuildFigure(root); });
}

SimplePassenger* PassengerUnitFactory::Take(const glm::vec3& position, const glm::quat& rotation) {
    // Built on first use, so PassengerPool returns null until a passenger has been asked for.
    if (!_pool) _pool = std::make_unique<Pool>(PassengerTemplate(), POOL_NAME, _factory);
    SimplePassenger* unit = _pool->Get();
    if (!unit) return nullptr;
    // The agent must not drag the figure back to where the pool left it.
    if (auto* engine = unit->GetEngine()) engine->Disable();
    unit->transform().SetParent(_worldContainer ? &_worldContainer->transform() : nullptr, true);
    // The pose is written after the parent change, so it has the last word on where the figure
    // stands.
    unit->transform().SetPositionAndRotation(position, rotation);
    return unit;
}

IUnit* PassengerUnitFactory::GetPassengerUnit(const Engine::Transform& spawnPoint) {
    return GetPassengerUnitAt(spawnPoint.Position(), spawnPoint.Rotation(), true);
}

IUnit* PassengerUnitFactory::GetPassengerUnitAt(const glm::vec3& position, const glm::quat& rotation, bool animate) {
    SimplePassenger* unit = Take(position, rotation);
    if (!unit) return nullptr;
    unit->PreInit(_updateService);
    if (animate) unit->Animate();
    return unit;
}

IUnit* PassengerUnitFactory::GetQuestPassengerUnit(Data::QuestPassengerType type, const glm::vec3& position,
                                                   const glm::quat& rotation) {
    SimplePassenger* unit = Take(position, rotation);
    if (!unit) return nullptr;
    unit->PreInit(_updateService);
    // The destination is carried over from the card the unit already holds; the flag and the quest
    // type are set here.
    unit->SetNewTravelCard({unit->MyCard().DestinationStationId, true, type});
    return unit;
}

void PassengerUnitFactory::Dispose() {
    // No pool exists if no passenger was ever requested. Clearing empties the pool but keeps the
    // pool object.
    if (_pool) _pool->Clear();
}

}  // namespace Game::Runtime::Gameplay::Units
