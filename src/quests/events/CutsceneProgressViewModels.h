#pragma once
// The templates of the five incident progress pictures, drawn from the UI atlas's shapes.
namespace Engine {
class TemplateLibrary;
}

namespace Game::Runtime::Gameplay::Quests {

class CutsceneProgressViewModels {
public:
    static constexpr const char* FireName = "quests/CutsceneFireProgressView";
    static constexpr const char* ElectricName = "quests/CutsceneElectricProgressView";
    static constexpr const char* ThiefName = "quests/CutsceneThiefProgressView";
    static constexpr const char* InjuryName = "quests/CutsceneStationInjuryProgressView";
    static constexpr const char* CraneName = "quests/CutsceneCraneProgressView";
    static constexpr int LightsCount = 5;
    static constexpr int BandageLinesCount = 4;

    static void Register(Engine::TemplateLibrary& library);
};

}  // namespace Game::Runtime::Gameplay::Quests
