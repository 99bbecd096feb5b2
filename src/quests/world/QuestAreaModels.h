#pragma once
// The templates of the quest-wagon pickup and receive areas: ground markings in three looks, the
// hold bar over the area and the trigger volume that covers the rails beside it.
namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestAreaModels {
public:
    static constexpr const char* PickupTemplateName = "quests/WagonPickupArea";
    static constexpr const char* ReceiveTemplateName = "quests/WagonReceiveArea";
    // The wagon waits this far to the right of the anchor; a zone stands 12 m to the left of its
    // rails and a station on them, so the trigger reaches from the anchor to past the zone's rails.
    static constexpr float WagonSideOffset = 6.0f;

    // Makes the shared ground markings and bar bodies now (behind the loading screen), so the
    // first wagon quest's areas only copy them.
    static void PrepareModels();
    static void BuildPickupTemplate(Engine::GameObject& root);
    static void BuildReceiveTemplate(Engine::GameObject& root);
};

}  // namespace Game::Runtime::Gameplay::Quests
