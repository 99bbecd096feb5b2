#pragma once
// How a quest worker points the player at its target: a 3D arrow over it and the train's route
// guidance toward it; hiding takes both away again.
#include "quests/main/QuestWorkerDataProvider.h"

namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::Quests {

enum class ArrowSize { Small = 0, Big = 1 };
enum class ArrowHeight { Default = 10, Mid = 16, High = 20 };

class QuestGuidance {
public:
    static void Show(const QuestWorkerDataProvider& data, Engine::Transform& target, ArrowSize size, ArrowHeight height);
    // Only the arrow over `target` (none: no arrow) goes; the guidance stops.
    static void Hide(const QuestWorkerDataProvider& data, Engine::Transform* target);
    static void ShowArrow(const QuestWorkerDataProvider& data, Engine::Transform& target, ArrowSize size,
                          ArrowHeight height);
    static void HideArrow(const QuestWorkerDataProvider& data, Engine::Transform& target);
    static void Guide(const QuestWorkerDataProvider& data, Engine::Transform& target);
    static void StopGuide(const QuestWorkerDataProvider& data);
};

}  // namespace Game::Runtime::Gameplay::Quests
