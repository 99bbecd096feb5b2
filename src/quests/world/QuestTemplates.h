#pragma once
// Registers the code-built quest templates under the names the quest table of the factory
// configuration gives them: the universal item, the wagon areas, the incident zones and their
// progress pictures.
namespace Engine {
class TemplateLibrary;
}
namespace Game::Runtime::Data::Configs {
struct Quest;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestTemplates {
public:
    static void Register(Engine::TemplateLibrary& library, const Data::Configs::Quest& table);
};

}  // namespace Game::Runtime::Gameplay::Quests
