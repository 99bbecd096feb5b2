#pragma once
// A conductor that waits beside a train door and dashes in and out of view there. The factory can
// make one from its template; nothing in the game asks for one yet.
#include "frame/config/UnitConfig.h"
#include "platform/core/Component.h"
#include "platform/templates/ObjectTemplate.h"
#include "shared/ticks/ITickEntity.h"
#include "stations/units/IUnit.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Services::Entities {
class UpdateEntityService;
}

namespace Game::Runtime::Gameplay::Units {

class ConductorView;
class UnitEngine;

class IConductorUnit : public IControllableUnit {
public:
    virtual glm::vec3 WaitPoint() const = 0;
    virtual bool IsFree() const = 0;
    virtual bool IsShowView() const = 0;
    virtual void MoveToPositionImmediatuly(const glm::vec3& position) = 0;
    virtual void SetWaitPoint(const glm::vec3& point) = 0;
    virtual void Free() = 0;
    virtual void Use() = 0;
    virtual void ShowView(const glm::vec3& start) = 0;
    virtual void HideView(const glm::vec3& end) = 0;
};

class ConductorUnit final : public Engine::Component, public IConductorUnit, public Services::Entities::ITickEntity {
public:
    static constexpr const char* TEMPLATE_NAME = "units/ConductorUnit";
    // The figure in a conductor's dark blue with a peaked cap.
    static Engine::ObjectTemplate Template(std::string name);

    Data::Configs::UnitConfig _config;

    void PreInit(Services::Entities::UpdateEntityService& updateService);

    glm::vec3 WaitPoint() const override { return _waitPoint; }
    bool IsFree() const override { return !_isWorking; }
    bool IsShowView() const override;
    void MoveToPositionImmediatuly(const glm::vec3& position) override;
    void SetWaitPoint(const glm::vec3& point) override { _waitPoint = point; }
    void Free() override { _isWorking = false; }
    void Use() override { _isWorking = true; }
    void ShowView(const glm::vec3& start) override;
    void HideView(const glm::vec3& end) override;

    Engine::Transform& MyTransform() override { return transform(); }
    float StopDistance() const override;
    // The walk's end is not reported: the callback is never called.
    void MoveTo(const glm::vec3& position, std::function<void(IUnit&)> onMove) override;
    void SetLookDirection(const glm::vec3& direction) override;
    void Wait() override;

    int32_t InstanceID() const override;
    void OnUpdate() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ConductorView* _view = nullptr;
    UnitEngine* _engine = nullptr;
    Services::Entities::UpdateEntityService* _updateService = nullptr;
    glm::vec3 _waitPoint{0.0f};
    bool _isWorking = false;
};

}  // namespace Game::Runtime::Gameplay::Units
