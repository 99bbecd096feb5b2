#pragma once
// A passenger order: quest passengers wait at the origin; the first stop there takes the order,
// and from the end of the destination's camera show the clock runs. Bringing every one of them to
// the destination completes it; the clock running out, or losing them in an accident, fails it.
#include "frame/config/SideQuestKinds.h"
#include "platform/core/Object.h"
#include "quests/world/BaseQuestWorldInteractor.h"
#include "shared/timing/SyncedTimer.h"

#include <vector>

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::Units {
class IUnit;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestTargetPointView;
class QuestZoneWidget;

class DeliveryPassengersQuestInteractor final : public BaseQuestWorldInteractor {
public:
    static constexpr const char* TemplateName = "quests/DeliveryPassengersInteractor";
    static constexpr float SpawnRadius = 1.5f;
    static constexpr float SpawnInnerRadius = 0.5f;
    static void BuildTemplate(Engine::GameObject& root);

    DeliveryPassengersQuestInteractor();
    ~DeliveryPassengersQuestInteractor() override;

    Data::SideQuestType Type() const override { return Data::SideQuestType::DeliveryPassengers; }
    void Init(Engine::Di::Container& container, std::shared_ptr<const Data::Configs::DeliveryPassengers> data,
              Stations::StationController& fromStation, Stations::StationController& toStation);
    const Data::Configs::DeliveryPassengers* MyData() const { return _passengersData.get(); }

    void DetectTrain(bool isMoving) override;
    void Activate() override;
    void ResetQuest() override;
    void Clear() override;
    void Abort() override;
    void Accept() override;

    bool IsShowingFromPoint() const { return _showFromPointZone; }
    size_t UndeliveredCount() const { return _trackedPassengersType.size(); }
    const Utils::Timing::SyncedTimer& QuestTimer() const { return _questTimer; }
    // A random spot inside the spawn circle, pushed out of its small middle.
    static glm::vec2 SpawnOffset(glm::vec2 insideCircle);
    // Where the zone icon hangs: off the origin's buy-widget anchor, to the side the station faces.
    static glm::vec3 ZoneWidgetPosition(const glm::vec3& anchor, const glm::vec3& stationForward);
    QuestZoneWidget* ZoneWidget() const { return _questZoneWidget.Get(); }

protected:
    void OnDestroy() override;

private:
    void CreateZoneWidget();
    void ReclaimZoneWidget();
    void SpawnPassengers();
    void OnDestinationShown();
    void CheckPassengerCount();
    void SwitchToDelivery();
    void SwitchToPickup();
    void OnLeftStation(Stations::StationController* station);
    void OnTimerTick(float remaining);
    void OnTimeOut();
    void OnLoss();
    void OnPassengerReceived(Units::IUnit* unit);
    void PrintDeliveredCount();
    int32_t OnBoardQuestPassengers() const;
    std::string Format(const std::string& pattern, const Stations::StationController* station) const;

    Utils::Timing::SyncedTimer _questTimer;
    Engine::Handle<Stations::StationController> _fromStation;
    std::vector<Data::QuestPassengerType> _trackedPassengersType;
    std::vector<Engine::Handle<Units::IUnit>> _tempPassengerCollection;
    Engine::Handle<QuestTargetPointView> _destinationPointZone;
    Engine::Handle<QuestTargetPointView> _fromPointZone;
    Engine::Handle<QuestZoneWidget> _questZoneWidget;
    bool _isQuestCleared = false;
    bool _isQUestFailed = false;
    bool _showFromPointZone = false;
    std::shared_ptr<const Data::Configs::DeliveryPassengers> _passengersData;
    Engine::SubscriptionBag _timerSubscriptions;
    Engine::SubscriptionBag _acceptedSubscriptions;
};

}  // namespace Game::Runtime::Gameplay::Quests
