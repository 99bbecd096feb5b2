#pragma once
// The one item template every quest cargo comes from: it holds a view for every kind and shows
// one. Some views hold a small working prop that an incident switches on while the train delivers
// the item.
#include "frame/constants/QuestItemType.h"
#include "platform/core/Component.h"

#include <functional>
#include <vector>

namespace Game::Runtime::Gameplay::Quests {

class QuestItem final : public Engine::Component {
public:
    struct SkinView {
        Data::QuestItemType Type = Data::QuestItemType::Asteroid;
        Engine::GameObject* View = nullptr;
    };

    // A record for every kind; a kind's view is made the first time this item shows it (an item
    // shows one kind in its life, and sixty views a copy stalled the frame a wagon quest started).
    std::vector<SkinView> _views;
    // Makes the view of a kind under the item; set by the template.
    std::function<Engine::GameObject*(QuestItem&, Data::QuestItemType)> _makeView;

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
