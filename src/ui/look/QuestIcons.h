#pragma once
// The pictures of the quest cards, painted into the default atlas under "quest_icons/...": one
// per quest kind (the records name them), the card's search glass (the build task shows it too)
// and its done tick.
#include <string_view>

namespace Engine {
struct Sprite;
}

namespace Game::Runtime::UI {

class QuestIcons {
public:
    static constexpr std::string_view Search = "quest_icons/search";
    static constexpr std::string_view Done = "quest_icons/done";
    static constexpr std::string_view Fallback = "quest_icons/visit_station";

    // Paints them once per process.
    static void Install();
    // The named icon; the station icon for a name that is not painted (one warning per name).
    static const Engine::Sprite* Get(std::string_view name);
};

}  // namespace Game::Runtime::UI
