/*
 * Moves waiting passengers from the station's list into door queues and from there onto the train.
 * Start builds a queue for each boarding slot, and each update first serves the doors, then adds
 * newcomers, sorts and balances. The list of waiting passengers belongs to the station and is only
 * read here, while `_processedUnits` remembers who has been given a queue. Boarding calls back
 * into the station, which may call Stop and clear the queues in the middle of an update.
 */
#include "stations/BoardingPassengersProvider.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "stations/StationController.h"
#include "stations/units/IUnit.h"
#include "train/interactor/TrainBoardingSlot.h"
#include "train/interactor/TrainWorldInteractor.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Stations {

namespace {

float SqDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

glm::vec3 BoardingPoint(const BoardingPassengersProvider::BoardingUnitQueue& queue) {
    return queue.Slot->BoardingPoint().Position();
}

}  // namespace

// Keeps references to the station and its passenger list, so both must outlive the provider.
// Arrivals and departures in that list are seen at the next update without any notice.
BoardingPassengersProvider::BoardingPassengersProvider(const std::vector<Units::IUnit*>& unitsOnStation,
                                                       StationController& station, std::function<float()> boardingBonus)
    : _unitsOnStation(unitsOnStation), _stationController(station), _tapFeverBonus(std::move(boardingBonus)) {}

void BoardingPassengersProvider::Start(Train::TrainWorldInteractor& train) {
    if (_isRunning) Stop();
    _train = &train;
    int index = 0;
    for (auto* slot : train.BoardingSlots()) {
        BoardingUnitQueue queue;
        queue.Slot = slot;
        // Doors open one after another: the first after 0.1 s, the second after 0.4 s, the third
        // after 0.7 s.
        queue.BoardingTime = 0.1f + 0.3f * static_cast<float>(index++);
        _boardingQueues.push_back(std::move(queue));
    }
    TryUpdateBoardingQueues();
    // Nobody is walking to a door yet, so the head may be sorted as well. Later updates keep it in
    // place.
    for (auto& queue : _boardingQueues) SortQueueByDistance(queue, false);
    BalanceQueues(_boardingQueues, WALK_SPEED_ESTIMATE, GetBoardingTime());
    _isRunning = true;
}

void BoardingPassengersProvider::Stop() {
    _isRunning = false;
    // Forgetting who was queued lets the next Start hand out everyone still waiting afresh.
    _processedUnits.clear();
    _boardingQueues.clear();
    _train = nullptr;
}

float BoardingPassengersProvider::GetBoardingTime() const {
    const float bonus = _tapFeverBonus ? _tapFeverBonus() : 0.0f;
    // A bonus of 0.25 shortens the pause from 0.4 s to 0.3 s, and a bonus of 1 removes it.
    return BASE_BOARDING_TIME * (1.0f - bonus);
}

int BoardingPassengersProvider::GetFreeSeatsCount() const { return _train ? _train->FreeSeats() : 0; }

void BoardingPassengersProvider::OnUpdate() { OnUpdate(Engine::Time::DeltaTime()); }

void BoardingPassengersProvider::OnUpdate(float deltaTime) {
    if (!_isRunning) return;
    // The count is read once and passed by reference, so the doors served in one update share the
    // same remaining seats and cannot hand out a seat twice.
    int freeSeats = GetFreeSeatsCount();
    if (freeSeats <= 0) return;
    const float boardingTime = GetBoardingTime();
    for (auto& queue : _boardingQueues) {
        if (freeSeats <= 0) break;
        ProcessBoardingQueue(queue, deltaTime, boardingTime, freeSeats);
        // A boarding may stop the provider (the station blocked loading or refreshed the doors).
        if (!_isRunning) return;
    }
    if (freeSeats <= 0) return;
    TryUpdateBoardingQueues();
    for (auto& queue : _boardingQueues) SortQueueByDistance(queue, true);
    BalanceQueues(_boardingQueues, WALK_SPEED_ESTIMATE, boardingTime);
}

void BoardingPassengersProvider::ProcessBoardingQueue(BoardingUnitQueue& queue, float deltaTime, float boardingTime,
                                                      int& freeSeats) {
    // The countdown stops once it falls below zero, and from then on the door is ready.
    if (queue.BoardingTime >= 0.0f) queue.BoardingTime -= deltaTime;
    const glm::vec3 door = BoardingPoint(queue);
    const glm::vec3 doorPosition = queue.Slot->transform().Position();
    size_t index = 0;
    while (index < std::min<size_t>(2, queue.Queue.size()) && freeSeats > 0) {
        Units::IUnit* unit = queue.Queue[index];
        const glm::vec3 position = unit->MyTransform().Position();
        if (queue.BoardingTime > 0.0f) {
            // While the door pauses, its first two passengers are told to move to where they
            // already stand, which holds them still.
            unit->MoveTo(position, nullptr);
            ++index;
            continue;
        }
        const float distance = glm::distance(door, position);
        // The head aims at the door itself, the second at a point 2 units away on its own line to
        // the door. If the second is only 1.5 units away, it stays where it is.
        const float along = std::min(static_cast<float>(index) * 2.0f, distance);
        const glm::vec3 toUnit = distance > 0.00001f ? (position - door) / distance : glm::vec3(0.0f);
        const glm::vec3 target = door + toUnit * along;
        unit->MoveTo(target, nullptr);
        const glm::vec3 look = doorPosition - position;
        if (glm::dot(look, look) >= 0.00001f * 0.00001f) unit->SetLookDirection(glm::normalize(look));

        // Arrival means being within 1 unit of the door, and the second in line does not board
        // from its place.
        if (index == 0 && SqDistance(position, target) < 1.0f) {
            unit->HopOnTrain(*queue.Slot);
            const bool boarded = _stationController.OnUnitBoarded(*unit);
            // A boarding may stop the provider (loading blocked, doors refreshed); the queue is gone then.
            if (!_isRunning) return;
            queue.BoardingTime = boardingTime;
            if (!boarded) {
                // Refused by the ledger: it waits on the platform again, and this door pauses.
                unit->Wait();
                return;
            }
            --freeSeats;
            // The station has already taken the boarded passenger off its list, so dropping the
            // mark here does not put it back into a queue.
            _processedUnits.erase(unit);
            queue.Queue.pop_front();
            continue;  // the new head, one place fewer to look at
        }
        ++index;
    }
}

void BoardingPassengersProvider::TryUpdateBoardingQueues() {
    if (_boardingQueues.empty()) return;
    for (auto* unit : _unitsOnStation) {
        // A passenger in flight is skipped without being marked, so it gets the nearest door once
        // it has landed.
        if (unit->IsInBallisticState()) continue;
        if (_processedUnits.count(unit)) continue;
        _processedUnits.insert(unit);
        if (auto* queue = GetNearestQueue(*unit)) queue->Queue.push_back(unit);
    }
}

BoardingPassengersProvider::BoardingUnitQueue* BoardingPassengersProvider::GetNearestQueue(const Units::IUnit& unit) {
    BoardingUnitQueue* best = nullptr;
    float bestDistance = 0.0f;
    const glm::vec3 position = const_cast<Units::IUnit&>(unit).MyTransform().Position();
    for (auto& queue : _boardingQueues) {
        const float d = SqDistance(BoardingPoint(queue), position);
        // Equal distances keep the earlier door. The result is null only when there are no queues.
        if (!best || d < bestDistance) {
            best = &queue;
            bestDistance = d;
        }
    }
    return best;
}

void BoardingPassengersProvider::SortQueueByDistance(BoardingUnitQueue& queue, bool keepFirst) {
    auto& items = queue.Queue;
    const glm::vec3 door = BoardingPoint(queue);
    const auto ahead = [&](Units::IUnit* a, Units::IUnit* b) {
        const bool questA = a->MyCard().IsQuestPassenger;
        const bool questB = b->MyCard().IsQuestPassenger;
        if (questA != questB) return questA;
        return SqDistance(b->MyTransform().Position(), door) > SqDistance(a->MyTransform().Position(), door);
    };
    // An insertion sort that compares neighbours and leaves equals in order. With `keepFirst` it
    // starts at the third passenger and does not touch the head, so even a quest passenger who
    // comes later rises no higher than second, and the one at the door is not sent back.
    for (size_t i = keepFirst ? 2 : 1; i < items.size(); ++i) {
        for (size_t j = i; j > (keepFirst ? 1u : 0u) && ahead(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
    }
}

void BoardingPassengersProvider::BalanceQueues(std::vector<BoardingUnitQueue>& queues, float walkSpeed,
                                               float timePerPassenger) {
    for (size_t i = 0; i < queues.size(); ++i) {
        auto& own = queues[i];
        if (own.Queue.size() <= 1) continue;
        Units::IUnit* last = own.Queue.back();
        const glm::vec3 position = last->MyTransform().Position();
        // The wait of the last passenger is compared in seconds. Fifth in line at 0.4 s each waits
        // 1.6 s, while an empty door 5 units away costs 0.5 s of walking at speed 10, so the
        // passenger changes over. The gain must exceed 0.01 s, which stops swaps between nearly
        // equal doors.
        float best = static_cast<float>(own.Queue.size() - 1) * timePerPassenger;
        BoardingUnitQueue* target = nullptr;
        for (size_t j = 0; j < queues.size(); ++j) {
            if (j == i) continue;
            const float estimate = glm::distance(position, BoardingPoint(queues[j])) / walkSpeed +
                                   static_cast<float>(queues[j].Queue.size()) * timePerPassenger;
            if (best - estimate > 0.01f) {
                best = estimate;
                target = &queues[j];
            }
        }
        // At most one passenger leaves a queue per turn, and it joins the end of the other one.
        // Later sorting gives it its place there.
        if (target) {
            own.Queue.pop_back();
            target->Queue.push_back(last);
        }
    }
}

void BoardingPassengersProvider::ForgetUnit(Units::IUnit& unit) {
    // Clearing the mark as well means a passenger still on the station's list would be queued
    // again, so take it off that list too.
    _processedUnits.erase(&unit);
    for (auto& queue : _boardingQueues)
        queue.Queue.erase(std::remove(queue.Queue.begin(), queue.Queue.end(), &unit), queue.Queue.end());
}

}  // namespace Game::Runtime::Gameplay::Stations
