/*
 * Supplies units for the stations: plain passengers, quest passengers and drop units from pools
 * made on first use, and conductors created singly. A pooled unit is taken, placed under the world
 * container and then prepared with PreInit, in that order. The Get methods return the unit or its
 * interface, while the Spawn ones give units as components; null means that none could be had.
 * RegisterTemplates adds the templates named in the config to a library.
 */
#include "stations/units/CharacterFactory.h"

#include "frame/config/MainConfig.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "shared/ticks/UpdateEntityService.h"
#include "platform/templates/TemplateLibrary.h"
#include "stations/units/ConductorUnit.h"
#include "stations/units/SimpleMovingOnPointsActor.h"
#include "stations/units/views/PassengerLook.h"
#include "stations/units/UnitEngine.h"

namespace Game::Runtime::Gameplay::Units {

CharacterFactory::CharacterFactory(Services::Entities::UpdateEntityService& updateService,
                                           Services::Factories::Factory& factory)
    : _updateService(updateService), _factory(factory) {}

Engine::ObjectTemplate CharacterFactory::PassengerTemplate() {
    // The figure comes from code, not from a library entry, so this template is available even
    // without a config.
    return Engine::ObjectTemplate(SimplePassenger::TEMPLATE_NAME,
                                  [](Engine::GameObject& root) { SimplePassenger::BuildFigure(root); });
}

void CharacterFactory::RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    PassengerLook::Register(library, config.Level);
    const auto& units = config.Factory.Unit;
    // An unnamed prefab is skipped, and a template already registered under the name is kept.
    if (!units.MovingActorPrefab.empty() && !library.Find(units.MovingActorPrefab))
        library.Add(units.MovingActorPrefab, SimpleMovingOnPointsActor::Template(units.MovingActorPrefab));
    if (!units.ConductorUnitPrefab.empty() && !library.Find(units.ConductorUnitPrefab))
        library.Add(units.ConductorUnitPrefab, ConductorUnit::Template(units.ConductorUnitPrefab));
}

// Looks up the current location's passenger by name and falls back to the plain template when the
// config, the player data, the map entry or the template is missing. _passengerTemplateName
// records which one was chosen.
Engine::ObjectTemplate CharacterFactory::LocationPassengerTemplate() {
    auto& scope = _factory.Container();
    const auto* config = scope.TryResolve<Data::Configs::MainConfig>();
    const auto* player = scope.TryResolve<Data::Providers::PlayerStatsDataProvider>();
    if (config && player) {
        const auto index = static_cast<size_t>(player->CurrentLocation);
        const auto& maps = config->Level.Maps;
        // With three maps, indexes 0 to 2 pass; a negative location would cast to a huge index and
        // fail like one past the end.
        if (index < maps.size() && !maps[index].PassengerUnitPrefab.empty()) {
            const auto& name = maps[index].PassengerUnitPrefab;
            if (const auto* library = scope.TryResolve<Engine::TemplateLibrary>(); library && library->Find(name)) {
                _passengerTemplateName = name;
                return *library->Find(name);
            }
            Engine::Log::Warning("[CharacterFactory] No passenger template '{}'; the plain crowd stands in", name);
        }
    }
    _passengerTemplateName = SimplePassenger::TEMPLATE_NAME;
    return PassengerTemplate();
}

SimplePassenger* CharacterFactory::Take(const glm::vec3& position, const glm::quat& rotation) {
    // Delayed until the first request, so the location is read then and not at construction.
    if (!_pool) _pool = std::make_unique<Pool>(LocationPassengerTemplate(), POOL_NAME, _factory);
    SimplePassenger* unit = _pool->Get();
    if (!unit) return nullptr;
    // The agent must not drag the figure back to where the pool left it.
    if (auto* engine = unit->GetEngine()) engine->Disable();
    // Parented before it is posed, so the given position and rotation hold under the new parent.
    // Without a container the unit has no parent.
    unit->transform().SetParent(_worldContainer ? &_worldContainer->transform() : nullptr, true);
    unit->transform().SetPositionAndRotation(position, rotation);
    return unit;
}

IUnit* CharacterFactory::GetPassengerUnit(const Engine::Transform& spawnPoint) {
    return GetPassengerUnitAt(spawnPoint.Position(), spawnPoint.Rotation(), true);
}

IUnit* CharacterFactory::GetPassengerUnitAt(const glm::vec3& position, const glm::quat& rotation, bool animate) {
    return TakePassenger(position, rotation, animate);
}

SimplePassenger* CharacterFactory::TakePassenger(const glm::vec3& position, const glm::quat& rotation, bool animate) {
    SimplePassenger* unit = Take(position, rotation);
    if (!unit) return nullptr;
    // Prepared only after placing, and animated only when asked: SpawnPassengerAt passes false, so
    // its units appear without it.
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
    // Rebuilt after PreInit: the destination already on the card is kept, while the quest kind is
    // set to `type`.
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

// The passenger is a component already: no cast across its interfaces (a whole train's worth
// step off in one frame).
Engine::Component* CharacterFactory::SpawnPassenger(const Engine::Transform& spawnPoint) {
    return TakePassenger(spawnPoint.Position(), spawnPoint.Rotation(), true);
}

Engine::Component* CharacterFactory::SpawnPassengerAt(const glm::vec3& position, const glm::quat& rotation) {
    return TakePassenger(position, rotation, false);
}

Engine::Component* CharacterFactory::SpawnQuestPassenger(Data::QuestPassengerType type, const glm::vec3& position,
                                                         const glm::quat& rotation) {
    // The unit comes back as an IUnit, so this casts across to another base of the same object; a
    // null unit stays null.
    return dynamic_cast<Engine::Component*>(GetQuestPassengerUnit(type, position, rotation));
}

Engine::Component* CharacterFactory::SpawnDropUnit(const glm::vec3& position, const glm::quat& rotation) {
    return GetDropUnit(position, rotation);
}

Engine::Component* CharacterFactory::SpawnConductorUnit() {
    const auto* config = _factory.Container().TryResolve<Data::Configs::MainConfig>();
    // The conditional yields a string by value in both cases; binding it to a const reference
    // keeps that copy alive to the end of the method.
    const auto& name = config ? config->Factory.Unit.ConductorUnitPrefab : std::string();
    auto prefab = name.empty() ? std::nullopt : _factory.FindTemplate(name);
    if (!prefab) {
        Engine::Log::Error("[CharacterFactory] No conductor template is configured");
        return nullptr;
    }
    Engine::Transform* container = _worldContainer ? &_worldContainer->transform() : nullptr;
    // Without a container the conductor starts at the world origin; the quaternion, w first, is no
    // rotation. It is not pooled, so Dispose does not reach it.
    auto* unit = _factory.Create<ConductorUnit>(*prefab, container ? container->Position() : glm::vec3(0.0f),
                                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f), container);
    if (unit) unit->PreInit(_updateService);
    return unit;
}

void CharacterFactory::Dispose() {
    // A pool nobody asked for was never made, hence the checks. The pools are emptied, not
    // dropped, so a later request uses the same ones.
    if (_pool) _pool->Clear();
    if (_pushPassengerPool) _pushPassengerPool->Clear();
    if (_questPassengerPool) _questPassengerPool->Clear();
}

}  // namespace Game::Runtime::Gameplay::Units
