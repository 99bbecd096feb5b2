/*
 * Gives passengers a place to enter a wagon and carries out their last step through the door.
 * Setup stores handles to the scene objects, and the getters fall back when a handle is empty.
 */
#include "train/interactor/TrainBoardingSlot.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"

namespace Game::Runtime::Gameplay::Train {

void TrainBoardingSlot::Setup(Engine::Transform* boardingPoint, Engine::GameObject* wagon,
                              Engine::Transform* conductorPoint) {
    _boardingPoint = boardingPoint ? &boardingPoint->gameObject() : nullptr;
    _conductorPoint = conductorPoint ? &conductorPoint->gameObject() : nullptr;
    _wagon = wagon;
}

Engine::Transform& TrainBoardingSlot::BoardingPoint() const {
    auto* point = _boardingPoint.Get();
    return point ? point->transform() : transform();
}

Engine::Transform& TrainBoardingSlot::ConductorPoint() const {
    auto* point = _conductorPoint.Get();
    // The fallback has two steps: conductor point, then boarding point, then the slot's own
    // transform.
    return point ? point->transform() : BoardingPoint();
}

glm::vec3 TrainBoardingSlot::BoardingPointDirection() const { return BoardingPoint().Forward(); }

void TrainBoardingSlot::ReceiveUnit(Engine::Transform& unit, std::function<void()> onReceived) {
    // Parenting comes before the move, so local zero is the door's origin and the slide follows a
    // moving wagon.
    unit.SetParent(&transform(), true);
    Engine::TweenShortcuts::LocalMove(unit, glm::vec3(0.0f), 0.2f)
        ->SetEase(Engine::Ease::InSine)
        ->OnComplete(std::move(onReceived));
}

}  // namespace Game::Runtime::Gameplay::Train
