#pragma once
// The quest area's hint over the world. The quest views bind it with their texts, but it stays
// hidden for the whole scene.
#include "platform/core/GameObject.h"
#include "ui/widgets/BaseWidget.h"

#include <string>

namespace Game::Runtime::UI {

class QuestAreaWidget final : public BaseWidget {
public:
    void Init();
    void Bind(Engine::Transform* target, const std::string& text) {
        (void)target;
        (void)text;
    }
    void Unbind() {}
    glm::vec3 TargetPoint() const override;

private:
    Engine::Handle<Engine::GameObject> _target;
};

}  // namespace Game::Runtime::UI
