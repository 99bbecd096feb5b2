#pragma once
// The three kinds of order worker: passengers between two stations, a wagon fetched from a spot
// to a station, and a wagon fetched to an event at a station.
#include "frame/config/SideQuestKinds.h"
#include "frame/types/QuestWagonAreaViewType.h"
#include "quests/side/BaseSideQuestWorker.h"

namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::Quests::Side {

class DeliveryPassengersQuestWorker final : public BaseSideQuestWorker {
public:
    using BaseSideQuestWorker::BaseSideQuestWorker;
    const Data::Configs::SideQuestData* MyData() const override { return _data.get(); }
    Data::SideQuestType Type() const override { return Data::SideQuestType::DeliveryPassengers; }
    bool IsCanStartQuest(const Data::Configs::SideQuestDataPtr& data) override;
    Stations::StationController* FromStation() const { return _fromStation; }
    Stations::StationController* ToStation() const { return _toStation; }

protected:
    BaseQuestWorldInteractor* CreateInteractor() override;

private:
    std::shared_ptr<const Data::Configs::DeliveryPassengers> _data;
    Stations::StationController* _toStation = nullptr;
    Stations::StationController* _fromStation = nullptr;
};

class DeliveryWagonsQuestWorker final : public BaseSideQuestWorker {
public:
    using BaseSideQuestWorker::BaseSideQuestWorker;
    const Data::Configs::SideQuestData* MyData() const override { return _data.get(); }
    Data::SideQuestType Type() const override { return Data::SideQuestType::DeliveryWagon; }
    bool IsCanStartQuest(const Data::Configs::SideQuestDataPtr& data) override;
    Stations::StationController* ToStation() const { return _toStation; }
    Engine::Transform* TargetPoint() const { return _targetPoint; }

protected:
    BaseQuestWorldInteractor* CreateInteractor() override;

private:
    std::shared_ptr<const Data::Configs::DeliveryWagons> _data;
    Stations::StationController* _toStation = nullptr;
    Engine::Transform* _targetPoint = nullptr;
    Data::QuestWagonAreaViewType _questWagonAreaViewType = Data::QuestWagonAreaViewType::Generic;
};

class EventQuestWorker final : public BaseSideQuestWorker {
public:
    using BaseSideQuestWorker::BaseSideQuestWorker;
    const Data::Configs::SideQuestData* MyData() const override { return _data.get(); }
    Data::SideQuestType Type() const override { return Data::SideQuestType::EventQuest; }
    bool IsCanStartQuest(const Data::Configs::SideQuestDataPtr& data) override;
    Stations::StationController* ToStation() const { return _toStation; }
    Engine::Transform* TargetPoint() const { return _targetPoint; }

protected:
    BaseQuestWorldInteractor* CreateInteractor() override;

private:
    std::shared_ptr<const Data::Configs::EventQuest> _data;
    Engine::Transform* _targetPoint = nullptr;
    Stations::StationController* _toStation = nullptr;
    Data::QuestWagonAreaViewType _questWagonAreaViewType = Data::QuestWagonAreaViewType::Generic;
};

}  // namespace Game::Runtime::Gameplay::Quests::Side
