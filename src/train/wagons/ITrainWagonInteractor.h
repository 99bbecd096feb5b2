#pragma once
// Sits with the body collider of every car of the train: a road vehicle that runs into the car
// tells the car's train, and is thrown off from where the car is.
#include <glm/vec3.hpp>

namespace Game::Runtime::Gameplay::Train {

class TrainWorldInteractor;

class ITrainWagonInteractor {
public:
    virtual ~ITrainWagonInteractor() = default;
    // The world interactor of the train the car is coupled to; none before coupling.
    virtual TrainWorldInteractor* TrainInteractor() const = 0;
    virtual glm::vec3 Position() const = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
