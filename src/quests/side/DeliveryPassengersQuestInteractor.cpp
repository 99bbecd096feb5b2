/*
 * Plays a passenger order in two legs, pickup and delivery. Activate puts the passengers on the
 * origin's platform, locks boarding there and shows the place; the first stop registers them with
 * the station and subscribes to the train's events; the end of the destination show starts the
 * clock and opens boarding. From then on _showFromPointZone tells which leg is current, and
 * changes in the passenger count switch zone, navigation and message together. A delivered
 * passenger takes one entry out of _trackedPassengersType, and an empty list means success.
 */
#include "quests/side/DeliveryPassengersQuestInteractor.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/physics/BoxCollider.h"
#include "quests/world/QuestTargetPointView.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/time/PlayerTimeService.h"
#include "quests/ui/IQuestWorldWidgets.h"
#include "quests/ui/QuestZoneWidget.h"
#include "stations/StationController.h"
#include "stations/platform/PlatformPlane.h"
#include "stations/platform/UnitPlatform.h"
#include "stations/units/IUnit.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/TrainStatsService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Quests {

using Stations::StationController;

void DeliveryPassengersQuestInteractor::BuildTemplate(Engine::GameObject& root) {
    auto& box = root.AddComponent<Engine::BoxCollider>();
    box.Size = {14.0f, 6.0f, 26.0f};
    // Half the height of 6, so the box stands on the root's ground level and reaches from 0 to 6.
    box.Center = {0.0f, 3.0f, 0.0f};
    root.AddComponent<DeliveryPassengersQuestInteractor>();
}

DeliveryPassengersQuestInteractor::DeliveryPassengersQuestInteractor()
    : _questTimer(Utils::Timing::TimerType::OneSecTick) {
    // The timer's handlers have their own bag because they live as long as this object, while
    // those in _acceptedSubscriptions last only from Accept to ResetQuest.
    _timerSubscriptions += _questTimer.TimerValueChanged.Subscribe([this](float remaining, auto) { OnTimerTick(remaining); });
    _timerSubscriptions += _questTimer.TimerFinished.Subscribe([this] { OnTimeOut(); });
}

DeliveryPassengersQuestInteractor::~DeliveryPassengersQuestInteractor() = default;

void DeliveryPassengersQuestInteractor::OnDestroy() {
    // Only the timer's handlers go: this order never marks itself as being destroyed.
    _timerSubscriptions.Clear();
    // Stopped only after its handlers are gone: a stopped timer also reports its end, which would
    // run OnTimeOut and show a failure during destruction.
    _questTimer.Stop();
}

void DeliveryPassengersQuestInteractor::Init(Engine::Di::Container& container,
                                             std::shared_ptr<const Data::Configs::DeliveryPassengers> data,
                                             StationController& fromStation, StationController& toStation) {
    // The base takes its copy of the pointer before the move on the next line empties it.
    BaseQuestWorldInteractor::Init(container, data);
    _passengersData = std::move(data);
    _fromStation = &fromStation;
    _toStation = &toStation;
}

std::string DeliveryPassengersQuestInteractor::Format(const std::string& pattern, const StationController* station) const {
    const std::string name = station ? station->Name() : std::string();
    try {
        // The pattern comes from the order's data, so it can only be checked at run time. "Go to
        // {0}" with a station named Oak gives "Go to Oak"; a missing station gives an empty name.
        return fmt::format(fmt::runtime(pattern), name);
    } catch (const fmt::format_error&) {
        Engine::Log::Warning("[SideQuest] Order message '{}' does not format; shown as written", pattern);
        return pattern;
    }
}

glm::vec2 DeliveryPassengersQuestInteractor::SpawnOffset(glm::vec2 p) {
    const float length = glm::length(p);
    // Scales short offsets out to the inner radius and keeps their direction: (0.3, 0) is
    // multiplied by 0.5 / 0.3 and becomes (0.5, 0), while (1.2, 0) stays. A zero offset has no
    // direction to push along and would divide by zero, so it is left at the centre.
    if (length > 0.0f && length < SpawnInnerRadius) p *= SpawnInnerRadius / length;
    return p;
}

void DeliveryPassengersQuestInteractor::SpawnPassengers() {
    auto* platform = _fromStation ? _fromStation->UnitPlatform() : nullptr;
    if (!_itemGenerator || !platform || !_passengersData) return;
    const auto* plane = platform->Plane();
    const glm::vec3 base = platform->transform().Position();
    // Lifts the units to the height of the platform's plane; without a plane they stand at the
    // platform's own height.
    const float height = plane ? plane->center.y : 0.0f;
    for (const auto& group : _passengersData->Passengers) {
        for (int32_t i = 0; i < group.Count; ++i) {
            const float angle = Engine::Random::Range(0.0f, 6.2831853f);
            // The square root spreads the points evenly over the circle's area; a plain random
            // radius would crowd them in the middle. A draw of 0.25 gives 1.5 x 0.5 = 0.75, so a
            // quarter of the points fall in the inner half of the radius, which is a quarter of
            // the area.
            const float radius = SpawnRadius * std::sqrt(Engine::Random::Value());
            const glm::vec2 offset = SpawnOffset({radius * std::cos(angle), radius * std::sin(angle)});
            auto* unit = _itemGenerator->GetQuestPassengerUnit<Units::IUnit>(
                group.PassengerType, base + glm::vec3(offset.x, height, offset.y), platform->transform().Rotation());
            if (!unit) continue;
            // The card names the destination and marks the unit as a quest passenger of this type;
            // OnPassengerReceived recognises it by that mark and type.
            unit->SetNewTravelCard({static_cast<int32_t>(_toStation->StationID()), true, group.PassengerType});
            // The units are kept only until Accept gives them to the station, the types until
            // delivery. A unit that could not be created enters neither list, so the order does
            // not wait for it.
            _tempPassengerCollection.push_back(unit);
            _trackedPassengersType.push_back(group.PassengerType);
        }
    }
}

glm::vec3 DeliveryPassengersQuestInteractor::ZoneWidgetPosition(const glm::vec3& anchor, const glm::vec3& forward) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f), right(1.0f, 0.0f, 0.0f);
    // For a unit-length forward this holds within 60 degrees of the world's +Z. From an anchor at
    // (0, 0, 0) the widget then hangs at (7.5, -5, 0), and for any other direction at (-7.5, 5,
    // 0).
    if (glm::dot(forward, glm::vec3(0.0f, 0.0f, 1.0f)) > 0.5f) return anchor - up * 5.0f + right * 7.5f;
    return anchor + up * 5.0f - right * 7.5f;
}

void DeliveryPassengersQuestInteractor::CreateZoneWidget() {
    if (!_itemGenerator || !_questWidgets || !_fromStation) return;
    const glm::vec3 position = ZoneWidgetPosition(_fromStation->BuyWidgetPosition(), _fromStation->transform().Forward());
    auto* widget = _itemGenerator->GetQuestZoneWidget<QuestZoneWidget>(position);
    if (!widget) return;
    _questZoneWidget = widget;
    _questWidgets->BindQuestZoneWidget(*widget);
}

void DeliveryPassengersQuestInteractor::ReclaimZoneWidget() {
    // Runs both when the destination has been shown and in Clear; the emptied handle makes the
    // second call do nothing.
    if (auto* widget = _questZoneWidget.Get()) widget->Reclaim();
    _questZoneWidget = {};
}

void DeliveryPassengersQuestInteractor::Activate() {
    SpawnPassengers();
    CreateZoneWidget();
    PrintMainMsg(Format(_passengersData ? _passengersData->PickupSupportingMsg : std::string(), _fromStation.Get()));
    // The player timers stand still during the camera show and resume in its callback.
    if (_playerTimeService) _playerTimeService->Pause();
    const glm::vec3 origin = _fromStation->Position();
    // The callback may run after this object is gone, so it holds a handle and tests it instead of
    // capturing this.
    Engine::Handle<DeliveryPassengersQuestInteractor> self(this);
    ShowPointAsync(origin, GetBlendTime(_train ? _train->transform().Position() : origin, origin), SHOW_DELAY_TIME,
                   [self] {
                       if (!self) return;
                       // _showFromPointZone is still false here, so with no quest passenger on
                       // board this check goes through SwitchToPickup, which points the navigation
                       // at the origin and sets the flag.
                       self->CheckPassengerCount();
                       if (self->_playerTimeService) self->_playerTimeService->Resume();
                   })
        .Forget();
    // Nobody may board before the order is taken; OnDestinationShown lifts the lock once the clock
    // is running.
    _fromStation->LockLoadingAndUnloadingPassengers("");
}

void DeliveryPassengersQuestInteractor::DetectTrain(bool isMoving) {
    if (!_fromStation || !IsFirstStop(isMoving)) return;
    _fromStation->SetCanShowEmotion(false);
    // Boarding stays blocked through the destination show, so passengers do not get on before the
    // clock starts.
    if (_trainInteractor) _trainInteractor->BlockBoarding();
    Accept();
}

void DeliveryPassengersQuestInteractor::Accept() {
    // The waiting units become ordinary passengers of the station, and the refresh makes its
    // boarding process take them into account.
    for (auto& unit : _tempPassengerCollection)
        if (unit) _fromStation->RegisterPassengerOnStation(*unit);
    _fromStation->RefreshBoardingProcess();
    // The station has the units now. Emptying the list keeps Clear from reclaiming passengers who
    // are waiting there or already riding.
    _tempPassengerCollection.clear();
    _acceptedSubscriptions += _toStation->OnReceivePassengerEvent.Subscribe([this](Units::IUnit* unit) { OnPassengerReceived(unit); });
    if (_trainInteractor) {
        _acceptedSubscriptions += _trainInteractor->AccidentEvent.Subscribe([this] { OnLoss(); });
        _acceptedSubscriptions += _trainInteractor->LostQuestPassengersEvent.Subscribe([this] { OnLoss(); });
        _acceptedSubscriptions += _trainInteractor->TrainLeftStationEvent.Subscribe([this](StationController* s) { OnLeftStation(s); });
    }
    if (_trainStats)
        _acceptedSubscriptions += _trainStats->ChangePassengerCountEvent.Subscribe([this](auto&) { CheckPassengerCount(); });
    PrintMainMsg(Format(_passengersData->DeliverySupportingMsg, _toStation.Get()));
    if (_playerTimeService) _playerTimeService->Pause();
    // Tells ResetQuest that there are subscriptions, special units and a quest mode to undo.
    _isQuestAccepted = true;
    const glm::vec3 destination = _toStation->Position();
    Engine::Handle<DeliveryPassengersQuestInteractor> self(this);
    ShowPointAsync(destination, GetBlendTime(_train ? _train->transform().Position() : destination, destination),
                   SHOW_DELAY_TIME, [self] {
                       if (self) self->OnDestinationShown();
                   })
        .Forget();
}

void DeliveryPassengersQuestInteractor::OnDestinationShown() {
    // The order may have been reset while the camera was away; its clock must not start then, and
    // _fromStation is already null.
    if (_isQuestCleared) return;
    // At least one second, the same floor OnTimerTick uses for its divisor, so a zero in the data
    // cannot divide by zero.
    _questTimer.Start(static_cast<float>(std::max(1, _passengersData->TimeSeconds)));
    // A watched timer follows the player timers' pause and resume, so later camera shows do not
    // eat into the order's time.
    if (_playerTimeService) _playerTimeService->Watch(_questTimer);
    PrintDeliveredCount();
    ReclaimZoneWidget();
    if (_itemGenerator) {
        _destinationPointZone = Engine::Handle<QuestTargetPointView>(
            _itemGenerator->GetQuestPointZone<QuestTargetPointView>(true, _toStation->transform()));
        _fromPointZone = Engine::Handle<QuestTargetPointView>(
            _itemGenerator->GetQuestPointZone<QuestTargetPointView>(false, _fromStation->transform()));
    }
    // Both zones are created here, but only the origin's is shown; the Switch methods swap them
    // from now on.
    if (auto* from = _fromPointZone.Get()) from->ActiveView();
    _showFromPointZone = true;
    if (_trainStats) _trainStats->EnableQuestMode();
    if (_trainInteractor) _trainInteractor->UnblockBoarding();
    _fromStation->SetCanShowEmotion(true);
    _fromStation->UnlockLoadingAndUnloadingPassengers();
    if (_playerTimeService) _playerTimeService->Resume();
    // A full train cannot take the passengers yet, so the pickup text replaces the delivery text
    // that Accept printed.
    if (_trainStats && _trainStats->FreeSeats() <= 0) PrintMainMsg(Format(_passengersData->PickupSupportingMsg, _fromStation.Get()));
}

int32_t DeliveryPassengersQuestInteractor::OnBoardQuestPassengers() const {
    return _trainStats ? static_cast<int32_t>(_trainStats->GetQuestPassengers().size()) : 0;
}

// Chooses the leg from the quest passengers on board and the free seats. With three undelivered,
// two on board and a seat free it keeps waiting at the pickup; two on board and no seat free, or
// all three on board, starts the delivery. Once nobody is on board but some are left, it turns
// back to the origin. The flag tests keep repeated count changes from printing and navigating
// again.
void DeliveryPassengersQuestInteractor::CheckPassengerCount() {
    if (_isQUestFailed || !_trainStats) return;
    const int32_t onBoard = OnBoardQuestPassengers();
    if (onBoard > 0) {
        if (_trainStats->FreeSeats() > 0 && onBoard != static_cast<int32_t>(_trackedPassengersType.size())) return;
        if (_showFromPointZone) SwitchToDelivery();
    } else if (!_showFromPointZone) {
        SwitchToPickup();
    }
}

void DeliveryPassengersQuestInteractor::SwitchToDelivery() {
    _showFromPointZone = false;
    if (auto* from = _fromPointZone.Get()) from->HideView();
    if (auto* destination = _destinationPointZone.Get()) destination->ActiveView();
    if (_trainInteractor) _trainInteractor->ActiveQuestNavigation(_toStation->Position());
    PrintMainMsg(Format(_passengersData->DeliverySupportingMsg, _toStation.Get()));
}

void DeliveryPassengersQuestInteractor::SwitchToPickup() {
    _showFromPointZone = true;
    if (auto* destination = _destinationPointZone.Get()) destination->HideView();
    if (auto* from = _fromPointZone.Get()) from->ActiveView();
    if (_trainInteractor) _trainInteractor->ActiveQuestNavigation(_fromStation->Position());
    PrintMainMsg(Format(_passengersData->PickupSupportingMsg, _fromStation.Get()));
}

void DeliveryPassengersQuestInteractor::OnLeftStation(StationController* station) {
    // Covers what CheckPassengerCount holds back: a train that leaves the origin with seats free
    // and only some of the passengers still heads for the destination.
    if (station == _fromStation && _showFromPointZone && OnBoardQuestPassengers() > 0) SwitchToDelivery();
}

void DeliveryPassengersQuestInteractor::OnTimerTick(float remaining) {
    // A value below zero would give a negative clock and progress. 125.4 seconds left gives 2
    // minutes and floor(5.4) = 5 seconds, printed as 2:05.
    const float left = std::max(0.0f, remaining);
    const int32_t minutes = static_cast<int32_t>(std::floor(left / 60.0f));
    const int32_t seconds = static_cast<int32_t>(std::floor(left - static_cast<float>(minutes) * 60.0f));
    const std::string text = fmt::format("<sprite=2> {0}:{1:02}", minutes, seconds);
    if (!_isQuestCleared && _passengersData)
        PrintTimer(text, left / static_cast<float>(std::max(1, _passengersData->TimeSeconds)));
}

void DeliveryPassengersQuestInteractor::OnTimeOut() { ShowFailureResultAsync(END_TIME_MSG).Forget(); }

void DeliveryPassengersQuestInteractor::OnLoss() {
    // An accident without quest passengers on board costs the order nothing.
    if (OnBoardQuestPassengers() <= 0) return;
    // Stops CheckPassengerCount from switching back to the pickup leg when the lost passengers
    // leave the count.
    _isQUestFailed = true;
    ShowFailureResultAsync(YOU_LOST_PASSENGERS_MSG).Forget();
}

void DeliveryPassengersQuestInteractor::OnPassengerReceived(Units::IUnit* unit) {
    if (!unit || !unit->MyCard().IsQuestPassenger) return;
    auto it = std::find(_trackedPassengersType.begin(), _trackedPassengersType.end(), unit->MyCard().QuestPassengerType);
    // Removes one entry, not every entry of the type: with two of one kind and one of another, the
    // first delivery leaves one of each.
    if (it != _trackedPassengersType.end()) _trackedPassengersType.erase(it);
    if (_trackedPassengersType.empty()) {
        if (_trainInteractor) _trainInteractor->DisableQuestNavigation();
        ShowSuccessResultAsync().Forget();
    }
    PrintDeliveredCount();
}

void DeliveryPassengersQuestInteractor::PrintDeliveredCount() {
    int32_t total = 0;
    if (_passengersData)
        for (const auto& group : _passengersData->Passengers) total += group.Count;
    // Derived from what is still undelivered: 5 in the data with 2 entries left prints 3/5.
    const int32_t delivered = total - static_cast<int32_t>(_trackedPassengersType.size());
    PrintSecondMsg(fmt::format("Delivered: {0}/{1}", delivered, total));
}

void DeliveryPassengersQuestInteractor::ResetQuest() {
    // An order dropped before acceptance has none of this to undo, since Accept makes the
    // subscriptions and quest mode starts after it.
    if (_isQuestAccepted) {
        if (_fromStation) _fromStation->TryResetSpecialUnits();
        _acceptedSubscriptions.Clear();
        if (_trainStats) _trainStats->DisableQuestMode();
    }
    // The player timers forget the clock while both still live; at the scene's end they go together.
    if (_playerTimeService) _playerTimeService->Unwatch(_questTimer);
    ReleaseOrder();
    _fromStation = nullptr;
    // Makes a camera callback still under way return early and keeps late ticks from printing the
    // timer.
    _isQuestCleared = true;
}

void DeliveryPassengersQuestInteractor::Clear() {
    // Holds units only if the order was never accepted; they are still this object's to give back.
    for (auto& handle : _tempPassengerCollection) {
        auto* unit = handle.Get();
        if (!unit) continue;
        unit->SetCompleteMovePosition(unit->MyTransform().Position());
        unit->Reclaim();
    }
    _tempPassengerCollection.clear();
    ReclaimZoneWidget();
    if (auto* destination = _destinationPointZone.Get()) destination->Reclaim();
    if (auto* from = _fromPointZone.Get()) from->Reclaim();
    _destinationPointZone = {};
    _fromPointZone = {};
}

void DeliveryPassengersQuestInteractor::Abort() {
    OnAbortedEvent();
    if (_trainInteractor) _trainInteractor->UnblockBoarding();
    if (_fromStation) {
        _fromStation->SetCanShowEmotion(true);
        _fromStation->UnlockLoadingAndUnloadingPassengers();
    }
}

}  // namespace Game::Runtime::Gameplay::Quests
