#pragma once
// A wagon of the player's train as the world's triggers see it: the locomotive and every car.
namespace Game::Runtime::Gameplay::Train {

class ITrainWagon {
public:
    virtual ~ITrainWagon() = default;
    virtual bool IsMoving() const = 0;
    virtual bool IsAlive() const = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
