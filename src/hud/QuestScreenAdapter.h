#pragma once
// The quests' face of the HUD: the gameplay screen's modes, quest panel and world widgets, and the
// HUD manager's blocker and tutorial overlay. Either may be missing (a scope built without a HUD);
// what it would have shown is then skipped.
#include "platform/core/Object.h"
#include "quests/ui/IQuestScreen.h"
#include "quests/ui/IQuestWorldWidgets.h"

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::UI {

class GameplayScreen;
class HudManager;

class QuestScreenAdapter final : public Gameplay::Quests::IQuestScreen, public Gameplay::Quests::IQuestWorldWidgets {
public:
    explicit QuestScreenAdapter(Engine::Di::Container& container);

    void ShowQuestOverviewMapUI() override;
    void ShowMainUI() override;
    void EnableGameplayScreenBlocker(bool isActive) override;
    void ShowMessageOnScreen(const std::string& message, float bottomOffset) override;
    void HideMessageOnScreen() override;
    GameQuestPanel* QuestPanel() const override;
    void BindMainQuestDataWithView(Gameplay::Quests::MainQuestRunner& runner) override;
    Engine::Transform* CutsceneProgressViewRoot() const override;
    void HoldCutsceneProgressView(Gameplay::Quests::BaseCutsceneProgressView& view) override;

    void BindQuestZoneWidget(Gameplay::Quests::QuestZoneWidget& widget) override;
    ProgressionWidget* BindProgressionWidget(Gameplay::Stations::ProgressionTask& task, const glm::vec3& position) override;
    void ReleaseProgressionWidget(ProgressionWidget& widget) override;
    void ShowStationWidgetHand(Gameplay::Stations::StationController& station) override;
    void HideStationWidgetHand(Gameplay::Stations::StationController& station) override;

private:
    Engine::Handle<GameplayScreen> _screen;
    Engine::Handle<HudManager> _hud;
};

}  // namespace Game::Runtime::UI
