#pragma once
// Dresses a quest unit in the clothes of its kind. A kind with no entry wears the first entry's
// clothes, with one warning per kind.
#include "frame/constants/QuestPassengerType.h"
#include "platform/core/Component.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Game::Runtime::Gameplay::Units {

class ChangeQuestUnitSkin final : public Engine::Component {
public:
    struct SkinView {
        Data::QuestPassengerType Type = Data::QuestPassengerType::Coach;
        glm::vec4 Body{1.0f};
        glm::vec4 Hat{1.0f};
        bool HasHat = false;
    };
    // One outfit per kind, in the kind's order.
    static const std::vector<SkinView>& DefaultViews();

    std::vector<SkinView> _views = DefaultViews();
    Engine::Transform* _model = nullptr;

    void SetView(Data::QuestPassengerType type);
    void HideAll();
    const SkinView* CurrentView() const { return _curView; }

private:
    Data::QuestPassengerType _currentType = Data::QuestPassengerType::Coach;
    const SkinView* _curView = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Units
