#pragma once
// One chevron of the guidance trail laid on the rails ahead of the train: it pops up, holds for a
// moment and shrinks away, then goes back to its pool (0.9 s in all).
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "shared/pools/IPoolableItem.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace Engine {
class TemplateLibrary;
}

namespace Game::Runtime::Gameplay::Train {

class NavigationArrow final : public Engine::Component, public Services::ObjectPool::IPoolableItem<NavigationArrow> {
public:
    static constexpr const char* TemplateName = "world/NavigationArrow";
    static constexpr float ShowDuration = 0.2f;
    static constexpr float HoldDuration = 0.5f;
    // A flat chevron pointing along +Z, lifted a little over the sleepers.
    static void Register(Engine::TemplateLibrary& library, const std::string& name);

    void Show(const glm::vec3& position, const glm::quat& rotation);
    void Hide();
    void SetPool(Services::ObjectPool::IPool<NavigationArrow>& pool) override { _pool = &pool; }

protected:
    void OnDestroy() override;

private:
    Services::ObjectPool::IPool<NavigationArrow>* _pool = nullptr;
    Engine::TweenPtr _tween;
};

}  // namespace Game::Runtime::Gameplay::Train
