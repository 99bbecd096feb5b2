#pragma once
// The status badge over a quest actor's head (a thief's mask, an injury's cross, a smile once
// treated). It hangs over the actor's widget point and is placed by the gameplay screen.
#include "platform/core/GameObject.h"
#include "platform/templates/ObjectTemplate.h"
#include "stations/units/ActorStatusType.h"
#include "ui/widgets/BaseWidget.h"

#include <string>
#include <vector>

namespace Game::Runtime::Gameplay::Units {

class ActorInfoWidget final : public ::Game::Runtime::UI::BaseWidget {
public:
    struct IconView {
        ActorStatusType Type = ActorStatusType::None;
        Engine::GameObject* View = nullptr;
    };
    static constexpr float IconSize = 96.0f;
    static Engine::ObjectTemplate Template(std::string name);
    static std::string SpriteName(ActorStatusType type);

    std::vector<IconView> _views;

    void PreInit(Engine::Transform& target);
    void SetStatus(ActorStatusType status);
    void HideAll();
    glm::vec3 TargetPoint() const override;
    // The status shown; None while every icon is hidden.
    ActorStatusType Status() const;

protected:
    void OnCreated() override { HideAll(); }

private:
    Engine::Transform* _targetPoint = nullptr;
    Engine::Handle<Engine::GameObject> _targetObject;
};

}  // namespace Game::Runtime::Gameplay::Units
