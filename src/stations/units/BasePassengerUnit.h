#pragma once
// A passenger: waits, walks where the station, the boarding queues or the train send it, walks
// into a door or glides out of sight, and hands itself back to its pool at the end.
#include "frame/config/UnitConfig.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "shared/ticks/ITickEntity.h"
#include "stations/ballistic/IBallisticFlightUnit.h"
#include "stations/units/IUnit.h"

namespace Game::Runtime::Services::Entities {
class UpdateEntityService;
}

namespace Game::Runtime::Gameplay::Stations {
class BallisticTrailEffect;
}

namespace Game::Runtime::Gameplay::Units {

class UnitEngine;
class PassengerUnitView;

class BasePassengerUnit : public Engine::Component,
                          public IUnit,
                          public Services::Entities::ITickEntity,
                          public Stations::IPassengerBallisticUnit {
public:
    enum class State { None = 0, Move = 1, Wait = 2, Ballistic = 3 };
    enum class Emotion { None, Happy, Unhappy };

    // Prepares a passenger just taken from its pool.
    void PreInit(Services::Entities::UpdateEntityService& updateService);

    // ---- IControllableUnit ----
    Engine::Transform& MyTransform() override { return transform(); }
    float StopDistance() const override;
    void MoveTo(const glm::vec3& position, std::function<void(IUnit&)> onMove) override;
    void SetLookDirection(const glm::vec3& direction) override;
    void Wait() override;

    // ---- IUnit ----
    const UnitTravelCard& MyCard() const override { return _myCard; }
    Train::TrainBoardingSlot* MyBoardingSlot() const override { return _myBoardingSlot.Get(); }
    glm::vec3 CompleteMovePosition() const override { return _completeMovePosition; }
    void SetCompleteMovePosition(const glm::vec3& position) override { _completeMovePosition = position; }
    bool IsHasBoardingSlot() const override { return static_cast<bool>(_myBoardingSlot); }
    bool IsAlive() const override { return _isAlive; }
    bool IsInBallisticState() const override { return _curState == State::Ballistic; }
    void HopOnTrain(Train::TrainBoardingSlot& slot) override;
    void OnBoard() override;
    void Reclaim() override;
    void SetStationDestination(int32_t stationId) override;
    void TakeUnitOnTrain() override;
    void PlayUnhappyEmotion() override;
    void PlayHappyEmotion() override;
    void SetNewTravelCard(const UnitTravelCard& card) override;

    void ResetBoardingSlot() { _myBoardingSlot.Reset(); }
    // Leaves play in the seat it landed in: a child of the seat at its origin.
    void SitAtSeat(Engine::Transform& seat) override;
    void DespawnSeated() override;

    // ---- Jumps ----
    IUnit* Unit() override { return this; }
    const Data::Configs::UnitConfig::BallisticConfig& BallisticConfig() const override { return _config.Ballistic; }
    void BeginBallisticFlight() override;
    void ApplyBallisticPosition(const glm::vec3& position) override;
    void OnBallisticLanded() override;
    void OnBallisticCancelled(const glm::vec3& origin) override;

    // ---- ITickEntity ----
    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    void OnUpdate() override;

    State CurrentState() const { return _curState; }
    Emotion ShownEmotion() const { return _shownEmotion; }
    float AliveTimeAfterHide() const { return _aliveTimeAfterHide; }
    const Data::Configs::UnitConfig& Config() const { return _config; }
    void SetConfig(const Data::Configs::UnitConfig& config);
    UnitEngine* GetEngine() const { return _engine; }
    PassengerUnitView* View() const { return _view; }

protected:
    void Awake() override;
    void OnDisable() override;
    // A unit destroyed while it still walks (its station or wagon going) leaves the per-frame table.
    void OnDestroy() override;

    virtual void Show() {}
    virtual void ReturnToPool() = 0;
    virtual void UpdateView() {}
    // Walking starts or stops (the view's step animation follows it).
    virtual void OnMotionChanged(bool moving) { (void)moving; }

private:
    void SetState(State state);
    void ReplaceUnhappyEmotion();
    void Hide();
    void Unregister();

    Data::Configs::UnitConfig _config;
    UnitEngine* _engine = nullptr;
    PassengerUnitView* _view = nullptr;
    Stations::BallisticTrailEffect* _trailEffect = nullptr;
    Services::Entities::UpdateEntityService* _updateService = nullptr;
    State _curState = State::None;
    UnitTravelCard _myCard;
    Engine::Handle<Train::TrainBoardingSlot> _myBoardingSlot;
    glm::vec3 _completeMovePosition{0.0f};
    bool _isAlive = false;
    bool _isRegistered = false;
    float _aliveTimeAfterHide = 0.0f;
    bool _playingUnhappyEmotion = false;
    Emotion _shownEmotion = Emotion::None;
    std::function<void(IUnit&)> _onMove;
};

}  // namespace Game::Runtime::Gameplay::Units
