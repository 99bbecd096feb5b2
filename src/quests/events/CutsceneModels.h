#pragma once
// The templates of the five incident zones: low-poly scenery standing beside the platform (a
// burning kiosk, a sparking transformer with dark lamps, a looted shop, a hurt passenger's spot,
// a building site), their effects, arrows and the success burst.
namespace Engine {
class TemplateLibrary;
}

namespace Game::Runtime::Gameplay::Quests {

class CutsceneModels {
public:
    static constexpr const char* FireName = "quests/Cutscene_Fire";
    static constexpr const char* ElectricalName = "quests/Cutscene_Electrical";
    static constexpr const char* ThiefName = "quests/Cutscene_Thief";
    static constexpr const char* InjuryName = "quests/Cutscene_PassengerInjury";
    static constexpr const char* CraneName = "quests/Cutscene_Crane";

    static void Register(Engine::TemplateLibrary& library);
};

}  // namespace Game::Runtime::Gameplay::Quests
