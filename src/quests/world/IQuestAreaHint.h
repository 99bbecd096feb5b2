#pragma once
// What the quest areas and target points need of the HUD: a hint over the world point of the
// area, bound with its text while the area waits for the train and unbound when it is done. The
// HUD's quest area widget implements it; the composition binds it.
#include <string>

namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::Quests {

class IQuestAreaHint {
public:
    virtual ~IQuestAreaHint() = default;
    virtual void Bind(Engine::Transform* target, const std::string& text) = 0;
    virtual void Unbind() = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
