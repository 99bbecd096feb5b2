#pragma once
// The one item template every quest cargo comes from: it holds a view for every kind and shows
// one. Some views hold a small working prop that an incident switches on while the train delivers
// the item.
#include "frame/constants/QuestItemType.h"
#include "platform/core/Component.h"

#include <vector>

namespace Game::Runtime::Gameplay::Quests {

class QuestItem final : public Engine::Component {
public:
    struct SkinView {
        Data::QuestItemType Type = Data::QuestItemType::Asteroid;
        Engine::GameObject* View = nullptr;
    };

    std::vector<SkinView> _views;

    // Hides every view, then shows the first of the kind.
    void SetView(Data::QuestItemType type);
    void Active();
    void Deactive();
    void Reclaim();

    Engine::GameObject* CurrentView() const { return _curView; }

private:
    Engine::GameObject* _curView = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Quests
