#pragma once
// Door boarding at a standing train: one queue per platform-side door, the first two of each
// queue walked up to the door, the head boarding when it arrives, consecutive boardings of a door
// spaced by the boarding time, quest passengers first, then the nearest, and the last of a long
// queue handed to a door where it would board sooner.
#include <deque>
#include <functional>
#include <unordered_set>
#include <vector>

namespace Game::Runtime::Gameplay::Units {
class IUnit;
}
namespace Game::Runtime::Gameplay::Train {
class TrainBoardingSlot;
class TrainWorldInteractor;
}  // namespace Game::Runtime::Gameplay::Train

namespace Game::Runtime::Gameplay::Stations {

class StationController;

class BoardingPassengersProvider {
public:
    static constexpr float BASE_BOARDING_TIME = 0.4f;
    static constexpr float WALK_SPEED_ESTIMATE = 10.0f;

    struct BoardingUnitQueue {
        Train::TrainBoardingSlot* Slot = nullptr;
        std::deque<Units::IUnit*> Queue;
        float BoardingTime = -1.0f;
    };

    // The tap-fever boarding bonus (0..1); none gives 0.
    BoardingPassengersProvider(const std::vector<Units::IUnit*>& unitsOnStation, StationController& station,
                               std::function<float()> boardingBonus = {});

    void Start(Train::TrainWorldInteractor& train);
    void Stop();
    void OnUpdate(float deltaTime);
    void OnUpdate();

    bool IsRunning() const { return _isRunning; }
    float GetBoardingTime() const;
    int GetFreeSeatsCount() const;
    const std::vector<BoardingUnitQueue>& Queues() const { return _boardingQueues; }

    // Exposed for the queue rules' own tests.
    void TryUpdateBoardingQueues();
    static void SortQueueByDistance(BoardingUnitQueue& queue, bool keepFirst);
    static void BalanceQueues(std::vector<BoardingUnitQueue>& queues, float walkSpeed, float timePerPassenger);
    BoardingUnitQueue* GetNearestQueue(const Units::IUnit& unit);
    void ForgetUnit(Units::IUnit& unit);

private:
    void ProcessBoardingQueue(BoardingUnitQueue& queue, float deltaTime, float boardingTime, int& freeSeats);

    const std::vector<Units::IUnit*>& _unitsOnStation;
    std::vector<BoardingUnitQueue> _boardingQueues;
    StationController& _stationController;
    std::function<float()> _tapFeverBonus;
    Train::TrainWorldInteractor* _train = nullptr;
    bool _isRunning = false;
    std::unordered_set<Units::IUnit*> _processedUnits;
};

}  // namespace Game::Runtime::Gameplay::Stations
