#pragma once
// A passenger as stations, boarding queues, the train's interactor and quests give it orders.
#include "train/stats/UnitTravelCard.h"

#include <glm/glm.hpp>

#include <functional>

namespace Engine {
class Transform;
}
namespace Game::Runtime::Gameplay::Train {
class TrainBoardingSlot;
}

namespace Game::Runtime::Gameplay::Units {

using UnitTravelCard = Train::Stats::UnitTravelCard;

class IUnit;

class IControllableUnit {
public:
    virtual ~IControllableUnit() = default;
    virtual Engine::Transform& MyTransform() = 0;
    virtual float StopDistance() const = 0;
    // The callback (may be empty) runs when the walk ends at the position.
    virtual void MoveTo(const glm::vec3& position, std::function<void(IUnit&)> onMove) = 0;
    virtual void SetLookDirection(const glm::vec3& direction) = 0;
    virtual void Wait() = 0;
};

class IUnit : public IControllableUnit, public Train::Stats::IUnit {
public:
    virtual const UnitTravelCard& MyCard() const = 0;
    const UnitTravelCard& TravelCard() const override { return MyCard(); }
    virtual Train::TrainBoardingSlot* MyBoardingSlot() const = 0;
    virtual glm::vec3 CompleteMovePosition() const = 0;
    virtual void SetCompleteMovePosition(const glm::vec3& position) = 0;
    virtual bool IsHasBoardingSlot() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsInBallisticState() const = 0;
    virtual void HopOnTrain(Train::TrainBoardingSlot& slot) = 0;
    virtual void OnBoard() = 0;
    // Leaves play sitting in the seat it jumped into.
    virtual void SitAtSeat(Engine::Transform& seat) = 0;
    virtual void DespawnSeated() = 0;
    virtual void Reclaim() = 0;
    virtual void SetStationDestination(int32_t stationId) = 0;
    virtual void TakeUnitOnTrain() = 0;
    virtual void PlayUnhappyEmotion() = 0;
    virtual void PlayHappyEmotion() = 0;
    virtual void SetNewTravelCard(const UnitTravelCard& card) = 0;
};

}  // namespace Game::Runtime::Gameplay::Units
