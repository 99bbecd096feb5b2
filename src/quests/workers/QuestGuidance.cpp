#include "quests/workers/QuestGuidance.h"

namespace Game::Runtime::Gameplay::Quests {

void QuestGuidance::Show(const QuestWorkerDataProvider& data, Engine::Transform& target, ArrowSize size,
                         ArrowHeight height) {
    ShowArrow(data, target, size, height);
    Guide(data, target);
}

void QuestGuidance::Hide(const QuestWorkerDataProvider& data, Engine::Transform* target) {
    if (target) HideArrow(data, *target);
    StopGuide(data);
}

// The arrows and the route guidance come with the train's navigation; until the scene has them
// a quest guides through its card alone.
void QuestGuidance::ShowArrow(const QuestWorkerDataProvider&, Engine::Transform&, ArrowSize, ArrowHeight) {}
void QuestGuidance::HideArrow(const QuestWorkerDataProvider&, Engine::Transform&) {}
void QuestGuidance::Guide(const QuestWorkerDataProvider&, Engine::Transform&) {}
void QuestGuidance::StopGuide(const QuestWorkerDataProvider&) {}

}  // namespace Game::Runtime::Gameplay::Quests
