#pragma once
// A character an event quest puts at a station, in the clothes of its quest kind, with a status
// badge over its head. Actors are made one by one from their template and destroyed by their zone.
#include "frame/config/UnitConfig.h"
#include "frame/constants/QuestPassengerType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "stations/units/ActorStatusType.h"
#include "stations/units/IActorView.h"

#include <glm/glm.hpp>

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Gameplay::Units {

class ChangeQuestUnitSkin;
class UnitEngine;

class BaseQuestActor : public Engine::Component, public IActorView {
public:
    ChangeQuestUnitSkin* _skinView = nullptr;
    Data::Configs::UnitConfig _config;
    Engine::Transform* _widgetPoint = nullptr;

    // Dresses the actor, hangs its status widget over it (status None) and hands both to the
    // gameplay screen; a scope without the item facade or the screen leaves the actor without one.
    void PreInit(Engine::Di::Container& container, Data::QuestPassengerType type);
    void SetStatusIcon(ActorStatusType status);
    ActorStatusType StatusIcon() const { return _status; }
    void MoveTo(const glm::vec3& position);
    void StopAgent();
    float StopDistance() const;
    // Tells the screen, then destroys the widget and the actor.
    void Reclaim();

    ActorInfoWidget* Widget() const override;
    Data::QuestPassengerType Type() const { return _type; }

protected:
    void Awake() override;
    // An actor destroyed with its zone lets go of its widget too, so the screen never keeps it.
    void OnDestroy() override;

private:
    void ReleaseWidget();

    UnitEngine* _engine = nullptr;
    Engine::Handle<Engine::GameObject> _widgetObject;
    ActorInfoWidget* _widget = nullptr;
    ActorStatusType _status = ActorStatusType::None;
    Data::QuestPassengerType _type = Data::QuestPassengerType::Coach;
    bool _reclaimed = false;
};

}  // namespace Game::Runtime::Gameplay::Units
