/*
 * Offers one button that finishes the current level's main quests through the quest manager. Init
 * only keeps the container and binds the button; the manager is looked up afresh at each press, so
 * the panel can be set up before play starts.
 */
#include "hud/development/QuestDevPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "quests/main/QuestManager.h"
#include "ui/buttons/UIButton.h"
#include "hud/development/DevPanelLook.h"

namespace Game::Runtime::Gameplay::UI::Development {

QuestDevPanel& QuestDevPanel::Build(Engine::Ui::RectTransform& parent) {
    auto& section = DevPanelLook::Section(parent, "QuestDevPanel", "Quests", 1);
    auto& panel = section.gameObject().AddComponent<QuestDevPanel>();
    panel._completedQuestesButton = &DevPanelLook::Button(section, "CompleteQuests", "Complete quests", 0, 0.0f, 460.0f);
    return panel;
}

void QuestDevPanel::Init(Engine::Di::Container& container) {
    _diContainer = &container;
    _bindings.Clear();
    _bindings += _completedQuestesButton->PressButtonEvent.Subscribe([this] { CompleteQuests(); });
}

void QuestDevPanel::CompleteQuests() {
    // The quest manager is found when pressed: it comes up with the start of play.
    auto* quests = _diContainer ? _diContainer->TryResolve<Quests::QuestManager>() : nullptr;
    // A manager that exists but is not running is treated like a missing one: the press leaves a
    // log line and changes nothing.
    if (!quests || !quests->IsRunning()) {
        Engine::Log::Info("[QuestDevPanel] No quests are running yet");
        return;
    }
    quests->CompletedAllMainQuestsForCurrentLevel();
}

}  // namespace Game::Runtime::Gameplay::UI::Development
