#pragma once
// The quest area's hint over the world. The quest views bind it with their texts, but it stays
// hidden for the whole scene.
#include "platform/core/GameObject.h"
#include "quests/world/IQuestAreaHint.h"
#include "ui/widgets/BaseWidget.h"

#include <string>

namespace Game::Runtime::UI {

class QuestAreaWidget final : public BaseWidget, public Gameplay::Quests::IQuestAreaHint {
public:
    void Init();
    void Bind(Engine::Transform* target, const std::string& text) override {
        (void)target;
        (void)text;
    }
    void Unbind() override {}
    glm::vec3 TargetPoint() const override;

private:
    Engine::Handle<Engine::GameObject> _target;
};

}  // namespace Game::Runtime::UI
