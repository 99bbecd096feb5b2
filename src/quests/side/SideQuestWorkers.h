#pragma once
// The three kinds of order worker: passengers between two stations, a wagon fetched from a spot
// to a station, and a wagon fetched to an event at a station.
#include "frame/config/SideQuestKinds.h"
#include "frame/types/QuestWagonAreaViewType.h"
#include "quests/side/BaseSideQuestWorker.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Runtime::Gameplay::Quests::Side {

class DeliveryPassengersQuestWorker final : public BaseSideQuestWorker {
public:
    using BaseSideQuestWorker::BaseSideQuestWorker;
    const Data::Configs::SideQuestData* MyData() const override { return _data.get(); }
    Data::SideQuestType Type() const override { return Data::SideQuestType::DeliveryPassengers; }
    bool IsCanStartQuest(const Data::Configs::SideQuestDataPtr& data) override;
    Stations::StationController* FromStation() const { return _fromStation.Get(); }
    Stations::StationController* ToStation() const { return _toStation.Get(); }

protected:
    BaseQuestWorldInteractor* CreateInteractor() override;

private:
    std::shared_ptr<const Data::Configs::DeliveryPassengers> _data;
    Engine::Handle<Stations::StationController> _toStation;
    Engine::Handle<Stations::StationController> _fromStation;
};

// What wagon and event orders share: a station to end at and the spot the wagon waits at (a quest
// zone or the order's own station), found from the record the same way. The two differ in their
// record, in how far from the train a random zone must lie and in the interactor they make.
template <class Record>
class WagonOrderQuestWorker : public BaseSideQuestWorker {
public:
    using BaseSideQuestWorker::BaseSideQuestWorker;
    const Data::Configs::SideQuestData* MyData() const override { return _data.get(); }
    bool IsCanStartQuest(const Data::Configs::SideQuestDataPtr& data) override;
    Stations::StationController* ToStation() const { return _toStation.Get(); }
    Engine::Transform* TargetPoint() const;

protected:
    virtual float ZoneDistanceFromTrain(const Record& record) const = 0;

    std::shared_ptr<const Record> _data;
    Engine::Handle<Stations::StationController> _toStation;
    Engine::Handle<Engine::GameObject> _targetPoint;
    Data::QuestWagonAreaViewType _questWagonAreaViewType = Data::QuestWagonAreaViewType::Generic;
};

class DeliveryWagonsQuestWorker final : public WagonOrderQuestWorker<Data::Configs::DeliveryWagons> {
public:
    using WagonOrderQuestWorker::WagonOrderQuestWorker;
    Data::SideQuestType Type() const override { return Data::SideQuestType::DeliveryWagon; }

protected:
    float ZoneDistanceFromTrain(const Data::Configs::DeliveryWagons& record) const override {
        return record.MinDistToRandomQuestPoint;
    }
    BaseQuestWorldInteractor* CreateInteractor() override;
};

class EventQuestWorker final : public WagonOrderQuestWorker<Data::Configs::EventQuest> {
public:
    using WagonOrderQuestWorker::WagonOrderQuestWorker;
    Data::SideQuestType Type() const override { return Data::SideQuestType::EventQuest; }

protected:
    float ZoneDistanceFromTrain(const Data::Configs::EventQuest& record) const override {
        return record.MinDistanceFromTrainToStation;
    }
    BaseQuestWorldInteractor* CreateInteractor() override;
};

}  // namespace Game::Runtime::Gameplay::Quests::Side
