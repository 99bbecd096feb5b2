#pragma once
// The train as its world interactor sees it: whether it moves, its front, and its passenger
// wagons in train order (each carries its doors as TrainBoardingSlot components).
#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}

namespace Game::Runtime::Gameplay::Train {

class BaseWagonController;

class ITrainBody {
public:
    virtual ~ITrainBody() = default;
    virtual bool IsMoving() const = 0;
    virtual glm::vec3 FrontPosition() const = 0;
    virtual glm::vec3 FrontForward() const = 0;
    virtual glm::vec3 LocomotivePosition() const = 0;
    virtual std::vector<Engine::GameObject*> PassengerWagons() const = 0;
    // The same wagons' controllers added to `out` without building lists on the way, when the
    // body knows them; false: ask PassengerWagons.
    virtual bool AppendPassengerWagonControllers(std::vector<BaseWagonController*>& out) const {
        (void)out;
        return false;
    }
    // Passenger wagons, or twice all wagons minus them while the train runs reversed.
    virtual int32_t WagonsForStopLineCount() const { return static_cast<int32_t>(PassengerWagons().size()); }
    // The boarding points of the doors facing away from the station's platform, car by car.
    virtual std::vector<glm::vec3> GetOppositeSidePoints(const Stations::StationController& station) const {
        (void)station;
        return {};
    }
};

}  // namespace Game::Runtime::Gameplay::Train
