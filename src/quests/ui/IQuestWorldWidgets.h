#pragma once
// What the quests put over the world through the gameplay screen: an order's zone icon, a branch's
// build widget over a dead end, and the hand over a station to upgrade. The HUD implements and binds
// it.
#include <glm/vec3.hpp>

namespace Game::Runtime::UI {
class ProgressionWidget;
}
namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
class StationController;
}  // namespace Game::Runtime::Gameplay::Stations

namespace Game::Runtime::Gameplay::Quests {

class QuestZoneWidget;

class IQuestWorldWidgets {
public:
    virtual ~IQuestWorldWidgets() = default;
    // Placed until it is reclaimed.
    virtual void BindQuestZoneWidget(QuestZoneWidget& widget) = 0;
    // Shown at once over `position`; none when the screen is gone.
    virtual Runtime::UI::ProgressionWidget* BindProgressionWidget(Stations::ProgressionTask& task,
                                                                  const glm::vec3& position) = 0;
    // The quest that bound it is cleared: the widget lets go of its task and serves a later one.
    virtual void ReleaseProgressionWidget(Runtime::UI::ProgressionWidget& widget) = 0;
    virtual void ShowStationWidgetHand(Stations::StationController& station) = 0;
    virtual void HideStationWidgetHand(Stations::StationController& station) = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
