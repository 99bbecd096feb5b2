#pragma once
// The object templates of the orders: one interactor per kind of order and the target marker,
// registered under their own names and under the names the quest table gives them.
namespace Engine {
class TemplateLibrary;
}
namespace Game::Runtime::Data::Configs {
struct Quest;
}

namespace Game::Runtime::Gameplay::Quests::Side {

class SideQuestTemplates {
public:
    static void Register(Engine::TemplateLibrary& library, const Data::Configs::Quest& table);
};

}  // namespace Game::Runtime::Gameplay::Quests::Side
